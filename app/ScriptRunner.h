#pragma once
// Runs a headless script: a JSON array of steps (frames, taps, text, keys, focus, clock moves,
// screenshots, dumps, expectations). Each frame advances dt of game time and of the wall clock.
#include <functional>
#include <string>

#include "platform/JsonFwd.h"

class Runtime;
class ManualClock;
class SoftRenderer;

class ScriptRunner {
 public:
  // shoot renders the current frame into a PNG file; returns false with a reason on failure.
  using Shooter = std::function<bool(const std::string& file, std::string& error)>;
  ScriptRunner(Runtime& rt, ManualClock& clock, double dt, Shooter shoot);
  // The software renderer that dumps measure texts with and the layout check draws with (null:
  // dumps without the text layout's fields, and no layout check).
  using RendererSource = std::function<SoftRenderer*()>;
  void SetRenderer(RendererSource source) { renderer_ = std::move(source); }
  // Returns 0 when every step held, 1 naming the failed step in error, 2 naming a step that is
  // malformed or cannot be carried out (an output file that cannot be written).
  int Run(const Json& steps, const std::string& baseDir, std::string& error);
  void Frame();

 private:
  bool RunStep(const Json& step, const std::string& baseDir, std::string& error);
  // The layout check of the page on show (see LayoutCheck), named page in its faults.
  bool CheckLayout(const std::string& page, std::string& error);
  static constexpr int kPopFrames = 240;  // a pop-in rests within a second at 60 frames a second
  Runtime& rt_;
  ManualClock& clock_;
  double dt_;
  Shooter shoot_;
  RendererSource renderer_;
};
