#pragma once
// Brings the special guest onto the shop floor while a visit runs.
#include "platform/Component.h"

class SpecialGuestClass;
class SpecialGuestTimer;

class SpecialGuestControl : public Component {
 public:
  COMPONENT(SpecialGuestControl)
  SpecialGuestClass* SpecialGuest = nullptr;
  void Start() override;
  void Update() override;

 private:
  SpecialGuestTimer* SpecialGuest_Timer = nullptr;
};
