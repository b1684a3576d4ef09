/*
 * Collects mono tracks into three stereo buffers, one dry and two that feed the shared room and
 * echo. add() may run many times; finish() then runs the effects once over the sums and returns
 * the mix.
 */
#include "tools/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {
Stereo silence(std::size_t frames) { return {Mono(frames, 0.0f), Mono(frames, 0.0f)}; }
}  // namespace

Mixer::Mixer(std::size_t frames, RoomSettings room, EchoSettings echo)
    : dry_(silence(frames)), roomSend_(silence(frames)), echoSend_(silence(frames)), room_(room), echo_(echo) {}

void Mixer::add(const Mono& track, const TrackMix& mix) {
  // Constant-power pan so a track keeps its loudness wherever it sits.
  double angle = (std::clamp(mix.pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
  // At centre both cosine and sine are 0.707, and the root of two brings the gain back to the
  // plain volume. Hard left gives 1.414 times the volume on the left and none on the right.
  float gl = static_cast<float>(std::cos(angle) * std::sqrt(2.0) * mix.volume);
  float gr = static_cast<float>(std::sin(angle) * std::sqrt(2.0) * mix.volume);
  float rv = static_cast<float>(mix.reverb), dl = static_cast<float>(mix.delay);
  // Track frames past the end of the mix are dropped.
  std::size_t n = std::min(track.size(), dry_.frames());
  for (std::size_t i = 0; i < n; ++i) {
    float l = track[i] * gl, r = track[i] * gr;
    dry_.left[i] += l;
    dry_.right[i] += r;
    roomSend_.left[i] += l * rv;
    roomSend_.right[i] += r * rv;
    echoSend_.left[i] += l * dl;
    echoSend_.right[i] += r * dl;
  }
}

// Call once, after the last add(): the dry buffer is moved out to the caller.
Stereo Mixer::finish() {
  Reverb reverb(room_.size, room_.damp);
  Delay delay(echo_.seconds, echo_.feedback);
  const float roomLevel = static_cast<float>(room_.level), echoLevel = static_cast<float>(echo_.level);
  for (std::size_t i = 0; i < dry_.frames(); ++i) {
    float el, er, rl, rr;
    delay.process(echoSend_.left[i], echoSend_.right[i], el, er);
    // Echoes go through the room too, so they sit in the same space.
    reverb.process(roomSend_.left[i] + el * 0.3f, roomSend_.right[i] + er * 0.3f, rl, rr);
    dry_.left[i] += el * echoLevel + rl * roomLevel;
    dry_.right[i] += er * echoLevel + rr * roomLevel;
  }
  return std::move(dry_);
}

}  // namespace synth
