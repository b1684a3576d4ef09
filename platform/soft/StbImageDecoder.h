#pragma once
// Decodes PNG files with stb_image into PixelImage (premultiplied RGBA), the form the software
// renderer draws from. Needs no window system: headless runs and the browser use it.
#include "platform/ImageDecoder.h"

class StbImageDecoder : public IImageDecoder {
 public:
  std::shared_ptr<void> Decode(const std::string& file, int& width, int& height, PictureShape& shape,
                               std::string& error) override;
  // The file's pixels, 8 bits a channel: RGBA, or RGB for a file without alpha when rgbWhenSolid is
  // set (channels says which). Free with stbi_image_free. Null with the reason in error; sizes no
  // picture of the game comes near are refused, so a damaged header cannot ask for gigabytes.
  static unsigned char* Load(const std::string& file, bool rgbWhenSolid, int& width, int& height, int& channels,
                             std::string& error);
};
