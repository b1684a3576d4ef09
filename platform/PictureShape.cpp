/*
 * Scans a picture's alpha once, row by row, growing the visible box and striking out each 8 x 8
 * block that holds a pixel below 255. LargestSolid then finds the biggest rectangle among the
 * blocks left, and Measure turns it back into pixels.
 */
#include "platform/PictureShape.h"

#include <algorithm>
#include <vector>

namespace {
constexpr int kBlock = 8;

// The largest rectangle of solid blocks, by the running height of solid blocks above each column.
PixelBox LargestSolid(const std::vector<uint8_t>& solid, int cols, int rows) {
  std::vector<int> height(static_cast<size_t>(cols) + 1, 0);  // one sentinel column of 0
  std::vector<int> stack;
  long best = 0;
  PixelBox box;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) height[c] = solid[static_cast<size_t>(r) * cols + c] ? height[c] + 1 : 0;
    stack.clear();
    for (int c = 0; c <= cols; ++c) {
      // The stack holds columns of rising height. A column that is not higher ends the rectangles
      // of those it pops, each reaching left to just past the column below it on the stack.
      // Heights 2, 1, 2 end at the sentinel with h 1, left 0 and area 3, the best.
      while (!stack.empty() && height[stack.back()] >= height[c]) {
        const int h = height[stack.back()];
        stack.pop_back();
        const int left = stack.empty() ? 0 : stack.back() + 1;
        const long area = static_cast<long>(h) * (c - left);
        if (h > 0 && area > best) best = area, box = {left, r - h + 1, c - left, h};
      }
      stack.push_back(c);
    }
  }
  return box;
}
}  // namespace

PictureShape PictureShape::Solid(int width, int height) {
  PictureShape s;
  s.known = true;
  s.visible = s.solid = {0, 0, width, height};
  if (width <= 0 || height <= 0) s.visible = s.solid = {};
  return s;
}

PictureShape PictureShape::Measure(const uint8_t* alpha, int width, int height, int step, std::ptrdiff_t stride) {
  PictureShape s;
  s.known = true;
  if (width <= 0 || height <= 0) return s;
  const int cols = (width + kBlock - 1) / kBlock, rows = (height + kBlock - 1) / kBlock;
  std::vector<uint8_t> solid(static_cast<size_t>(cols) * rows, 1);
  int x0 = width, y0 = height, x1 = -1, y1 = -1;
  for (int y = 0; y < height; ++y) {
    const uint8_t* a = alpha + y * stride;
    uint8_t* blocks = &solid[static_cast<size_t>(y / kBlock) * cols];
    int first = -1, last = -1;
    for (int x = 0; x < width; ++x, a += step) {
      if (*a == 255) {
        if (first < 0) first = x;
        last = x;
        continue;
      }
      blocks[x / kBlock] = 0;
      if (*a) {
        if (first < 0) first = x;
        last = x;
      }
    }
    // A clear row leaves first at -1, which would pull x0 out of the picture.
    if (first < 0) continue;
    x0 = std::min(x0, first), x1 = std::max(x1, last);
    y0 = std::min(y0, y), y1 = y;
  }
  if (x1 < 0) return s;
  s.visible = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  const PixelBox b = LargestSolid(solid, cols, rows);
  if (!b.empty()) {
    const int sx = b.x * kBlock, sy = b.y * kBlock;
    // Edge blocks may be partial: width 20 makes 3 columns, whose 24 pixels are cut back to 20.
    s.solid = {sx, sy, std::min((b.x + b.w) * kBlock, width) - sx, std::min((b.y + b.h) * kBlock, height) - sy};
  }
  return s;
}
