/*
 * Decodes an Ogg Vorbis file back to samples and gathers the figures that row() prints under
 * header(). Peak and RMS pool the samples of both channels where there are two, while offset, seam
 * and edge figures keep the worst channel.
 */
#include "tools/audio/Measure.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "tools/audio/Dsp.h"

namespace synth {

namespace {
// Appends each decoded block to one vector per channel, so the vectors end up equally long. The
// file handle is cleared on the error path as well as at the end.
std::vector<std::vector<float>> readAll(const std::filesystem::path& path, double& rate) {
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) throw std::runtime_error("not an ogg vorbis file: " + path.string());
  vorbis_info* info = ov_info(&vf, -1);
  rate = info->rate;
  std::vector<std::vector<float>> channels(info->channels);
  int section = 0;
  for (;;) {
    float** pcm = nullptr;
    // Returns the frames decoded per channel, zero at the end of the stream and a negative value
    // on an error. The samples belong to the decoder, so they are copied before the next call.
    long n = ov_read_float(&vf, &pcm, 4096, &section);
    if (n == 0) break;
    if (n < 0) {
      ov_clear(&vf);
      throw std::runtime_error("corrupt stream in " + path.string());
    }
    for (std::size_t c = 0; c < channels.size(); ++c) channels[c].insert(channels[c].end(), pcm[c], pcm[c] + n);
  }
  ov_clear(&vf);
  return channels;
}
}  // namespace

ClipFigures Measure::decode(const std::filesystem::path& oggFile) {
  double rate = kSampleRate;
  auto channels = readAll(oggFile, rate);
  ClipFigures f;
  f.channels = static_cast<int>(channels.size());
  // With no samples the level figures keep their -240 dB defaults, and the divisions by n are not
  // reached.
  if (channels.empty() || channels[0].empty()) return f;
  const std::size_t n = channels[0].size();
  f.seconds = n / rate;
  double peak = 0.0, sumSq = 0.0;
  std::vector<float> steps;
  steps.reserve(n * channels.size());
  for (const auto& ch : channels) {
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
      peak = std::max(peak, static_cast<double>(std::fabs(ch[i])));
      sumSq += static_cast<double>(ch[i]) * ch[i];
      sum += ch[i];
      if (i) steps.push_back(std::fabs(ch[i] - ch[i - 1]));
    }
    double mean = sum / n;
    // Compares sizes but stores the signed mean, so the direction of the offset survives.
    if (std::fabs(mean) > std::fabs(f.dcOffset)) f.dcOffset = mean;
    f.seamJump = std::max(f.seamJump, static_cast<double>(std::fabs(ch[n - 1] - ch[0])));
    f.edgeStart = std::max(f.edgeStart, static_cast<double>(std::fabs(ch[0])));
    f.edgeEnd = std::max(f.edgeEnd, static_cast<double>(std::fabs(ch[n - 1])));
  }
  f.peakDb = gainToDb(peak);
  f.rmsDb = gainToDb(std::sqrt(sumSq / (n * channels.size())));
  if (!steps.empty()) {
    // For 10000 steps this is index 9990. nth_element puts the value that sorting would place
    // there without sorting the rest.
    auto at = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 0.999);
    std::nth_element(steps.begin(), at, steps.end());
    f.typicalStep = *at;
  }
  return f;
}

std::string Measure::header() {
  return "clip             ch  seconds  peak_dB  rms_dB   dc_offset  seam_jump  step99.9  first    last";
}

std::string Measure::row(const std::string& name, const ClipFigures& f) {
  char line[256];
  // The widths line up with header(), so change both together.
  std::snprintf(line, sizeof line, "%-16s %2d %8.2f %8.2f %7.2f %+10.6f %10.5f %9.5f %7.5f %7.5f", name.c_str(),
                f.channels, f.seconds, f.peakDb, f.rmsDb, f.dcOffset, f.seamJump, f.typicalStep, f.edgeStart,
                f.edgeEnd);
  return line;
}

}  // namespace synth
