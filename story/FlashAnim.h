#pragma once
// Blinks its image: shown for speed seconds, hidden for speed seconds.
#include "platform/Component.h"

class Image;

class FlashAnim : public Component {
 public:
  COMPONENT(FlashAnim)
  Image* image = nullptr;
  float speed = 0.5f;
  float timer = 0;

  void Awake() override;
  void Update() override;
};
