#pragma once
// The event page hides the whole home scene while it is open: the world camera rests meanwhile,
// so the floor and the heroine under the page cost no drawing.
#include "platform/Component.h"

class Camera;

class EventPageCover : public Component {
 public:
  COMPONENT(EventPageCover)
  void OnEnable() override;
  void OnDisable() override;

 private:
  Camera* rested_ = nullptr;
};
