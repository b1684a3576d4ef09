#pragma once
#include <vector>

#include "tools/audio/Svf.h"

namespace synth {

// Ping-pong echo: repeats alternate sides and darken as they fade.
class Delay {
 public:
  Delay(double seconds, double feedback);
  void process(float inL, float inR, float& outL, float& outR);

 private:
  std::vector<float> left_, right_;
  std::size_t pos_ = 0;
  float feedback_;
  Svf toneL_, toneR_;
};

}  // namespace synth
