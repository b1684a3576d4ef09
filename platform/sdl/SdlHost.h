#pragma once
// The desktop window: a resizable portrait window (or full screen) with the 720 x 1280 design canvas
// letterboxed into it, mouse and touch as one pointer, the keyboard, the input method placed under
// the focused text field, F11 for full screen, SDL_mixer audio. Frames are paced by FrameLoop.
#include <memory>

#include "platform/Host.h"
#include "platform/sdl/SdlImageDecoder.h"

struct SDL_Window;
struct SDL_Renderer;
class SdlRenderer;

class SdlHost : public RealTimeHost {
 public:
  struct Options {
    int width = 0, height = 0;  // window size in screen pixels; 0: as large as fits the display
    bool fullscreen = false;
  };
  explicit SdlHost(Options options);
  ~SdlHost() override;
  int Run(const GameSetup& setup) override;
  void Fatal(const std::string& message) override;

  double Now() override;
  void SleepUntil(double t) override;
  void PumpInput(Runtime& rt) override;
  bool Attended() override;
  void Present(const DrawList& frame) override;

 private:
  bool Open(std::string& error);
  void Close();
  void PlaceTextInput(Runtime& rt);
  void FitCanvas(Runtime& rt);
  // Places the kept canvas in the window as it now is.
  void RefitView(const Runtime& rt);
  void ToggleFullscreen();
  int windowedW_ = 0, windowedH_ = 0;  // the window's size before full screen
  Options options_;
  SdlImageDecoder decoder_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderer> draw_;
  bool textOn_ = false;
  bool viewStale_ = false;  // the window changed size or mode since the view was placed
};
