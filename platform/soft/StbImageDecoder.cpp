#include "platform/soft/StbImageDecoder.h"

#include <stb/stb_image.h>

#include "platform/soft/PixelImage.h"

namespace {
// Past this a picture is refused: no picture of the game comes near it, and a damaged header
// must not make the game ask for gigabytes.
constexpr long kMaxPixels = 4096L * 4096L;
}  // namespace

std::shared_ptr<void> StbImageDecoder::Decode(const std::string& file, int& width, int& height, std::string& error) {
  int w = 0, h = 0, channels = 0;
  if (!stbi_info(file.c_str(), &w, &h, &channels)) {
    error = stbi_failure_reason() ? stbi_failure_reason() : "not a picture";
    return nullptr;
  }
  if (w <= 0 || h <= 0 || static_cast<long>(w) * h > kMaxPixels) {
    error = "picture too large: " + std::to_string(w) + " x " + std::to_string(h);
    return nullptr;
  }
  unsigned char* data = stbi_load(file.c_str(), &w, &h, &channels, 4);
  if (!data) {
    error = stbi_failure_reason() ? stbi_failure_reason() : "cannot decode";
    return nullptr;
  }
  auto image = std::make_shared<PixelImage>(w, h);
  const unsigned char* p = data;
  for (uint32_t& px : image->pixels) {
    px = Rgba::Scale(Rgba::Pack(p[0], p[1], p[2], 255), p[3]);
    p += 4;
  }
  stbi_image_free(data);
  width = w;
  height = h;
  return image;
}
