#pragma once
// The dissolve's threshold at a pixel of the picture: a fixed pattern, so a dissolve eats the
// picture in soft speckled blobs, the same on every renderer. Inline: it runs once a pixel.
#include <cstdint>

inline float DissolveNoise(int x, int y) {
  auto h = [](int a, int b) {
    uint32_t n = static_cast<uint32_t>(a) * 374761393u + static_cast<uint32_t>(b) * 668265263u;
    n = (n ^ (n >> 13)) * 1274126177u;
    return ((n ^ (n >> 16)) & 0xffff) / 65535.f;
  };
  int cx = x / 16, cy = y / 16;
  float fx = (x % 16) / 16.f, fy = (y % 16) / 16.f;
  float a = h(cx, cy), b = h(cx + 1, cy), c = h(cx, cy + 1), d = h(cx + 1, cy + 1);
  float top = a + (b - a) * fx, bot = c + (d - c) * fx;
  float coarse = top + (bot - top) * fy;
  return coarse * 0.8f + h(x, y) * 0.2f;
}
