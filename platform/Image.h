#pragma once
// A UI picture: sprite (or a plain colour when none), colour tint, fill amount with origin, and one
// float material parameter ("_Amount": a dissolve from 0, whole, to 1, gone).
#include <map>
#include <memory>
#include <string>

#include "platform/Assets.h"
#include "platform/RectTransform.h"
#include "platform/UIElement.h"

class Image : public UIElement {
 public:
  COMPONENT(Image)
  Image() { raycastTarget = true; }
  enum class FillMethod { None, Horizontal, Vertical };
  std::shared_ptr<Sprite> sprite;
  Color color{};
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;
  int fillOrigin = 0;  // 0 left/bottom, 1 right/top
  bool preserveAspect = false;
  std::map<std::string, float> material;
  void SetFloat(const std::string& name, float v) { material[name] = v; }
  // Sizes the rectangle to the picture's own pixels (a design pixel per picture pixel), keeping its
  // centre: full-screen pictures drawn with margin for taller or wider screens overhang a 720 x 1280
  // screen evenly on every side.
  void SetNativeSize() {
    if (sprite && rect()) rect()->size = {static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
  }
  float GetFloat(const std::string& name) const {
    auto it = material.find(name);
    return it == material.end() ? 0.f : it->second;
  }
};
