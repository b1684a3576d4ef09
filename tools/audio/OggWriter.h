#pragma once
#include <filesystem>

#include "tools/audio/Mixer.h"

namespace synth {

// Encodes to Ogg Vorbis. Writes to a temporary name first so an interrupted
// build never leaves a half file that looks up to date.
class OggWriter {
 public:
  static void write(const std::filesystem::path& file, const Stereo& audio, int channels, float quality);
};

}  // namespace synth
