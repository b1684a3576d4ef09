#pragma once
// Runs a headless script: a JSON array of steps (frames, taps, text, keys, focus, clock moves,
// screenshots, dumps, expectations). Each frame advances dt of game time and of the wall clock.
#include <functional>
#include <string>

#include "platform/JsonFwd.h"

class Runtime;
class ManualClock;

class ScriptRunner {
 public:
  // shoot renders the current frame into a PNG file; returns false with a reason on failure.
  using Shooter = std::function<bool(const std::string& file, std::string& error)>;
  ScriptRunner(Runtime& rt, ManualClock& clock, double dt, Shooter shoot);
  // Returns 0 when every step held, 1 naming the failed step in error, 2 naming a step that is
  // malformed or cannot be carried out (an output file that cannot be written).
  int Run(const Json& steps, const std::string& baseDir, std::string& error);
  void Frame();

 private:
  bool RunStep(const Json& step, const std::string& baseDir, std::string& error);
  Runtime& rt_;
  ManualClock& clock_;
  double dt_;
  Shooter shoot_;
};
