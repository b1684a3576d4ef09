/*
 * Converts colours and pictures between straight and premultiplied alpha, and resamples pictures.
 * Resized maps each target pixel's centre back into the source and lets Sample blend the four
 * pixels around it, in 16.16 fixed point.
 */
#include "platform/soft/PixelImage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Rgba {
uint32_t FromColor(float r, float g, float b, float a) {
  auto u = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  uint32_t alpha = u(a);
  // Scaling by the already rounded alpha keeps each channel at or below it. (1, 0.5, 0, 0.5) has
  // alpha 128 and becomes 128, 64, 0.
  return Scale(Pack(u(r), u(g), u(b), 255), alpha);
}

void Unpremultiply(PixelImage& image) {
  for (uint32_t& p : image.pixels) {
    uint32_t a = Alpha(p);
    // Alpha 0 would divide by zero, and at 255 both forms are equal.
    if (a == 0 || a == 255) continue;
    auto ch = [&](int shift) { return std::min(255u, (((p >> shift) & 0xff) * 255 + a / 2) / a); };
    p = Pack(ch(0), ch(8), ch(16), a);
  }
}
}  // namespace Rgba

// Bilinear sample of premultiplied pixels at (fx, fy) in 16.16 fixed point, edges clamped.
uint32_t Sample(const PixelImage& src, int fx, int fy) {
  int x0 = std::clamp(fx >> 16, 0, src.width - 1), y0 = std::clamp(fy >> 16, 0, src.height - 1);
  int x1 = std::min(x0 + 1, src.width - 1), y1 = std::min(y0 + 1, src.height - 1);
  // Left of or above the first pixel the weight is 0, so the edge pixel is taken unmixed.
  uint32_t wx = fx < 0 ? 0 : (fx >> 8) & 0xff, wy = fy < 0 ? 0 : (fy >> 8) & 0xff;
  const uint32_t *r0 = src.Row(y0), *r1 = src.Row(y1);
  uint32_t top = Rgba::Scale(r0[x0], 255 - wx) + Rgba::Scale(r0[x1], wx);
  uint32_t bot = Rgba::Scale(r1[x0], 255 - wx) + Rgba::Scale(r1[x1], wx);
  return Rgba::Scale(top, 255 - wy) + Rgba::Scale(bot, wy);
}

// The picture resampled smoothly to w x h, mirrored left to right if asked.
PixelImage Resized(const PixelImage& src, bool mirrored, int w, int h) {
  PixelImage out(w, h);
  bool same = w == src.width && h == src.height;
  int64_t stepX = (static_cast<int64_t>(src.width) << 16) / w, stepY = (static_cast<int64_t>(src.height) << 16) / h;
  for (int y = 0; y < h; ++y) {
    uint32_t* row = out.Row(y);
    // (y + 0.5) * step - 0.5 in fixed point. Halving 4 rows to 2 gives 0.5 for row 0, midway
    // between source rows 0 and 1.
    int fy = static_cast<int>(((2 * y + 1) * stepY - 65536) / 2);
    for (int x = 0; x < w; ++x) {
      int sx = mirrored ? w - 1 - x : x;
      if (same) {
        row[x] = src.Row(y)[sx];
        continue;
      }
      int fx = static_cast<int>(((2 * sx + 1) * stepX - 65536) / 2);
      row[x] = Sample(src, fx, fy);
    }
  }
  return out;
}
