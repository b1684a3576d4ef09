#include "platform/web/WebHost.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <string>

#include "platform/FrameLoop.h"
#include "platform/Log.h"
#include "platform/ResourceStore.h"
#include "platform/Runtime.h"

namespace {
EM_JS(void, web_say, (const char* message), { Module.starshopSay(UTF8ToString(message)); });
EM_JS(void, web_put_frame, (const void* pixels, int width, int height), { WebCanvas.put(pixels, width, height); });
EM_JS(void, web_wake_set, (int on), { WebWake.set(!!on); });
// A new tab with no way back to this one; only http and https (UrlOpener checked already). With
// noopener the browser tells nothing back, not even a blocked pop-up.
EM_JS(int, web_open_url, (const char* url), {
  const u = UTF8ToString(url);
  const scheme = u.slice(0, u.indexOf(':') + 1).toLowerCase();
  if (scheme != 'http:' && scheme != 'https:') return 0;
  window.open(u, '_blank', 'noopener,noreferrer');
  return 1;
});
// Only the space key matters (it advances the story, as on the desktop), and not while typing.
EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* host) {
  if (std::string(e->code) != "Space") return EM_FALSE;
  Runtime* runtime = static_cast<WebHost*>(host)->runtime();
  if (!runtime || runtime->focusedField) return EM_FALSE;
  runtime->input.space = type == EMSCRIPTEN_EVENT_KEYDOWN;
  return EM_TRUE;
}

// A hidden tab gets no animation frames at all, so the game hears of it at once, from the event:
// it saves what it keeps for its return (the time away becomes guests).
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* host) {
  static_cast<WebHost*>(host)->Shown(!e->hidden);
  return EM_FALSE;
}

// The page's size in device pixels: the canvas takes its shape.
EM_JS(void, web_viewport, (int* size), {
  const dpr = window.devicePixelRatio || 1;
  HEAP32[size >> 2] = Math.round(innerWidth * dpr);
  HEAP32[(size >> 2) + 1] = Math.round(innerHeight * dpr);
});
}  // namespace

WebHost::WebHost(const FontFiles& fonts) : fonts_(fonts), renderer_(fonts_, "the page's 2D canvas") {
  ResourceStore::SetImageDecoder(&decoder_);
}

WebHost::~WebHost() { ResourceStore::SetImageDecoder(nullptr); }

void WebHost::Fatal(const std::string& message) {
  Log::Error(message);
  web_say(message.c_str());
}

int WebHost::Run(const GameSetup& setup) {
  url_.launch = [](const std::string& u) { return web_open_url(u.c_str()) == 1; };
  Log::Info("renderer: " + renderer_.Name());
  rt_ = std::make_unique<Runtime>(Runtime::Backends{&audio_, setup.prefs, &clock_, &random_, &url_, setup.resources});
  // Laid out once for the shape the page opened with; a later resize letterboxes that canvas.
  int viewport[2] = {0, 0};
  web_viewport(viewport);
  rt_->screen.FitScreen(viewport[0], viewport[1]);
  frame_ = PixelImage(rt_->screen.width, rt_->screen.height, Rgba::Pack(0, 0, 0, 255));
  setup.start(*rt_);
  loop_ = std::make_unique<FrameLoop>(*this, *rt_);
  pointer_.Listen();
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
  emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
  // 0 frames a second: the browser's animation frames; the caller's stack is left as it is.
  emscripten_set_main_loop_arg(&WebHost::OnFrame, this, 0, EM_FALSE);
  return 0;
}

void WebHost::OnFrame(void* self) {
  auto* host = static_cast<WebHost*>(self);
  const double start = host->Now();
  const int64_t draws = host->loop_->draws();
  const bool going = host->loop_->Frame();
  if (host->loop_->draws() != draws) host->frameSeconds_ += host->Now() - start;
  if (going) return;
  emscripten_cancel_main_loop();
  web_say("遊戲已結束，可以關閉這個分頁。");
}

double WebHost::Now() { return emscripten_get_now() / 1000.0; }

bool WebHost::Attended() { return shown_; }

void WebHost::Shown(bool shown) {
  if (shown == shown_ || !rt_) return;
  shown_ = shown;
  rt_->Focus(shown);
}

void WebHost::PumpInput(Runtime& rt) {
  pointer_.Deliver(rt);
  text_.Sync(rt);
  if (rt.screen.neverSleep != wakeWanted_) {
    wakeWanted_ = rt.screen.neverSleep;
    web_wake_set(wakeWanted_ ? 1 : 0);
  }
}

void WebHost::Present(const DrawList& frame) {
  const double start = Now();
  renderer_.Draw(frame, frame_);
  web_put_frame(frame_.pixels.data(), frame_.width, frame_.height);
  lastDrawSeconds_ = Now() - start;
  drawSeconds_ += lastDrawSeconds_;
  lastItems_ = static_cast<int64_t>(frame.items.size());
}

WebHost::Counts WebHost::counts() const {
  Counts c;
  if (loop_) {
    c.updates = loop_->updates();
    c.draws = loop_->draws();
  }
  c.frameSeconds = frameSeconds_;
  c.drawSeconds = drawSeconds_;
  c.lastDrawSeconds = lastDrawSeconds_;
  c.lastItems = lastItems_;
  return c;
}
