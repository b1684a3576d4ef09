#pragma once
// The dissolve's look, the same on every renderer: a fixed, smooth pattern of large soft clouds,
// and at each pixel a coverage that ramps gently from whole to gone as the dissolve passes its
// threshold there. A hard cut over a speckled pattern read as dark blotches, a rendering fault,
// over the story's pictures. Inline: it runs once a pixel.
#include <algorithm>
#include <cstdint>

inline float DissolveNoise(int x, int y) {
  auto h = [](int a, int b) {
    uint32_t n = static_cast<uint32_t>(a) * 374761393u + static_cast<uint32_t>(b) * 668265263u;
    n = (n ^ (n >> 13)) * 1274126177u;
    return ((n ^ (n >> 16)) & 0xffff) / 65535.f;
  };
  // Value noise with smooth (smoothstep) blending, two octaves: clouds of about 96 and 32 pixels.
  auto layer = [&](int cell, int salt) {
    const int cx = x / cell, cy = y / cell;
    float fx = static_cast<float>(x % cell) / static_cast<float>(cell);
    float fy = static_cast<float>(y % cell) / static_cast<float>(cell);
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    const float a = h(cx + salt, cy), b = h(cx + 1 + salt, cy), c = h(cx + salt, cy + 1), d = h(cx + 1 + salt, cy + 1);
    const float top = a + (b - a) * fx, bot = c + (d - c) * fx;
    return top + (bot - top) * fy;
  };
  const float n = layer(96, 0) * 0.7f + layer(32, 7919) * 0.3f;
  // Blended noise bunches round the middle; its measured spread, mapped back onto 0..1 evenly, so
  // the picture goes at the pace of the dissolve's amount.
  static constexpr float kFrom[] = {0, 0.187f, 0.239f, 0.284f, 0.369f, 0.462f, 0.570f, 0.664f, 0.715f, 0.783f, 1};
  static constexpr float kTo[] = {0, 0.01f, 0.05f, 0.10f, 0.25f, 0.5f, 0.75f, 0.9f, 0.95f, 0.99f, 1};
  int i = 1;
  while (i < 10 && n > kFrom[i]) ++i;
  return kTo[i - 1] + (kTo[i] - kTo[i - 1]) * (n - kFrom[i - 1]) / (kFrom[i] - kFrom[i - 1]);
}

// How much of the picture stays at a pixel, 0..1, with the dissolve at `amount` (0 whole, 1 gone).
inline float DissolveCover(int x, int y, float amount) {
  constexpr float kSoft = 0.35f;  // the width of the ramp, in noise units
  const float cut = amount * (1 + kSoft) - kSoft;
  return std::clamp((DissolveNoise(x, y) - cut) / kSoft, 0.f, 1.f);
}
