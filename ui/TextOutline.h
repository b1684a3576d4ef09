#pragma once
// An outline around a world-space text: eight tinted copies of it, one pixel (or two on a large
// screen) to each side, kept in step with the text every frame. Every child of the text's object
// is taken for one of the copies.
#include "platform/Component.h"

class TextMesh;

class TextOutline : public Component {
 public:
  COMPONENT(TextOutline)
  float pixelSize = 1;               // outline width in screen pixels
  Color outlineColor{0, 0, 0, 1};    // its alpha follows the text's every frame
  bool resolutionDependant = false;  // double the width on large screens
  int32_t doubleResolution = 1024;   // screen width or height above which the width doubles
  TextMesh* textMesh = nullptr;

  static constexpr int kCopies = 8;
  static constexpr float kBehind = 0.001f;  // world units farther than the text, so it draws first

  void Awake() override;
  void LateUpdate() override;
  // The direction of copy i, clockwise from straight up.
  static Vector3 GetOffset(int i);
  // The outline width on a screen of this size.
  float Width(int screenWidth, int screenHeight) const;
};
