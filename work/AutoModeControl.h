#pragma once
// The auto-work button's entry: starts auto work at once.
#include "platform/Component.h"

class LocalDataControl;
class AutoWorkControl;

class AutoModeControl : public Component {
 public:
  COMPONENT(AutoModeControl)
  AutoWorkControl* AutoWork_Control = nullptr;
  void Start() override;
  void ShowDialog();
  void SetAuto();

 private:
  LocalDataControl* LocalData_Control = nullptr;
};
