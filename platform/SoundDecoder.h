#pragma once
// Turns a sound file into samples, for a backend that plays them itself (the browser's Web Audio).
// The desktop's mixer decodes its own files and needs none.
#include <cstdint>
#include <string>
#include <vector>

struct DecodedSound {
  int channels = 0;              // 1 mono, 2 stereo
  int rate = 0;                  // samples a second, per channel
  std::vector<int16_t> samples;  // interleaved by channel
};

class ISoundDecoder {
 public:
  virtual ~ISoundDecoder() = default;
  // False with the reason in error (the caller logs it with the file's path).
  virtual bool Decode(const std::string& file, DecodedSound& out, std::string& error) = 0;
};
