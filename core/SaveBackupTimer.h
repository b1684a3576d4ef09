#pragma once
// On the persistent object: a backup of the save after every ten minutes of play, so a save that
// goes wrong later (a bad import, a mistaken restore, a damaged disk) costs at most that much.
#include "platform/Component.h"

class SaveBackupTimer : public Component {
 public:
  COMPONENT(SaveBackupTimer)
  static constexpr float kPlaySeconds = 600;
  float PlaySeconds = 0;  // played since the last backup of this run
  void Update() override;
};
