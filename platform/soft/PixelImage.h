#pragma once
// Pixels as the software renderer keeps them: one 32-bit word per pixel, bytes R, G, B, A in
// memory order (what a browser canvas takes), colour premultiplied by alpha so blending is one
// multiply per channel. A frame buffer is fully opaque, so there the two forms agree.
#include <cstddef>
#include <cstdint>
#include <vector>

struct PixelImage {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // row after row, width words each

  PixelImage() = default;
  PixelImage(int w, int h, uint32_t fill = 0)
      : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), fill) {}
  uint32_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
  const uint32_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
};

namespace Rgba {
constexpr uint32_t Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | g << 8 | b << 16 | a << 24; }
constexpr uint32_t Alpha(uint32_t p) { return p >> 24; }
// Every byte of c times a / 255, rounded.
inline uint32_t Scale(uint32_t c, uint32_t a) {
  uint32_t rb = (c & 0x00ff00ffu) * a + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
  uint32_t ga = ((c >> 8) & 0x00ff00ffu) * a + 0x00800080u;
  ga = (ga + ((ga >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
  return rb | ga;
}
// A premultiplied pixel over another.
inline uint32_t Over(uint32_t src, uint32_t dst) { return src + Scale(dst, 255 - Alpha(src)); }
// Each channel of a premultiplied pixel times the matching byte of a premultiplied tint.
inline uint32_t Modulate(uint32_t p, uint32_t tint) {
  auto ch = [&](int shift) {
    uint32_t v = ((p >> shift) & 0xff) * ((tint >> shift) & 0xff) + 128;
    return ((v + (v >> 8)) >> 8) << shift;
  };
  return ch(0) | ch(8) | ch(16) | ch(24);
}
// Straight colour (0..1 each) to a premultiplied pixel.
uint32_t FromColor(float r, float g, float b, float a);
// A premultiplied picture to straight alpha (for backends that blend straight colour).
void Unpremultiply(PixelImage& image);
}  // namespace Rgba

// Bilinear sample of premultiplied pixels at (fx, fy) in 16.16 fixed point, edges clamped.
uint32_t Sample(const PixelImage& src, int fx, int fy);
// The picture resampled smoothly to w x h (w, h > 0), mirrored left to right if asked.
PixelImage Resized(const PixelImage& src, bool mirrored, int w, int h);
