#pragma once
// Decodes Ogg Vorbis files with stb_vorbis into 16-bit samples, for hosts that play samples
// themselves (the browser's Web Audio).
#include "platform/SoundDecoder.h"

class StbSoundDecoder : public ISoundDecoder {
 public:
  bool Decode(const std::string& file, DecodedSound& out, std::string& error) override;
};
