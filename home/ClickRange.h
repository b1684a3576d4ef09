#pragma once
// The touchable floor of the home page: a touch sends the girl running there.
#include "platform/Component.h"

class MainGirlClass;

class ClickRange : public Component {
 public:
  COMPONENT(ClickRange)
  MainGirlClass* MainGirl_Class = nullptr;
  void OnPointerDown(Vector2 screen) override;
};
