#include "platform/FrameLoop.h"

#include <algorithm>

#include "platform/Host.h"
#include "platform/Runtime.h"

namespace {
// A frame that comes this little before its time still runs: display and sleep timings jitter.
constexpr double kSlack = 0.001;
}  // namespace

double FrameLoop::Period() const {
  double rate = std::clamp(static_cast<double>(rt_.screen.targetFrameRate), 1.0, kMaxRate);
  return 1.0 / rate;
}

bool FrameLoop::Frame() {
  if (rt_.quitRequested) return false;
  double now = host_.Now();
  if (started_ && now + kSlack < due_) {
    host_.SleepUntil(due_);
    now = host_.Now();
    if (now + kSlack < due_) return true;  // the display runs faster than the cap: skip this one
  }
  host_.PumpInput(rt_);
  double dt = started_ ? std::clamp(now - last_, 0.0, kLongestStep) : Period();
  last_ = now;
  // A schedule rather than a gap after each frame, so a display that is not a multiple of the cap
  // (144 Hz) still gets the full rate on average.
  due_ = started_ ? due_ + Period() : now + Period();
  if (due_ < now) due_ = now + Period();  // fell behind (a stall): the schedule starts again
  rt_.Step(static_cast<float>(dt));
  ++updates_;
  if (rt_.quitRequested) return false;
  bool drawNow = host_.Attended() || !started_ || now - lastDraw_ + kSlack >= 1.0 / kIdleDrawRate;
  started_ = true;
  if (drawNow) {
    list_.Build(rt_);
    host_.Present(list_);
    lastDraw_ = now;
    ++draws_;
  }
  return true;
}
