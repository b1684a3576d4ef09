#pragma once
// Dims the character pictures while the player's own character speaks.
#include <vector>

#include "platform/Component.h"

class Image;

class CharacterFade : public Component {
 public:
  COMPONENT(CharacterFade)
  std::vector<Image*> CharacterImage_Arr;

  void Fade();
  void Reset();

  static constexpr Color kDimmed{0.5f, 0.5f, 0.5f, 1};
  static constexpr Color kLit{1, 1, 1, 1};
};
