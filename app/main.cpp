// starshop: picks a backend from the command line, registers the scenes and runs the loop.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/CommandLine.h"
#include "app/Scenes.h"
#include "app/ScriptRunner.h"
#include "app/StartupChecks.h"
#include "app/StateDump.h"
#include "core/LaunchOptions.h"
#include "platform/BuildSettings.h"
#include "platform/DataFolderLock.h"
#include "platform/InputField.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/ResourceStore.h"
#include "platform/Runtime.h"
#include "platform/SqlitePrefStore.h"
#include "platform/SystemClock.h"
#include "platform/SystemRandom.h"
#include "platform/UrlOpener.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/ManualClock.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlRenderer.h"

namespace {
constexpr int kDesignW = 720, kDesignH = 1280;

int Fatal(const std::string& message) {
  std::fprintf(stderr, "starshop: %s\n", message.c_str());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "starshop", message.c_str(), nullptr);
  return 1;
}

std::unique_ptr<SqlitePrefStore> OpenStore(const std::string& dataDir, std::string& error) {
  std::error_code ec;
  // Folders made here are the player's alone (0700); an existing folder keeps its mode.
  const mode_t old = umask(077);
  std::filesystem::create_directories(dataDir, ec);
  umask(old);
  if (ec) {
    error = "cannot create the data directory " + dataDir + ": " + ec.message();
    return nullptr;
  }
  auto store = std::make_unique<SqlitePrefStore>(dataDir + "/prefs.sqlite3");
  if (!store->ok()) {
    error = store->error();
    return nullptr;
  }
  return store;
}

// Renders the current frame in software and writes a PNG.
bool Screenshot(Runtime& rt, int w, int h, const std::string& file, std::string& error) {
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, kDesignW, kDesignH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = canvas ? SDL_CreateSoftwareRenderer(canvas) : nullptr;
  if (!r) {
    error = SDL_GetError();
    if (canvas) SDL_FreeSurface(canvas);
    return false;
  }
  {
    SdlRenderer renderer(r, canvas);
    renderer.Draw(rt);
    SDL_RenderPresent(r);
  }
  SDL_Surface* out = canvas;
  if (w != kDesignW || h != kDesignH) {
    out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_BlitScaled(canvas, nullptr, out, nullptr);
  }
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::path(file).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  bool ok = !ec && IMG_SavePNG(out, file.c_str()) == 0;
  if (!ok) error = ec ? "cannot create " + folder.string() + ": " + ec.message() : IMG_GetError();
  if (out != canvas) SDL_FreeSurface(out);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(canvas);
  return ok;
}

int DumpPrefs(const CommandLine& cl) {
  std::string error;
  auto store = OpenStore(cl.ResolvedDataDir(), error);
  if (!store) return Fatal(error);
  std::cout << JsonCodec::Dump(StateDump::Prefs(*store), 2) << '\n';
  return 0;
}

int RunHeadless(const CommandLine& cl, IPrefStore& store, ResourceStore& res) {
  HeadlessAudio audio;
  SystemClock sys;
  ManualClock clock(cl.clockStart ? *cl.clockStart : static_cast<double>(sys.UtcSeconds()), sys.UtcOffsetSeconds());
  SystemRandom random;
  UrlOpener url;
  url.dryRun = true;
  Json steps = Json::array();
  if (!cl.script.empty()) {
    std::ifstream in(cl.script);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string error;
    if (!in || !JsonCodec::Parse(ss.str(), steps, cl.script, error) || !steps.is_array()) {
      std::fprintf(stderr, "starshop: bad script %s %s\n", cl.script.c_str(), error.c_str());
      return 2;
    }
  }
  Runtime rt({&audio, &store, &clock, &random, &url, &res});
  RegisterScenes(rt);
  rt.LoadScene(StartupChecks::FirstScene(store));
  ScriptRunner runner(rt, clock, cl.dt,
                      [&](const std::string& f, std::string& e) { return Screenshot(rt, cl.shotW, cl.shotH, f, e); });
  runner.Frame();
  std::string base = cl.script.empty() ? "." : std::filesystem::path(cl.script).parent_path().string();
  std::string error;
  int rc = runner.Run(steps, base.empty() ? "." : base, error);
  if (rc) std::fprintf(stderr, "starshop: %s\n", error.c_str());
  return rc;
}

Vector2 ToDesign(SDL_Renderer* r, float wx, float wy) {
  float lx = 0, ly = 0;
  SDL_RenderWindowToLogical(r, static_cast<int>(wx), static_cast<int>(wy), &lx, &ly);
  return {lx, ly};
}

int RunWindow(const CommandLine& cl, IPrefStore& store, ResourceStore& res) {
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return Fatal(std::string("cannot open a window: ") + SDL_GetError());
  int w = cl.windowW, h = cl.windowH;
  if (!w) {
    // Portrait, as large as fits comfortably on the display.
    SDL_Rect usable{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &usable);
    h = std::min(kDesignH, static_cast<int>(usable.h * 0.92));
    w = h * kDesignW / kDesignH;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (cl.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_Window* win = SDL_CreateWindow("星仔雜貨店", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!win) return Fatal(std::string("cannot open a window: ") + SDL_GetError());
  SDL_Renderer* r = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!r) r = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
  if (!r) return Fatal(std::string("cannot draw: ") + SDL_GetError());
  SDL_RenderSetLogicalSize(r, kDesignW, kDesignH);  // letterboxed portrait canvas
  SdlAudio audio;
  SystemClock clock;
  SystemRandom random;
  UrlOpener url;
  Runtime rt({&audio, &store, &clock, &random, &url, &res});
  RegisterScenes(rt);
  rt.LoadScene(StartupChecks::FirstScene(store));
  SdlRenderer renderer(r);
  SDL_StopTextInput();
  bool textOn = false;
  Uint64 last = SDL_GetPerformanceCounter();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  while (!rt.quitRequested) {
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
          SDL_GetWindowSize(win, &ww, &wh);
          Vector2 p = ToDesign(r, e.tfinger.x * ww, e.tfinger.y * wh);
          if (e.type == SDL_FINGERDOWN)
            rt.PointerDown(p);
          else if (e.type == SDL_FINGERMOTION)
            rt.PointerMove(p);
          else
            rt.PointerUp(p);
          break;
        }
        case SDL_TEXTINPUT:
          rt.TextInput(e.text.text);
          break;
        case SDL_TEXTEDITING:
          rt.TextEditing(e.edit.text);
          break;
        case SDL_KEYDOWN:
          if (e.key.keysym.sym == SDLK_F11) {
            bool full = SDL_GetWindowFlags(win) & SDL_WINDOW_FULLSCREEN_DESKTOP;
            SDL_SetWindowFullscreen(win, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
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
          break;
        default:
          break;
      }
    }
    // Text input (and the IME) only while a text field has focus, placed under the field.
    bool wantText = rt.focusedField != nullptr;
    if (wantText != textOn) {
      textOn = wantText;
      if (textOn) {
        if (auto* rect = rt.focusedField->rect()) {
          Rect f = rect->WorldRect();
          SDL_Rect ir{static_cast<int>(f.x), static_cast<int>(f.y + f.h), static_cast<int>(f.w), 40};
          SDL_SetTextInputRect(&ir);
        }
        SDL_StartTextInput();
      } else {
        SDL_StopTextInput();
      }
    }
    if (rt.screen.neverSleep != !SDL_IsScreenSaverEnabled()) {
      if (rt.screen.neverSleep)
        SDL_DisableScreenSaver();
      else
        SDL_EnableScreenSaver();
    }
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = std::min(0.1, (now - last) / freq);
    last = now;
    rt.Step(static_cast<float>(dt));
    renderer.Draw(rt);
    SDL_RenderPresent(r);
    // Hold the asked-for frame rate when vsync is off or faster.
    double spent = (SDL_GetPerformanceCounter() - now) / freq;
    double frame = 1.0 / std::max(1, rt.screen.targetFrameRate);
    if (spent < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000));
  }
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(win);
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto cl = CommandLine::Parse(argc, argv, error);
  if (!cl) {
    std::fprintf(stderr, "starshop: %s\n%s", error.c_str(), CommandLine::Usage());
    return 2;
  }
  if (cl->help) return std::printf("%s", CommandLine::Usage()), 0;
  if (cl->version) return std::printf("starshop %s\n", BuildSettings::kVersion), 0;
  if (cl->dumpPrefs) return DumpPrefs(*cl);
  if (cl->headless) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  SDL_Init(0);
  IMG_Init(IMG_INIT_PNG);
  std::string dataDir = cl->ResolvedDataDir();
  DataFolderLock lock;  // held until the game ends
  auto store = StartupChecks::OpenForPlay(dataDir, lock, error);
  if (!store) return Fatal(error);
  Log::SetFile(dataDir + "/starshop.log");
  LaunchOptions::Get().isTest = cl->testFunds;
  LaunchOptions::Get().isReset = cl->reset;
  ResourceStore res(cl->contentDir.empty() ? BuildSettings::kDefaultContent : cl->contentDir);
  int rc = cl->headless ? RunHeadless(*cl, *store, res) : RunWindow(*cl, *store, res);
  IMG_Quit();
  SDL_Quit();
  return rc;
}
