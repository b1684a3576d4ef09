#include "platform/web/WebHost.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/html5_webgl.h>

#include <string>

#include "platform/DrawList.h"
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

// The canvas at the frame's size, fitted to the page as the software frames fit it.
EM_JS(void, web_canvas_size, (int width, int height), {
  const canvas = Module.canvas;
  canvas.width = width;
  canvas.height = height;
  WebCanvas.fit();
});

// A page opened with ?renderer=software draws in software (to compare the two in one browser).
EM_JS(int, web_wants_software, (), { return new URLSearchParams(location.search).get('renderer') == 'software'; });

EM_JS(void, web_frame_shown, (), { WebCanvas.shown(); });

EM_BOOL OnContextLost(int, const void*, void* host) {
  static_cast<WebHost*>(host)->ContextLost();
  return EM_TRUE;  // the default is prevented: the browser may give the context back
}

EM_BOOL OnContextRestored(int, const void*, void* host) {
  static_cast<WebHost*>(host)->ContextRestored();
  return EM_TRUE;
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

WebHost::WebHost(const FontFiles& fonts)
    : late_(fonts), fonts_(RegularOnly(fonts)), renderer_(fonts_, "this browser has no WebGL 2") {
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
  if (gl_) gl_->FacesChanged();
  Log::Info("字型已載入：" + file);
}

void WebHost::Fatal(const std::string& message) {
  Log::Error(message);
  web_say(message.c_str());
}

int WebHost::Run(const GameSetup& setup) {
  url_.launch = [](const std::string& u) { return web_open_url(u.c_str()) == 1; };
  resources_ = setup.resources;
  rt_ = std::make_unique<Runtime>(Runtime::Backends{&audio_, setup.prefs, &clock_, &random_, &url_, setup.resources});
  rt_->reloadForUpdate = [] { web_reload(); };
  // Laid out once for the shape the page started with; a later resize scales that canvas to fit.
  int viewport[2] = {0, 0};
  web_viewport(viewport);
  rt_->screen.FitScreen(viewport[0], viewport[1]);
  // WebGL 2 asked for first: a canvas that gave a 2D context never gives a WebGL one.
  std::string why = "asked for with ?renderer=software";
  if (!web_wants_software() && OpenGl(why))
    web_canvas_size(rt_->screen.width, rt_->screen.height);
  else
    renderer_.SetWhy(why);
  Log::Info("renderer: " + (gl_ ? gl_->Name() : renderer_.Name()));
  int safe[4] = {0, 0, 0, 0};
  web_safe_area(rt_->screen.width, rt_->screen.height, safe);
  rt_->screen.safe = {safe[0], safe[1], safe[2], safe[3]};
  Log::Info("畫面 " + std::to_string(rt_->screen.width) + " x " + std::to_string(rt_->screen.height) + "，安全範圍 " +
            std::to_string(safe[0]) + "," + std::to_string(safe[1]) + "," + std::to_string(safe[2]) + "," +
            std::to_string(safe[3]));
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

bool WebHost::OpenGl(std::string& why) {
  EmscriptenWebGLContextAttributes attrs;
  emscripten_webgl_init_context_attributes(&attrs);
  attrs.majorVersion = 2;
  attrs.minorVersion = 0;
  attrs.alpha = EM_FALSE;
  attrs.depth = EM_FALSE;
  attrs.stencil = EM_FALSE;
  attrs.antialias = EM_FALSE;
  context_ = emscripten_webgl_create_context("#canvas", &attrs);
  if (context_ <= 0) {
    why = "this browser has no WebGL 2";
    return false;
  }
  emscripten_set_webglcontextlost_callback("#canvas", this, EM_FALSE, OnContextLost);
  emscripten_set_webglcontextrestored_callback("#canvas", this, EM_FALSE, OnContextRestored);
  return StartGl(why);
}

bool WebHost::StartGl(std::string& why) {
  emscripten_webgl_make_context_current(context_);
  gl_ = std::make_unique<GlRenderer>(fonts_);
  if (gl_->Init(why)) return true;
  // The canvas has its WebGL context now and can never give a 2D one: say so, and draw nothing.
  Log::Error("WebGL 2 cannot draw: " + why);
  return true;
}

std::optional<PixelDifference> WebHost::Parity(int channelThreshold) {
  if (!gl_ || lost_ || !rt_) return std::nullopt;
  DrawList list;
  list.Build(*rt_);
  if (frame_.width != rt_->screen.width || frame_.height != rt_->screen.height)
    frame_ = PixelImage(rt_->screen.width, rt_->screen.height);  // made only when asked for
  renderer_.Draw(list, frame_);
  gl_->Forget();
  gl_->Resize(rt_->screen.width, rt_->screen.height);
  gl_->Draw(list);
  return PixelDifference::Of(frame_, gl_->ReadBack(), channelThreshold);
}

void WebHost::ContextLost() {
  Log::Warning("the WebGL context was lost: drawing waits for it to come back");
  lost_ = true;
}

void WebHost::ContextRestored() {
  // Every texture went with the old context: the pictures are decoded and uploaded again as drawn.
  if (resources_) resources_->ReleaseUploads();
  gl_.reset();
  std::string why;
  StartGl(why);
  lost_ = false;
  Log::Info("the WebGL context is back: " + gl_->Name());
}

void WebHost::Present(const DrawList& frame) {
  const double start = Now();
  if (gl_) {
    if (!lost_) {
      gl_->Resize(rt_->screen.width, rt_->screen.height);
      gl_->Draw(frame);
      // An untouched canvas keeps showing the last frame.
      if (gl_->LastDrawn() != GlRenderer::Drawn::Nothing) {
        gl_->Show(rt_->screen.width, rt_->screen.height,
                  {0, 0, static_cast<float>(rt_->screen.width), static_cast<float>(rt_->screen.height)});
        web_frame_shown();
      }
    }
  } else {
    renderer_.Resize(rt_->screen.width, rt_->screen.height);
    renderer_.Draw(frame);
    // An untouched canvas keeps showing the last frame.
    const PixelImage& drawn = renderer_.frame();
    if (renderer_.LastDrew()) web_put_frame(drawn.pixels.data(), drawn.width, drawn.height);
  }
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
