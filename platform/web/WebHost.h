#pragma once
// The game in a browser page: frames from the browser's animation-frame callback (Emscripten's main
// loop) paced by FrameLoop; each drawn frame made at the canvas's own size, which CSS scales to the
// screen: by the GL renderer in a WebGL 2 context (asked for before any other), or where the
// browser has none by the software renderer, its pixels put on the canvas. A lost WebGL context
// draws nothing until the browser gives it back; then the renderer starts again and the pictures
// are decoded and uploaded anew. Touch and mouse as one pointer, the name
// typed through the page's text input, sound through Web Audio, links in a new tab, the never-sleep
// setting as a screen wake lock. Messages for the player go on the page (platform/web/page/).
#include <memory>
#include <optional>
#include <string>

#include "platform/Host.h"
#include "platform/SystemClock.h"
#include "platform/SystemRandom.h"
#include "platform/UrlOpener.h"
#include "platform/gl/GlRenderer.h"
#include "platform/soft/FontSet.h"
#include "platform/soft/PixelDifference.h"
#include "platform/soft/PixelImage.h"
#include "platform/soft/SoftRenderer.h"
#include "platform/soft/StbImageDecoder.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebPointer.h"
#include "platform/web/WebTextField.h"

class FrameLoop;

class WebHost : public RealTimeHost {
 public:
  // The fonts the page puts into the file system: the regular face comes with the first download,
  // the bold and the fallback faces after the first frame (FaceArrived), bold text drawn with the
  // regular face until then.
  explicit WebHost(const FontFiles& fonts);
  void FaceArrived(const std::string& file);
  ~WebHost() override;
  // Starts the frames and returns at once; the browser calls back for every frame from then on, so
  // the setup's stores must outlive this call (they live as long as the page).
  int Run(const GameSetup& setup) override;
  void Fatal(const std::string& message) override;

  double Now() override;
  void SleepUntil(double t) override {}  // frames come from the display
  void PumpInput(Runtime& rt) override;
  bool Attended() override;
  void Present(const DrawList& frame) override;

  Runtime* runtime() { return rt_.get(); }
  FontSet& fonts() { return fonts_; }
  // The tab was hidden or shown again: the game loses or gets its focus.
  void Shown(bool shown);
  // "webgl2" while the GL renderer draws, "software" where the software renderer does.
  const char* RendererKind() const { return gl_ ? "webgl2" : "software"; }
  // The frame on show drawn again by both renderers and compared (PixelDifference, channels more than
  // channelThreshold apart); none while the software renderer draws or the context is lost.
  std::optional<PixelDifference> Parity(int channelThreshold);
  // The browser took the WebGL context away, or gave it back.
  void ContextLost();
  void ContextRestored();
  // Frames so far, the time the drawn ones took whole (input, update, draw list, drawing) and the
  // time spent drawing them (the software renderer and the canvas upload).
  struct Counts {
    int64_t updates = 0, draws = 0;
    double frameSeconds = 0, drawSeconds = 0, lastDrawSeconds = 0;
    int64_t lastItems = 0;  // in the last frame's draw list
  };
  Counts counts() const;

 private:
  static void OnFrame(void* self);
  // The WebGL 2 context on the page's canvas and the GL renderer in it; false with the reason.
  bool OpenGl(std::string& why);
  bool StartGl(std::string& why);
  StbImageDecoder decoder_;
  FontFiles late_;  // the faces still to come
  FontSet fonts_;
  SoftRenderer renderer_;
  PixelImage frame_;  // the software renderer's frame for Parity
  std::unique_ptr<GlRenderer> gl_;
  intptr_t context_ = 0;  // the WebGL context's handle
  bool lost_ = false;
  ResourceStore* resources_ = nullptr;
  WebAudio audio_;
  SystemClock clock_;
  SystemRandom random_;
  UrlOpener url_;
  WebPointer pointer_;
  WebTextField text_;
  std::unique_ptr<Runtime> rt_;
  std::unique_ptr<FrameLoop> loop_;
  double frameSeconds_ = 0, drawSeconds_ = 0, lastDrawSeconds_ = 0;
  int64_t lastItems_ = 0;
  bool shown_ = true;  // the tab is visible
  bool wakeWanted_ = false;
};
