#pragma once
// How far two frames of the same size lie apart, for comparing the renderers (the parity test, and
// the browser page's "parity" question): the share of pixels where a colour channel differs by
// more than a threshold, and the mean difference over every colour channel (0..255).
#include "platform/soft/PixelImage.h"

struct PixelDifference {
  double offShare = 1, mean = 255;  // frames of different sizes are as far apart as can be
  static PixelDifference Of(const PixelImage& a, const PixelImage& b, int channelThreshold);
};
