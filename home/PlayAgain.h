#pragma once
// Play again: asks first, then starts a new play-through from the first chapter.
#include "platform/Component.h"

class DialogClass;
class LocalDataControl;

class PlayAgain : public Component {
 public:
  COMPONENT(PlayAgain)
  DialogClass* Dialog = nullptr;  // the confirmation (design-time, text included)
  LocalDataControl* LocalData_Control = nullptr;

  void ShowDialog();
  void AgainTheGame();
};
