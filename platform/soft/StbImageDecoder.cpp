/*
 * Decodes picture files with stb_image, checking the size in the header before the pixels are
 * decoded. Load returns stb's own buffer, which its caller must free with stbi_image_free; Decode
 * does so after measuring the shape and copying the pixels premultiplied. On failure both return
 * null with error set and leave width and height alone.
 */
#include "platform/soft/StbImageDecoder.h"

#include <stb/stb_image.h>

#include "platform/soft/PixelImage.h"

namespace {
constexpr long kMaxPixels = 4096L * 4096L;
}  // namespace

unsigned char* StbImageDecoder::Load(const std::string& file, bool rgbWhenSolid, int& width, int& height, int& channels,
                                     std::string& error) {
  int w = 0, h = 0, stored = 0;
  if (!stbi_info(file.c_str(), &w, &h, &stored)) {
    error = stbi_failure_reason() ? stbi_failure_reason() : "not a picture";
    return nullptr;
  }
  if (w <= 0 || h <= 0 || static_cast<long>(w) * h > kMaxPixels) {
    error = "picture too large: " + std::to_string(w) + " x " + std::to_string(h);
    return nullptr;
  }
  // Grey and colour files carry no alpha; grey with alpha and palettes with a clear entry do.
  const int wanted = rgbWhenSolid && (stored == 1 || stored == 3) ? 3 : 4;
  unsigned char* data = stbi_load(file.c_str(), &w, &h, &stored, wanted);
  if (!data) {
    error = stbi_failure_reason() ? stbi_failure_reason() : "cannot decode";
    return nullptr;
  }
  width = w;
  height = h;
  // stored tells the file's channel count, while the buffer has the count asked for.
  channels = wanted;
  return data;
}

std::shared_ptr<void> StbImageDecoder::Decode(const std::string& file, int& width, int& height, PictureShape& shape,
                                              std::string& error) {
  int w = 0, h = 0, channels = 0;
  unsigned char* data = Load(file, false, w, h, channels, error);
  if (!data) return nullptr;
  // Alpha is every fourth byte, starting at the fourth.
  shape = PictureShape::Measure(data + 3, w, h, 4, static_cast<std::ptrdiff_t>(w) * 4);
  auto image = std::make_shared<PixelImage>(w, h);
  const unsigned char* p = data;
  for (uint32_t& px : image->pixels) {
    // Packed as opaque, then scaled by alpha: red 200 at alpha 128 becomes 100, and the 255
    // becomes 128.
    px = Rgba::Scale(Rgba::Pack(p[0], p[1], p[2], 255), p[3]);
    p += 4;
  }
  stbi_image_free(data);
  width = w;
  height = h;
  return image;
}
