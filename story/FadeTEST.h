#pragma once
// Tuning aid for the dissolve: holds an image's "_Amount" at Value every frame. Not used in play.
#include "platform/Component.h"

class Image;

class FadeTEST : public Component {
 public:
  COMPONENT(FadeTEST)
  Image* test_image = nullptr;
  float Value = 0;

  void Update() override;
};
