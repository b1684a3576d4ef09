/*
 * Filters sample by sample, deriving low, band and high outputs from two integrator states;
 * changing the cutoff replaces only the coefficients, so the sound carries on.
 */
#include "tools/audio/Svf.h"

#include <algorithm>
#include <cmath>

#include "tools/audio/Dsp.h"

namespace synth {

void Svf::set(double hz, double q) {
  // The tangent below blows up at half the sample rate, so the cutoff stops short of it.
  hz = std::clamp(hz, 10.0, kSampleRate * 0.45);
  g_ = std::tan(kPi * hz / kSampleRate);
  k_ = 1.0 / std::max(q, 0.1);
  a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
  a2_ = g_ * a1_;
  a3_ = g_ * a2_;
}

Svf::Out Svf::process(float x) {
  double v3 = x - ic2_;
  double v1 = a1_ * ic1_ + a2_ * v3;
  double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  double low = v2;
  double band = v1;
  double high = x - k_ * v1 - v2;
  return {static_cast<float>(low), static_cast<float>(band), static_cast<float>(high)};
}

}  // namespace synth
