#pragma once
// Writes a picture as a PNG file (stb_image_write), straight alpha as PNG wants it.
#include <string>

#include "platform/soft/PixelImage.h"

namespace PngFile {
bool Write(const PixelImage& image, const std::string& file, std::string& error);
}
