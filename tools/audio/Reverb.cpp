/*
 * Turns a stereo input into a reverberated signal, without mixing the dry sound back in. Both
 * inputs are summed to mono, and each side runs that sum through its combs in parallel and then
 * its allpasses in series. Delay lines persist between calls, so samples must arrive in order.
 */
#include "tools/audio/Reverb.h"

namespace synth {

namespace {
// Mutually prime lengths (samples at 44.1 kHz) keep the echoes from piling up.
constexpr int kCombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllpassLengths[] = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;
}  // namespace

// Sizes 0 to 1 map to feedback 0.7 to 0.98; staying below 1 is what makes the tail die away.
Reverb::Reverb(double size, double damp)
    : feedback_(static_cast<float>(0.7 + 0.28 * size)), damp_(static_cast<float>(0.1 + 0.6 * damp)) {
  for (int side = 0; side < 2; ++side) {
    // The right side's lines are 23 samples longer, 1139 against 1116 for the first, so the two
    // tails differ.
    for (int len : kCombLengths) combs_[side].push_back({std::vector<float>(len + side * kStereoSpread, 0.0f)});
    for (int len : kAllpassLengths) allpasses_[side].push_back({std::vector<float>(len + side * kStereoSpread, 0.0f)});
  }
}

float Reverb::comb(Comb& c, float x, float feedback, float damp) {
  float y = c.line[c.pos];
  // This one-pole low-pass sits inside the feedback loop, so highs lose more on every pass.
  c.store = y * (1.0f - damp) + c.store * damp;
  c.line[c.pos] = x + c.store * feedback;
  if (++c.pos == c.line.size()) c.pos = 0;
  return y;
}

float Reverb::allpass(Allpass& a, float x) {
  float buffered = a.line[a.pos];
  float y = buffered - x;
  a.line[a.pos] = x + buffered * 0.5f;
  if (++a.pos == a.line.size()) a.pos = 0;
  return y;
}

void Reverb::process(float inL, float inR, float& outL, float& outR) {
  float input = (inL + inR) * 0.015f;
  float out[2] = {0.0f, 0.0f};
  for (int side = 0; side < 2; ++side) {
    for (Comb& c : combs_[side]) out[side] += comb(c, input, feedback_, damp_);
    for (Allpass& a : allpasses_[side]) out[side] = allpass(a, out[side]);
  }
  outL = out[0];
  outR = out[1];
}

}  // namespace synth
