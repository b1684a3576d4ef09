/*
 * Feeds a mono mix into the left of two equal ring buffers that share one position. Each call
 * reads the old frame before overwriting it, so the buffer length is the delay.
 */
#include "tools/audio/Delay.h"

#include <algorithm>

#include "tools/audio/Dsp.h"

namespace synth {

// At least one frame keeps the position valid, and capping feedback at 0.9 makes the echoes die
// away.
Delay::Delay(double seconds, double feedback)
    : left_(std::max<std::size_t>(1, toFrames(seconds)), 0.0f),
      right_(left_.size(), 0.0f),
      feedback_(static_cast<float>(std::clamp(feedback, 0.0, 0.9))) {
  toneL_.set(3500.0, 0.7);
  toneR_.set(3500.0, 0.7);
}

void Delay::process(float inL, float inR, float& outL, float& outR) {
  float l = left_[pos_];
  float r = right_[pos_];
  // Cross-feeding the sides makes each echo jump to the other ear.
  left_[pos_] = toneL_.lowpass(0.5f * (inL + inR) + r * feedback_);
  right_[pos_] = toneR_.lowpass(l * feedback_);
  if (++pos_ == left_.size()) pos_ = 0;
  outL = l;
  outR = r;
}

}  // namespace synth
