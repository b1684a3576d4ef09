#pragma once
#include <filesystem>
#include <string>

namespace synth {

// Figures for checking a rendered clip by decoding it back.
struct ClipFigures {
  int channels = 0;
  double seconds = 0.0;
  double peakDb = -240.0;
  double rmsDb = -240.0;
  double dcOffset = 0.0;     // largest per-channel mean
  double seamJump = 0.0;     // |last - first| sample, worst channel
  double typicalStep = 0.0;  // 99.9th percentile of |x[i] - x[i-1]|, for comparison
  double edgeStart = 0.0;    // |first sample|, worst channel
  double edgeEnd = 0.0;      // |last sample|, worst channel
};

class Measure {
 public:
  static ClipFigures decode(const std::filesystem::path& oggFile);
  static std::string header();
  static std::string row(const std::string& name, const ClipFigures& f);
};

}  // namespace synth
