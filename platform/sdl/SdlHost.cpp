#include "platform/sdl/SdlHost.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/FrameLoop.h"
#include "platform/InputField.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/ResourceStore.h"
#include "platform/Runtime.h"
#include "platform/SaveExchange.h"
#include "platform/SystemClock.h"
#include "platform/SystemRandom.h"
#include "platform/UrlOpener.h"
#include "platform/gl/GlRenderer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/soft/SoftRenderer.h"

namespace {
constexpr int kDesignW = ScreenSettings::kDesignWidth, kDesignH = ScreenSettings::kDesignHeight;
}

// SDL_Init(0) starts no subsystem; video is started in Open and audio by SdlAudio, so either can
// fail by itself.
SdlHost::SdlHost(Options options) : options_(options) {
  SDL_Init(0);
  // Both renderers draw from premultiplied pixels, decoded by stb.
  ResourceStore::SetImageDecoder(&decoder_);
}

// Close must come before SDL_Quit; after a finished Run it finds null pointers and does nothing
// more. The decoder is a member, so the store must drop its pointer before it goes.
SdlHost::~SdlHost() {
  Close();
  ResourceStore::SetImageDecoder(nullptr);
  SDL_Quit();
}

void SdlHost::Fatal(const std::string& message) {
  std::fprintf(stderr, "starshop: %s\n", message.c_str());
  // Before the window exists window_ is null, and SDL then shows the box without a parent.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "starshop", message.c_str(), window_);
}

bool SdlHost::Open(std::string& error) {
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return error = std::string("cannot open a window: ") + SDL_GetError(), false;
  int w = options_.width, h = options_.height;
  if (!w) {
    // Portrait, as large as fits comfortably on the display.
    SDL_Rect usable{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &usable);
    h = std::min(kDesignH, static_cast<int>(usable.h * 0.92));
    w = h * kDesignW / kDesignH;
  }
  const Uint32 flags =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  fonts_ = std::make_unique<FontSet>(FontFiles::Installed());
  std::string why = "asked for with --renderer software";
  if (options_.software || !OpenGl(w, h, flags, why)) {
    if (!OpenSoftware(w, h, flags, why, error)) return false;
  }
  Log::Info("renderer: " + draw_->Name());
  SDL_StopTextInput();
  textOn_ = false;
  return true;
}

bool SdlHost::OpenGl(int w, int h, Uint32 flags, std::string& why) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  window_ =
      SDL_CreateWindow("星仔雜貨店", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags | SDL_WINDOW_OPENGL);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    why = std::string("no GL context: ") + SDL_GetError();
    CloseWindow();
    return false;
  }
  SDL_GL_SetSwapInterval(1);
  auto gl = std::make_unique<GlRenderer>(*fonts_);
  std::string error;
  if (!gl->Init(error)) {
    why = "no GL context: " + error;
    gl.reset();
    CloseWindow();
    return false;
  }
  gl_ = gl.get();
  draw_ = std::move(gl);
  return true;
}

bool SdlHost::OpenSoftware(int w, int h, Uint32 flags, const std::string& why, std::string& error) {
  window_ = SDL_CreateWindow("星仔雜貨店", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window_) return error = std::string("cannot open a window: ") + SDL_GetError(), false;
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) return error = std::string("cannot draw: ") + SDL_GetError(), false;
  auto soft = std::make_unique<SoftRenderer>(*fonts_, why);
  soft_ = soft.get();
  draw_ = std::move(soft);
  return true;
}

void SdlHost::DrawableSize(int& w, int& h) {
  w = h = 0;
  if (context_)
    SDL_GL_GetDrawableSize(window_, &w, &h);
  else if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0)
    SDL_GetWindowSize(window_, &w, &h);
}

SDL_Rect SdlHost::Letterbox(int screenW, int screenH) const {
  if (canvasW_ <= 0 || canvasH_ <= 0) return {0, 0, screenW, screenH};
  const float scale = std::min(static_cast<float>(screenW) / canvasW_, static_cast<float>(screenH) / canvasH_);
  const int w = static_cast<int>(std::lround(canvasW_ * scale)), h = static_cast<int>(std::lround(canvasH_ * scale));
  return {(screenW - w) / 2, (screenH - h) / 2, w, h};
}

Vector2 SdlHost::ToCanvas(float wx, float wy) {
  int ww = 0, wh = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  DrawableSize(dw, dh);
  if (ww <= 0 || wh <= 0 || dw <= 0 || dh <= 0) return {wx, wy};
  // Window points to drawable pixels (a high-density screen has more), then into the letterbox.
  const SDL_Rect box = Letterbox(dw, dh);
  const float px = wx * dw / ww, py = wy * dh / wh;
  return {(px - box.x) * canvasW_ / box.w, (py - box.y) * canvasH_ / box.h};
}

// The canvas takes the shape the window opened with and fills it. A window resized later keeps
// that canvas, letterboxed: the pages were laid out once, for the start-up shape.
void SdlHost::FitCanvas(Runtime& rt) {
  int w = 0, h = 0;
  DrawableSize(w, h);
  rt.screen.FitScreen(w, h);
  canvasW_ = rt.screen.width;
  canvasH_ = rt.screen.height;
}

void SdlHost::CloseWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  context_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
}

// Leaving full screen, SDL takes the window for the display's size until the window system says
// otherwise, and where it never answers (the window was never resized, or the answer is lost) it
// draws for a window twice the size: the bottom-left quarter of the picture, doubled. The window
// is given its windowed size back explicitly, so SDL's idea of it is the real one.
void SdlHost::ToggleFullscreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (!full) SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (full && windowedW_ > 0 && windowedH_ > 0) SDL_SetWindowSize(window_, windowedW_, windowedH_);
  exposed_ = true;
}

void SdlHost::Close() {
  if (frameTexture_) SDL_DestroyTexture(frameTexture_);
  frameTexture_ = nullptr;
  soft_ = nullptr;
  gl_ = nullptr;
  draw_.reset();  // its textures go while their context is still there
  fonts_.reset();
  CloseWindow();
}

int SdlHost::Run(const GameSetup& setup) {
  std::string error;
  // The comma expression reports the error and returns exit status 1.
  if (!Open(error)) return Fatal(error), 1;
  SdlAudio audio;
  SystemClock clock;
  SystemRandom random;
  UrlOpener url;
  // SDL_OpenURL returns 0 on success, hence the comparison.
  url.launch = [](const std::string& u) { return SDL_OpenURL(u.c_str()) == 0; };
  {
    // The inner block destroys the loop and the runtime before the textures are released and the
    // window closes, while the services declared outside it are still alive.
    Runtime rt({&audio, setup.prefs, &clock, &random, &url, setup.resources});
    FitCanvas(rt);
    setup.start(rt);
    FrameLoop loop(*this, rt);
    while (loop.Frame()) {
    }
  }
  // Pictures outlive the runtime in the resource store; their textures must not outlive the renderer.
  setup.resources->ReleaseUploads();
  Close();
  return 0;
}

double SdlHost::Now() {
  // The counter's frequency is fixed while the system runs, so it is read once.
  static const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  return static_cast<double>(SDL_GetPerformanceCounter()) / freq;
}

void SdlHost::SleepUntil(double t) {
  double wait = t - Now();
  // The wait is cut to whole milliseconds: 0.0167 s asks for 16 ms. A time already past returns at
  // once.
  if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
}

// True only while the window has input focus and is neither hidden nor minimized.
bool SdlHost::Attended() {
  Uint32 flags = SDL_GetWindowFlags(window_);
  return (flags & SDL_WINDOW_INPUT_FOCUS) && !(flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

void SdlHost::Present(const DrawList& frame) {
  if (soft_) return PresentSoftware(frame);
  int dw = 0, dh = 0;
  DrawableSize(dw, dh);
  const SDL_Rect box = Letterbox(dw, dh);
  // Drawn at the size it is shown at in the window.
  gl_->Resize(canvasW_, canvasH_, box.w, box.h);
  gl_->Draw(frame);
  // The window still shows the kept frame: nothing to present unless the window lost its pixels.
  if (gl_->LastDrawn() == GlRenderer::Drawn::Nothing && !exposed_) return;
  exposed_ = false;
  gl_->Show(
      dw, dh,
      {static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.w), static_cast<float>(box.h)});
  SDL_GL_SwapWindow(window_);
}

// The frame drawn at the canvas size, then stretched onto the window by SDL, letterboxed.
void SdlHost::PresentSoftware(const DrawList& frame) {
  soft_->Resize(canvasW_, canvasH_);
  soft_->Draw(frame);
  if (!soft_->LastDrew() && !exposed_) return;  // the window still shows that frame
  exposed_ = false;
  const PixelImage& image = soft_->frame();
  int tw = 0, th = 0;
  if (frameTexture_) SDL_QueryTexture(frameTexture_, nullptr, nullptr, &tw, &th);
  if (!frameTexture_ || tw != image.width || th != image.height) {
    if (frameTexture_) SDL_DestroyTexture(frameTexture_);
    // Bytes R, G, B, A in memory, as the software renderer keeps them.
    frameTexture_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, image.width, image.height);
    if (!frameTexture_) return;
  }
  SDL_UpdateTexture(frameTexture_, nullptr, image.pixels.data(), image.width * 4);
  int dw = 0, dh = 0;
  DrawableSize(dw, dh);
  const SDL_Rect box = Letterbox(dw, dh);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, frameTexture_, nullptr, &box);
  SDL_RenderPresent(renderer_);
}

void SdlHost::PumpInput(Runtime& rt) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        rt.Quit();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          rt.PointerDown(ToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          rt.PointerUp(ToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          rt.PointerMove(ToCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        int ww, wh;
        SDL_GetWindowSize(window_, &ww, &wh);
        Vector2 p = ToCanvas(e.tfinger.x * ww, e.tfinger.y * wh);
        if (e.type == SDL_FINGERDOWN)
          rt.PointerDown(p);
        else if (e.type == SDL_FINGERMOTION)
          rt.PointerMove(p);
        else
          rt.PointerUp(p);
        break;
      }
      case SDL_MOUSEWHEEL: {
        const int y = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        if (y > 0) rt.input.wheelUps += y;
        break;
      }
      case SDL_DROPFILE:
        // A save's transfer file dropped on the window is offered for import.
        if (e.drop.file && ISaveExchange::Current()) ISaveExchange::Current()->FileDropped(e.drop.file);
        SDL_free(e.drop.file);
        break;
      case SDL_TEXTINPUT:
        rt.TextInput(e.text.text);
        break;
      case SDL_TEXTEDITING:
        rt.TextEditing(e.edit.text);
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F11) {
          ToggleFullscreen();
        } else if (e.key.keysym.sym == SDLK_BACKSPACE) {
          rt.KeyBackspace();
        } else if (e.key.keysym.sym == SDLK_SPACE && !rt.focusedField) {
          rt.input.space = true;
        }
        break;
      case SDL_KEYUP:
        if (e.key.keysym.sym == SDLK_SPACE) rt.input.space = false;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) rt.Focus(false);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) rt.Focus(true);
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_RESIZED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
            e.window.event == SDL_WINDOWEVENT_RESTORED)
          exposed_ = true;
        break;
      default:
        break;
    }
  }
  PlaceTextInput(rt);
  if (rt.screen.neverSleep != !SDL_IsScreenSaverEnabled()) {
    if (rt.screen.neverSleep)
      SDL_DisableScreenSaver();
    else
      SDL_EnableScreenSaver();
  }
}

// Text input (and the IME) only while a text field has focus, placed under the field.
void SdlHost::PlaceTextInput(Runtime& rt) {
  bool wantText = rt.focusedField != nullptr;
  // Starting and stopping happen only on a change between having a focused field and having none.
  if (wantText == textOn_) return;
  textOn_ = wantText;
  if (!textOn_) {
    SDL_StopTextInput();
    return;
  }
  if (auto* rect = rt.focusedField->rect()) {
    Rect f = rect->WorldRect();
    SDL_Rect ir{static_cast<int>(f.x), static_cast<int>(f.y + f.h), static_cast<int>(f.w), 40};
    SDL_SetTextInputRect(&ir);
  }
  SDL_StartTextInput();
}
