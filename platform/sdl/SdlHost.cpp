#include "platform/sdl/SdlHost.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>

#include "platform/FrameLoop.h"
#include "platform/InputField.h"
#include "platform/RectTransform.h"
#include "platform/ResourceStore.h"
#include "platform/Runtime.h"
#include "platform/SaveExchange.h"
#include "platform/SystemClock.h"
#include "platform/SystemRandom.h"
#include "platform/UrlOpener.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlRenderer.h"

namespace {
constexpr int kDesignW = ScreenSettings::kDesignWidth, kDesignH = ScreenSettings::kDesignHeight;
}

SdlHost::SdlHost(Options options) : options_(options) {
  SDL_Init(0);
  ResourceStore::SetImageDecoder(&decoder_);
}

SdlHost::~SdlHost() {
  Close();
  ResourceStore::SetImageDecoder(nullptr);
  SDL_Quit();
}

void SdlHost::Fatal(const std::string& message) {
  std::fprintf(stderr, "starshop: %s\n", message.c_str());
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
  Uint32 flags =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_ = SDL_CreateWindow("星仔雜貨店", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window_) return error = std::string("cannot open a window: ") + SDL_GetError(), false;
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) return error = std::string("cannot draw: ") + SDL_GetError(), false;
  draw_ = std::make_unique<SdlRenderer>(renderer_);
  SDL_StopTextInput();
  textOn_ = false;
  return true;
}

// The canvas takes the shape the window opened with and fills it. A window resized later keeps
// that canvas, letterboxed: the pages were laid out once, for the start-up shape.
void SdlHost::FitCanvas(Runtime& rt) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
  rt.screen.FitScreen(w, h);
  SDL_RenderSetLogicalSize(renderer_, rt.screen.width, rt.screen.height);
}

// SDL places the logical canvas from the sizes its window events carry. Full screen switched on
// and off (where the window manager does not follow, or answers late) leaves that place from a
// size the window no longer has: the canvas drawn at twice its size and off to one side, until
// a resize. Placed again from the renderer's real output size after every such event.
void SdlHost::RefitView(const Runtime& rt) {
  SDL_RenderSetLogicalSize(renderer_, rt.screen.width, rt.screen.height);
  if (draw_) draw_->WindowChanged();
  viewStale_ = false;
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
  viewStale_ = true;
}

void SdlHost::Close() {
  draw_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  renderer_ = nullptr;
  window_ = nullptr;
}

int SdlHost::Run(const GameSetup& setup) {
  std::string error;
  if (!Open(error)) return Fatal(error), 1;
  SdlAudio audio;
  SystemClock clock;
  SystemRandom random;
  UrlOpener url;
  url.launch = [](const std::string& u) { return SDL_OpenURL(u.c_str()) == 0; };
  {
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
  static const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  return static_cast<double>(SDL_GetPerformanceCounter()) / freq;
}

void SdlHost::SleepUntil(double t) {
  double wait = t - Now();
  if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
}

bool SdlHost::Attended() {
  Uint32 flags = SDL_GetWindowFlags(window_);
  return (flags & SDL_WINDOW_INPUT_FOCUS) && !(flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

void SdlHost::Present(const DrawList& frame) {
  draw_->Draw(frame);
  SDL_RenderPresent(renderer_);
}

void SdlHost::PumpInput(Runtime& rt) {
  auto toDesign = [&](float wx, float wy) {
    float lx = 0, ly = 0;
    SDL_RenderWindowToLogical(renderer_, static_cast<int>(wx), static_cast<int>(wy), &lx, &ly);
    return Vector2{lx, ly};
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        rt.Quit();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          rt.PointerDown({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          rt.PointerUp({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          rt.PointerMove({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        int ww, wh;
        SDL_GetWindowSize(window_, &ww, &wh);
        Vector2 p = toDesign(e.tfinger.x * ww, e.tfinger.y * wh);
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
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED ||
            e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESTORED)
          viewStale_ = true;
        break;
      default:
        break;
    }
  }
  if (viewStale_) RefitView(rt);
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
