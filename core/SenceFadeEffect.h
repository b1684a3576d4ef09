#pragma once
// The scene fade: a full-screen mask filled from 1 to 0 over ten frames when the scene opens, and
// from 0 to 1 before it loads SceneName.
#include <string>

#include "platform/Component.h"

class Image;

class SenceFadeEffect : public Component {
 public:
  COMPONENT(SenceFadeEffect)
  Image* Mask = nullptr;
  std::string SceneName;
  float timer = 0;
  float startValue = 1, targetValue = 0;
  bool IsFadeOut = false;
  void Awake() override;
  void Update() override;
  void FadeIn();
  void FadeOut();
  void ChangeScene();
};
