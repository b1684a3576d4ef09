#pragma once
// Decodes PNG files with SDL_image into SDL surfaces, the form the SDL renderers draw from.
#include "platform/ImageDecoder.h"

class SdlImageDecoder : public IImageDecoder {
 public:
  SdlImageDecoder();
  ~SdlImageDecoder() override;
  SdlImageDecoder(const SdlImageDecoder&) = delete;
  SdlImageDecoder& operator=(const SdlImageDecoder&) = delete;
  std::shared_ptr<void> Decode(const std::string& file, int& width, int& height, std::string& error) override;
};
