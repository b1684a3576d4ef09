#pragma once
// The messages at the end of a play-through: congratulations, what the first ending opened, and the
// all-routes message that leads into the all-routes story.
#include "platform/Component.h"

class DialogClass;
class LocalDataControl;

class SystemDialogControl : public Component {
 public:
  COMPONENT(SystemDialogControl)
  DialogClass* Dialog = nullptr;
  LocalDataControl* LocalData_Control = nullptr;

  void FirstOneOverMessage();
  void AllOverMessage();
  void SetMessageA();
  void SetMessageB();
  void SetAllOverMessage();
  void HideDialog();

 private:
  // Shows a message whose confirm button leads to next (its earlier code actions removed).
  void Show(const char* message, void (SystemDialogControl::*next)());
};
