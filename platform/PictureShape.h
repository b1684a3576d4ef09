#pragma once
// Where a picture puts its pixels, measured once from its alpha when it is decoded: the box around
// every pixel that is not fully see-through (drawing only that box skips the clear margins) and a
// large box inside which every pixel is fully opaque (whatever lies wholly under it when it is drawn
// cannot show, so it need not be drawn).
#include <cstddef>
#include <cstdint>

struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  bool operator==(const PixelBox&) const = default;
};

struct PictureShape {
  bool known = false;
  PixelBox visible;  // empty when every pixel is clear
  PixelBox solid;    // empty when no pixel block is fully opaque
  // Every pixel of a width x height picture fully opaque.
  bool Opaque(int width, int height) const { return known && solid == PixelBox{0, 0, width, height}; }

  // From the alpha bytes: alpha points at the first pixel's, step bytes lead from one pixel's to the
  // next, stride bytes from one row's to the next. The solid box is measured in blocks of 8 x 8
  // pixels (the largest rectangle of blocks that are wholly opaque), so it may fall a few pixels
  // short of the exact one.
  static PictureShape Measure(const uint8_t* alpha, int width, int height, int step, std::ptrdiff_t stride);
  // A picture without an alpha channel.
  static PictureShape Solid(int width, int height);
};
