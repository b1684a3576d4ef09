#pragma once
// Draws a sprite in the world at its object's position (pivot: centre of the bottom edge),
// 128 pixels per world unit, sorted by sortingOrder then by z (larger z is farther).
#include <memory>

#include "platform/Assets.h"
#include "platform/Component.h"

class SpriteRenderer : public Component {
 public:
  COMPONENT(SpriteRenderer)
  std::shared_ptr<Sprite> sprite;
  Color color{};
  int sortingOrder = 0;
  bool flipX = false;
  static constexpr float kPixelsPerUnit = 128.f;
};
