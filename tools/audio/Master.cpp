/*
 * Works in place on a finished stereo mix. Filtering, offset removal, folding and fades treat each
 * channel by itself, while level and normalisePeak take one gain from both channels so the stereo
 * balance holds. Levels should be set after folding, because the folded tail adds to the samples
 * at the start.
 */
#include "tools/audio/Master.h"

#include <algorithm>
#include <cmath>

#include "tools/audio/Svf.h"

namespace synth {

namespace {
template <typename F>
void eachChannel(Stereo& mix, F f) {
  f(mix.left);
  f(mix.right);
}
}  // namespace

// With a loop of 100 frames and a render of 250, the tail is 150 frames and frame 210 lands on
// frame 10. Writes stay below loopFrames and reads start at it, so no folded sample is read again.
// loopFrames must be above zero when there is a tail; a shorter channel is padded with silence.
void Master::foldLoop(Stereo& mix, std::size_t loopFrames) {
  eachChannel(mix, [&](Mono& ch) {
    const std::size_t tail = ch.size() > loopFrames ? ch.size() - loopFrames : 0;
    // The very end of the render may still hold a faint ring; ease it out.
    const std::size_t fade = std::min<std::size_t>(tail, kSampleRate);
    for (std::size_t i = 0; i < tail; ++i) {
      double w = 1.0;
      std::size_t fromEnd = tail - i;
      if (fromEnd < fade) w = 0.5 - 0.5 * std::cos(kPi * static_cast<double>(fromEnd) / fade);
      // A tail longer than the loop wraps more than once.
      ch[i % loopFrames] += static_cast<float>(ch[loopFrames + i] * w);
    }
    ch.resize(loopFrames);
  });
}

void Master::removeDc(Stereo& mix) {
  eachChannel(mix, [](Mono& ch) {
    if (ch.empty()) return;
    double sum = 0.0;
    for (float v : ch) sum += v;
    float mean = static_cast<float>(sum / ch.size());
    for (float& v : ch) v -= mean;
  });
}

double Master::peak(const Stereo& mix) {
  float p = 0.0f;
  for (float v : mix.left) p = std::max(p, std::fabs(v));
  for (float v : mix.right) p = std::max(p, std::fabs(v));
  return p;
}

double Master::rms(const Stereo& mix) {
  double sum = 0.0;
  for (float v : mix.left) sum += static_cast<double>(v) * v;
  for (float v : mix.right) sum += static_cast<double>(v) * v;
  std::size_t n = mix.left.size() + mix.right.size();
  return n ? std::sqrt(sum / n) : 0.0;
}

// Silence is left as it is, since both divisions need a level above zero.
void Master::level(Stereo& mix, double rmsDb, double ceilingDb) {
  const double r = rms(mix), p = peak(mix);
  if (r <= 0.0 || p <= 0.0) return;
  const double ceiling = dbToGain(ceilingDb);
  // Never lean on the limiter by more than about 4 dB; quiet-but-clean wins.
  const double gain = std::min(dbToGain(rmsDb) / r, ceiling * 1.6 / p);
  const float knee = static_cast<float>(ceiling * 0.7);
  // Samples below the knee keep their shape; above it tanh squeezes them into the remaining room.
  // With a ceiling of 1, a sample of 1.6 becomes 0.7 + 0.3 * tanh(3), about 0.999.
  const float room = static_cast<float>(ceiling) - knee;
  eachChannel(mix, [&](Mono& ch) {
    for (float& v : ch) {
      float x = static_cast<float>(v * gain);
      float a = std::fabs(x);
      if (a > knee) a = knee + room * std::tanh((a - knee) / room);
      v = std::copysign(a, x);
    }
  });
}

void Master::normalisePeak(Stereo& mix, double peakDb) {
  double p = peak(mix);
  if (p <= 0.0) return;
  float g = static_cast<float>(dbToGain(peakDb) / p);
  eachChannel(mix, [&](Mono& ch) {
    for (float& v : ch) v *= g;
  });
}

void Master::highpass(Stereo& mix, double hz) {
  eachChannel(mix, [&](Mono& ch) {
    // A fresh filter for each channel, so the left channel's state does not leak into the right.
    Svf f;
    f.set(hz, 0.707);
    for (float& v : ch) v = f.highpass(v);
  });
}

void Master::fadeEdges(Stereo& mix, double inSeconds, double outSeconds) {
  eachChannel(mix, [&](Mono& ch) {
    const std::size_t n = ch.size();
    // Each fade is cut to the clip's length; on a very short clip the two overlap and multiply. A
    // zero-length fade skips its loop, and with it the division.
    const std::size_t fin = std::min(n, toFrames(inSeconds)), fout = std::min(n, toFrames(outSeconds));
    for (std::size_t i = 0; i < fin; ++i) ch[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / fin));
    for (std::size_t i = 0; i < fout; ++i) {
      ch[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / fout));
    }
  });
}

}  // namespace synth
