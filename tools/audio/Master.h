#pragma once
#include "tools/audio/Mixer.h"

namespace synth {

// Last steps on the master bus before encoding.
class Master {
 public:
  // Wraps everything past `loopFrames` (reverb tails, held notes) back onto the
  // start, as it would sound when the loop repeats, then cuts to the loop.
  static void foldLoop(Stereo& mix, std::size_t loopFrames);
  static void removeDc(Stereo& mix);
  // Brings the loudness to `rmsDb`, then rounds off peaks so none passes
  // `ceilingDb`. Memoryless, so a folded loop stays seamless.
  static void level(Stereo& mix, double rmsDb, double ceilingDb);
  // Scales so the loudest sample sits at `peakDb`.
  static void normalisePeak(Stereo& mix, double peakDb);
  // Blocks sub-sonic drift, which a short one-shot cannot average away.
  static void highpass(Stereo& mix, double hz);
  // Short fades at both ends of a one-shot so it starts and stops on silence.
  static void fadeEdges(Stereo& mix, double inSeconds, double outSeconds);

  static double peak(const Stereo& mix);
  static double rms(const Stereo& mix);
};

}  // namespace synth
