#pragma once
// The desktop window: a resizable portrait window (or full screen) with the 720 x 1280 design canvas
// letterboxed into it, mouse and touch as one pointer, the keyboard, the input method placed under
// the focused text field, F11 for full screen, SDL_mixer audio. Frames are paced by FrameLoop.
#include <memory>

#include "platform/Host.h"
#include "platform/Renderer.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "platform/soft/FontSet.h"
#include "platform/soft/StbImageDecoder.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
class SoftRenderer;

class SdlHost : public RealTimeHost {
 public:
  struct Options {
    int width = 0, height = 0;  // window size in screen pixels; 0: as large as fits the display
    bool fullscreen = false;
    bool software = false;  // --renderer software: the software renderer even where GL works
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
  // The GL path: SDL's accelerated renderer on a GL driver; false (with the reason) where there is none.
  bool OpenGl(std::string& why);
  bool OpenSoftware(const std::string& why, std::string& error);
  void PresentSoftware(const DrawList& frame);
  void Close();
  void PlaceTextInput(Runtime& rt);
  void FitCanvas(Runtime& rt);
  Options options_;
  SdlImageDecoder decoder_;  // pictures as SDL surfaces, for the GL path
  StbImageDecoder stb_;      // as premultiplied pixels, for the software renderer
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Renderer> draw_;
  // The software path: the renderer, its fonts and the texture its frame is put on the window with.
  std::unique_ptr<FontSet> fonts_;
  SoftRenderer* soft_ = nullptr;
  SDL_Texture* frameTexture_ = nullptr;
  int canvasW_ = 0, canvasH_ = 0;
  bool textOn_ = false;
};
