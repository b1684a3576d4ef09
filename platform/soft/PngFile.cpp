/*
 * Writes a straight-alpha copy of the picture, leaving the caller's premultiplied pixels
 * untouched.
 */
#include "platform/soft/PngFile.h"

#include <stb/stb_image_write.h>

#include <cerrno>
#include <cstring>

namespace PngFile {
bool Write(const PixelImage& image, const std::string& file, std::string& error) {
  PixelImage straight = image;
  Rgba::Unpremultiply(straight);
  // Cleared so that a stale code from an earlier call cannot end up in the message.
  errno = 0;
  if (stbi_write_png(file.c_str(), straight.width, straight.height, 4, straight.pixels.data(), straight.width * 4))
    return true;
  error = "cannot write " + file + (errno ? std::string(": ") + std::strerror(errno) : "");
  return false;
}
}  // namespace PngFile
