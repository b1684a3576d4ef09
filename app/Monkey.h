#pragma once
// Seeded random input over whatever scene is up, for soak runs: taps anywhere and on the controls
// a player can touch, drags, the space key, typing, focus changes and time away, with frames in
// between. The same seed gives the same input on the same game.
#include <cstdint>
#include <functional>
#include <random>
#include <string>

class Runtime;
class ManualClock;
struct Vector2;

class Monkey {
 public:
  Monkey(Runtime& rt, ManualClock& clock, std::function<void()> frame, uint64_t seed);
  // One action and the frames after it.
  void Step();

 private:
  int Roll(int lowest, int highest);
  Vector2 AnyPoint();
  void TapSomeControl();
  void Drag();
  void Type();
  void Frames(int n);

  Runtime& rt_;
  ManualClock& clock_;
  std::function<void()> frame_;
  std::mt19937_64 random_;
};
