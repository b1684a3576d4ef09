#pragma once

namespace synth {

// State-variable filter (trapezoidal form): stable while the cutoff moves
// every sample, which the sweeps of the effects rely on.
class Svf {
 public:
  struct Out {
    float low;
    float band;
    float high;
  };

  // Cutoff in Hz, q about 0.5 (soft) to 10 (ringing).
  void set(double hz, double q);
  Out process(float x);
  float lowpass(float x) { return process(x).low; }
  float bandpass(float x) { return process(x).band; }
  float highpass(float x) { return process(x).high; }

 private:
  double g_ = 0.1;
  double k_ = 1.4;
  double a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
  double ic1_ = 0.0;
  double ic2_ = 0.0;
};

}  // namespace synth
