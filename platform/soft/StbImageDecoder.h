#pragma once
// Decodes PNG files with stb_image into PixelImage (premultiplied RGBA), the form the software
// renderer draws from. Needs no window system: headless runs and the browser use it.
#include "platform/ImageDecoder.h"

class StbImageDecoder : public IImageDecoder {
 public:
  std::shared_ptr<void> Decode(const std::string& file, int& width, int& height, std::string& error) override;
};
