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
  // How far the pivot (the bottom edge) lies below the picture's centre, in world units: an object
  // that far below a point centres its picture there, whatever margin the picture is drawn with.
  static float PivotBelowCentre(const Sprite* s, float fallbackPixels) {
    return (s && s->height > 0 ? static_cast<float>(s->height) : fallbackPixels) / 2 / kPixelsPerUnit;
  }
};
