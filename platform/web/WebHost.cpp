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
EM_JS(int, web_back_take, (), { return WebBack.take() ? 1 : 0; });
// A new build of the game is ready (boot.js: its service worker took over); a reload starts it.
EM_JS(int, web_update_ready, (), { return Module.starshopUpdateReady ? 1 : 0; });
EM_JS(void, web_reload, (), { location.reload(); });
EM_JS(void, web_leave, (), { WebBack.leave(); });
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

// The system's wish for less motion; the game follows it until the player picks in the settings.
EM_JS(int, web_prefers_reduced_motion, (),
      { return window.matchMedia && matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0; });

// The page's size in device pixels: the canvas takes its shape. The game starts only once a phone
// is upright (boot.js), so this is the upright shape.
EM_JS(void, web_viewport, (int* size), {
  const dpr = window.devicePixelRatio || 1;
  HEAP32[size >> 2] = Math.round(innerWidth * dpr);
  HEAP32[(size >> 2) + 1] = Math.round(innerHeight * dpr);
});
// What the screen covers of a canvas of that size at each edge, in canvas units (top, right,
// bottom, left).
EM_JS(void, web_safe_area, (int width, int height, int* out), {
  const s = WebCanvas.safeArea(width, height);
  for (let i = 0; i < 4; ++i) HEAP32[(out >> 2) + i] = s[i];
});
}  // namespace

namespace {
FontFiles RegularOnly(const FontFiles& fonts) {
  FontFiles first;
  first.regular = fonts.regular;
  return first;
}
}  // namespace

WebHost::WebHost(const FontFiles& fonts) : late_(fonts), fonts_(RegularOnly(fonts)), renderer_(fonts_) {
  ResourceStore::SetImageDecoder(&decoder_);
}

WebHost::~WebHost() { ResourceStore::SetImageDecoder(nullptr); }

void WebHost::FaceArrived(const std::string& file) {
  bool added = false;
  if (!late_.bold.file.empty() && file == late_.bold.file) {
    added = fonts_.AddLate(late_.bold, true);
    late_.bold = {};
  }
  for (auto it = late_.fallbacks.begin(); it != late_.fallbacks.end(); ++it) {
    if (it->file != file) continue;
    added = fonts_.AddLate(*it, false);
    late_.fallbacks.erase(it);
    break;
  }
  if (!added) return;
  renderer_.FacesChanged();
  Log::Info("字型已載入：" + file);
}

void WebHost::Fatal(const std::string& message) {
  Log::Error(message);
  web_say(message.c_str());
}

int WebHost::Run(const GameSetup& setup) {
  url_.launch = [](const std::string& u) { return web_open_url(u.c_str()) == 1; };
  rt_ = std::make_unique<Runtime>(Runtime::Backends{&audio_, setup.prefs, &clock_, &random_, &url_, setup.resources});
  rt_->reloadForUpdate = [] { web_reload(); };
  // Laid out once for the shape the page started with; a later resize scales that canvas to fit.
  int viewport[2] = {0, 0};
  web_viewport(viewport);
  rt_->screen.FitScreen(viewport[0], viewport[1]);
  int safe[4] = {0, 0, 0, 0};
  web_safe_area(rt_->screen.width, rt_->screen.height, safe);
  rt_->screen.safe = {safe[0], safe[1], safe[2], safe[3]};
  Log::Info("畫面 " + std::to_string(rt_->screen.width) + " x " + std::to_string(rt_->screen.height) + "，安全範圍 " +
            std::to_string(safe[0]) + "," + std::to_string(safe[1]) + "," + std::to_string(safe[2]) + "," +
            std::to_string(safe[3]));
  frame_ = PixelImage(rt_->screen.width, rt_->screen.height, Rgba::Pack(0, 0, 0, 255));
  rt_->screen.reducedMotion = web_prefers_reduced_motion() == 1;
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
  web_leave();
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
  if (web_back_take()) rt.input.back = true;
  if (!rt.updateReady && web_update_ready()) {
    rt.updateReady = true;
    Log::Info("新版本已下載完成，等玩家點選重新載入");
  }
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
