/*
 * Takes the largest of the three colour differences to judge a pixel and adds all three to the
 * mean; alpha is ignored. Empty frames, like unequal sizes, keep the defaults.
 */
#include "platform/soft/PixelDifference.h"

#include <algorithm>
#include <cstdlib>

PixelDifference PixelDifference::Of(const PixelImage& a, const PixelImage& b, int channelThreshold) {
  PixelDifference d;
  if (a.width != b.width || a.height != b.height || a.pixels.empty()) return d;
  size_t off = 0;
  double sum = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    int worst = 0;
    for (int shift : {0, 8, 16}) {
      const int diff =
          std::abs(static_cast<int>((a.pixels[i] >> shift) & 0xff) - static_cast<int>((b.pixels[i] >> shift) & 0xff));
      worst = std::max(worst, diff);
      sum += diff;
    }
    // Differences of 3, 10 and 0 at a threshold of 10 leave the pixel uncounted but add 13 to sum.
    off += worst > channelThreshold;
  }
  d.offShare = static_cast<double>(off) / static_cast<double>(a.pixels.size());
  d.mean = sum / (3.0 * static_cast<double>(a.pixels.size()));
  return d;
}
