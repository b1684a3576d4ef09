#pragma once
// What changed between two frames' draw lists, for a renderer that keeps its last frame: most pages
// show the same picture frame after frame (the home page, a dialog waiting for a tap), or change in
// one small part of it (the home girl walking). Such a renderer draws nothing for the same list
// again, and for a list whose pictures and colours moved or changed within a small part of the
// screen only that part, over its kept frame. Anything else (another number of items, a changed
// text or mask, another background) is drawn whole.
#include <optional>
#include <vector>

#include "platform/DrawList.h"

struct DrawnFrame {
  Color background;
  std::vector<DrawItem> items;
  static DrawnFrame Of(const DrawList& list) { return {list.background, list.items}; }
  bool operator==(const DrawnFrame&) const = default;
};

// The part of a width x height canvas (canvas units) where the pixels of to may differ from those
// of from, when it is small enough to be worth drawing alone; none when the whole must be drawn.
// Pictures are taken as drawn whole: a change of what later items hide changes no pixel.
std::optional<Rect> ChangedPart(const DrawnFrame& from, const DrawnFrame& to, int width, int height);
