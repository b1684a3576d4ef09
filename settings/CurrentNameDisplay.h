#pragma once
// A text that shows the player's name, refreshed every time it is shown.
#include "platform/Component.h"

class Text;
class LocalDataControl;

class CurrentNameDisplay : public Component {
 public:
  COMPONENT(CurrentNameDisplay)
  LocalDataControl* LocalData_Control = nullptr;
  Text* name_txt = nullptr;
  void OnEnable() override;
};
