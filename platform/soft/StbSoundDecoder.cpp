/*
 * Decodes a whole Ogg Vorbis file into one run of interleaved 16-bit samples. The stream is read
 * block by block until it ends or passes kMaxSamples, and every failure returns false with a
 * reason in error and out emptied.
 */
#include "platform/soft/StbSoundDecoder.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <cstddef>
#include <cstdlib>

namespace {
// Ten minutes of stereo at 48 kHz: no clip of the game is longer, and a damaged length must not
// make the game ask for gigabytes.
constexpr int kMaxSamples = 48000 * 2 * 600;
}  // namespace

bool StbSoundDecoder::Decode(const std::string& file, DecodedSound& out, std::string& error) {
  out = {};
  int code = 0;
  stb_vorbis* v = stb_vorbis_open_filename(file.c_str(), &code, nullptr);
  if (!v) {
    error = "not an Ogg Vorbis file (stb_vorbis error " + std::to_string(code) + ")";
    return false;
  }
  stb_vorbis_info info = stb_vorbis_get_info(v);
  out.channels = info.channels;
  out.rate = static_cast<int>(info.sample_rate);
  bool ok = info.channels > 0 && info.channels <= 2;
  if (!ok) error = "unsupported channel count " + std::to_string(info.channels);
  short buffer[4096];
  while (ok) {
    // The last argument counts shorts, not frames: a stereo file yields at most 2048 frames a
    // call, so the result is multiplied by the channels to get the values to append.
    int frames = stb_vorbis_get_samples_short_interleaved(v, info.channels, buffer, 4096);
    if (frames <= 0) break;
    out.samples.insert(out.samples.end(), buffer, buffer + static_cast<ptrdiff_t>(frames) * info.channels);
    if (out.samples.size() > static_cast<size_t>(kMaxSamples)) {
      error = "longer than ten minutes";
      ok = false;
    }
  }
  if (ok && out.samples.empty()) {
    error = "no samples (damaged file?)";
    ok = false;
  }
  stb_vorbis_close(v);
  if (!ok) out = {};
  return ok;
}
