#pragma once
// The desktop window: a resizable portrait window (or full screen) with the 720 x 1280 design canvas
// letterboxed into it, mouse and touch as one pointer, the keyboard, the input method placed under
// the focused text field, F11 for full screen, SDL_mixer audio. Frames are paced by FrameLoop.
#include <SDL2/SDL_rect.h>
#include <SDL2/SDL_stdinc.h>

#include <memory>

#include "platform/Host.h"
#include "platform/Renderer.h"
#include "platform/Vec.h"
#include "platform/soft/FontSet.h"
#include "platform/soft/StbImageDecoder.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
class SoftRenderer;
class GlRenderer;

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
  // The window with a GL ES 3 context and the GL renderer; false (with the reason) where there is none.
  bool OpenGl(int w, int h, Uint32 flags, std::string& why);
  bool OpenSoftware(int w, int h, Uint32 flags, const std::string& why, std::string& error);
  void CloseWindow();
  void PresentSoftware(const DrawList& frame);
  void DrawableSize(int& w, int& h);
  // Where the canvas sits in a screen of that many pixels: as large as fits, centred.
  SDL_Rect Letterbox(int screenW, int screenH) const;
  // A point of the window (in its own units) on the canvas.
  Vector2 ToCanvas(float wx, float wy);
  void Close();
  void PlaceTextInput(Runtime& rt);
  void FitCanvas(Runtime& rt);
  void ToggleFullscreen();
  int windowedW_ = 0, windowedH_ = 0;  // the window's size before full screen
  Options options_;
  StbImageDecoder decoder_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;           // the GL path's context
  SDL_Renderer* renderer_ = nullptr;  // the software path's, which puts its frame on the window
  std::unique_ptr<FontSet> fonts_;
  std::unique_ptr<Renderer> draw_;
  GlRenderer* gl_ = nullptr;
  SoftRenderer* soft_ = nullptr;
  SDL_Texture* frameTexture_ = nullptr;
  int canvasW_ = 0, canvasH_ = 0;
  bool textOn_ = false;
  bool exposed_ = true;  // the window needs its frame shown again (first shown, exposed, resized)
};
