#pragma once
// The frame of a real-time host: input, one update, and a drawing when one is due. The host calls
// Frame() in its loop (or from the browser's per-frame callback). Updates run at the display's rate,
// at most kMaxRate a second; a window that is not attended is still updated as often (the shop's
// movement follows frame time, and the runtime drops fixed steps beyond a few per frame) but drawn
// at most kIdleDrawRate times a second.
#include <cstdint>

#include "platform/DrawList.h"

class RealTimeHost;
class Runtime;

class FrameLoop {
 public:
  static constexpr double kMaxRate = 60;
  static constexpr double kIdleDrawRate = 5;
  static constexpr double kLongestStep = 0.1;  // seconds; a stall is not caught up beyond this

  FrameLoop(RealTimeHost& host, Runtime& rt) : host_(host), rt_(rt) {}
  // One frame; false once the game has quit.
  bool Frame();
  int64_t updates() const { return updates_; }
  int64_t draws() const { return draws_; }

 private:
  double Period() const;
  RealTimeHost& host_;
  Runtime& rt_;
  bool started_ = false;
  double last_ = 0;      // when the last update ran
  double due_ = 0;       // the earliest start of the next update
  double lastDraw_ = 0;  // when the last drawing was shown
  int64_t updates_ = 0, draws_ = 0;
  DrawList list_;
};
