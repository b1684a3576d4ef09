#pragma once
// Where the game runs: a desktop window, a headless script run, later a browser canvas. A host owns
// the backends that belong to it (audio device, clock, URL launcher, picture decoder), brings input
// to the runtime and drives the frames.
#include <functional>
#include <string>

class DrawList;
class IPrefStore;
class ResourceStore;
class Runtime;

// What every host runs: the stores app/ opened, and the start of the game.
struct GameSetup {
  IPrefStore* prefs = nullptr;
  ResourceStore* resources = nullptr;
  std::function<void(Runtime&)> start;  // registers the scenes and loads the first one
};

class Host {
 public:
  virtual ~Host() = default;
  // Runs the game to its end; returns the process's exit status.
  virtual int Run(const GameSetup& setup) = 0;
  // Tells the player why the game cannot go on (before Run, or instead of it).
  virtual void Fatal(const std::string& message) = 0;
};

// A host whose frames follow real time (a window, a browser canvas); FrameLoop drives it.
class RealTimeHost : public Host {
 public:
  virtual double Now() = 0;  // seconds on a steady clock
  // Waits until Now() reaches t. A host whose frames come from the display (a browser) returns at
  // once; FrameLoop then skips the frames that come too early.
  virtual void SleepUntil(double t) = 0;
  // Hands the input that arrived since the last call to the runtime.
  virtual void PumpInput(Runtime& rt) = 0;
  // Shown and focused. When not, frames are still updated but drawn rarely.
  virtual bool Attended() = 0;
  // Draws the frame and shows it.
  virtual void Present(const DrawList& frame) = 0;
};
