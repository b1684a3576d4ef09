#pragma once
// The game without a window or sound device: a script drives the frames at a fixed frame time, the
// wall clock is injected and moves with them, links are only checked and logged, and screenshots are
// drawn by the software renderer.
#include <functional>
#include <memory>
#include <optional>

#include "platform/Host.h"
#include "platform/ScreenSettings.h"
#include "platform/headless/ManualClock.h"

class IImageDecoder;
class SoftScreenshot;
class SoftRenderer;

class HeadlessHost : public Host {
 public:
  struct Options {
    double dt = 1.0 / 60.0;                  // seconds of game and wall time per frame
    std::optional<double> clockStart;        // UTC seconds; none: now
    int shotWidth = 720, shotHeight = 1280;  // screenshot size in pixels
    std::optional<uint32_t> seed;            // repeatable random numbers; none: from the OS
    ScreenSettings::SafeArea safe;           // a notch and a home indicator, in canvas units
  };
  // Runs the game's frames and steps; returns the exit status.
  using Script = std::function<int(Runtime& rt, HeadlessHost& host)>;
  HeadlessHost(Options options, Script script);
  ~HeadlessHost() override;
  int Run(const GameSetup& setup) override;
  void Fatal(const std::string& message) override;

  ManualClock& clock() { return clock_; }
  double dt() const { return options_.dt; }
  // The current frame as a PNG file of the screenshot size.
  bool Screenshot(Runtime& rt, const std::string& file, std::string& error);
  // The screenshots' software renderer (made when first asked for: a run without one opens no font).
  SoftRenderer& Renderer();

 private:
  Options options_;
  Script script_;
  ManualClock clock_;
  std::unique_ptr<IImageDecoder> decoder_;
  std::unique_ptr<SoftScreenshot> shots_;
};
