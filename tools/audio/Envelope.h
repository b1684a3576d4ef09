#pragma once

namespace synth {

// Attack-decay-sustain-release shape as a pure function of time, so a note can
// be rendered in one pass without keeping state.
class Envelope {
 public:
  // Seconds for attack, decay and release; sustain is a level 0..1.
  Envelope(double attack, double decay, double sustain, double release);

  // Level at `t` seconds after note on, the key being released at `off`.
  double level(double t, double off) const;
  // Seconds after note on at which the sound has fully died away.
  double end(double off) const { return off + release_; }

 private:
  double held(double t) const;

  double attack_;
  double decay_;
  double sustain_;
  double release_;
};

}  // namespace synth
