#pragma once
// Decodes PNG files into SDL surfaces, the form the SDL renderers draw from: with stb_image, about
// twice as fast as SDL_image's libpng on the game's flat art. Pictures without alpha stay RGB.
#include "platform/ImageDecoder.h"

class SdlImageDecoder : public IImageDecoder {
 public:
  std::shared_ptr<void> Decode(const std::string& file, int& width, int& height, PictureShape& shape,
                               std::string& error) override;
};
