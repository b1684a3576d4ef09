#pragma once
// Tells the player that a newer build of the game is ready (in the browser, once its service
// worker has it) and starts it on a tap, the save written first. Never during a story (the
// chapter and the all-routes story play to their end first), nor on the logo or the damaged-save
// screen; the shop, the home page and the name page show it.
#include "platform/Component.h"

class GameObject;

class UpdateReadyDisplay : public Component {
 public:
  COMPONENT(UpdateReadyDisplay)
  GameObject* Panel = nullptr;  // UpdateReady_Panel

  void Update() override;
  void Reload();
  // A top-most canvas under parent carrying the panel and this display.
  static UpdateReadyDisplay* Build(GameObject* parent);
};
