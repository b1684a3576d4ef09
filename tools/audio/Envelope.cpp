/*
 * Computes loudness from time alone: level() follows held() until the key is released, then scales
 * the value reached there down to zero.
 */
#include "tools/audio/Envelope.h"

#include <algorithm>
#include <cmath>

namespace synth {

// The lower limits keep the divisions below away from zero.
Envelope::Envelope(double attack, double decay, double sustain, double release)
    : attack_(std::max(attack, 0.001)),
      decay_(std::max(decay, 0.001)),
      sustain_(std::clamp(sustain, 0.0, 1.0)),
      release_(std::max(release, 0.005)) {}

double Envelope::held(double t) const {
  if (t < attack_) {
    // Raised-sine attack: no corner at the start, which would click.
    return 0.5 - 0.5 * std::cos(3.14159265358979 * t / attack_);
  }
  // After one decay time about 5 percent of the drop to sustain remains, as e^-3 is 0.05.
  double d = (t - attack_) / decay_;
  return sustain_ + (1.0 - sustain_) * std::exp(-3.0 * d);
}

double Envelope::level(double t, double off) const {
  if (t < 0.0) return 0.0;
  if (t < off) return held(t);
  double r = (t - off) / release_;
  if (r >= 1.0) return 0.0;
  double fall = 1.0 - r;
  // Starting from held(off) avoids a jump when the key is released during the attack.
  return held(off) * fall * fall;
}

}  // namespace synth
