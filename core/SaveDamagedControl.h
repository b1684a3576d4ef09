#pragma once
// The choice offered when the save could not be read at start-up: a new game (the damaged save
// stays in its copy) or quitting.
#include <string>

#include "platform/Component.h"

class Button;
class Text;

class SaveDamagedControl : public Component {
 public:
  COMPONENT(SaveDamagedControl)
  Button* NewGame_Btn = nullptr;
  Text* Message_Txt = nullptr;

  // Where the damaged save was copied; "" when the copy failed (a new game would then overwrite the
  // only copy, so it is not offered).
  static std::string& CopyPath();
  static std::string MessageFor(const std::string& copy);

  void Start() override;
  void NewGame();
  void QuitGame();
};
