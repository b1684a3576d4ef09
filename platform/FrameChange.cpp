/*
 * Pairs the items of two draw lists by position and gathers one rectangle around those that
 * differ, giving up at the first pair it cannot place.
 */
#include "platform/FrameChange.h"

#include <algorithm>

namespace {
// Past this share of the canvas, a part drawn alone saves too little to be worth its bookkeeping.
constexpr float kLargestPart = 0.4f;

// Both items must hold the same kind, or std::get on b throws; ChangedPart compares index() first.
bool SameButHidden(DrawItem a, DrawItem b) {
  if (auto* s = std::get_if<SpriteDraw>(&a)) s->hidden = {}, std::get<SpriteDraw>(b).hidden = {};
  if (auto* i = std::get_if<ImageDraw>(&a)) i->hidden = {}, std::get<ImageDraw>(b).hidden = {};
  return a == b;
}

Rect Union(const Rect& a, const Rect& b) {
  if (a.w <= 0 || a.h <= 0) return b;
  if (b.w <= 0 || b.h <= 0) return a;
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}
}  // namespace

std::optional<Rect> ChangedPart(const DrawnFrame& from, const DrawnFrame& to, int width, int height) {
  const std::vector<DrawItem>& was = from.items;
  const std::vector<DrawItem>& now = to.items;
  if (width <= 0 || height <= 0 || to.background != from.background || now.size() != was.size()) return std::nullopt;
  const float fw = static_cast<float>(width), fh = static_cast<float>(height);
  Rect part;
  for (size_t i = 0; i < was.size(); ++i) {
    if (was[i].index() != now[i].index()) return std::nullopt;
    if (SameButHidden(was[i], now[i])) continue;
    // The old place counts too: what the item uncovered there must be repainted.
    const std::optional<Rect> before = DrawList::Reach(was[i], fw, fh), after = DrawList::Reach(now[i], fw, fh);
    if (!before || !after) return std::nullopt;  // a text or a mask changed
    part = Union(part, Union(*before, *after));
  }
  // On a 720 x 1280 canvas the limit is 368640: a 720 x 500 part passes, 720 x 520 does not.
  if (part.w * part.h > kLargestPart * fw * fh) return std::nullopt;
  return part;
}
