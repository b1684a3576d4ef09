#pragma once
// Tells the player, over every scene, that progress is not being saved and why, for as long as
// the store cannot save; it goes away by itself once a save gets through again.
#include <string>

#include "platform/Component.h"

class GameObject;
class Text;

class SaveStatusDisplay : public Component {
 public:
  COMPONENT(SaveStatusDisplay)
  GameObject* Banner = nullptr;  // hidden while saving works
  Text* Message = nullptr;

  void Update() override;
  // A top-most canvas under parent carrying the banner and this display.
  static SaveStatusDisplay* Build(GameObject* parent);
  static std::string MessageFor(const std::string& problem);

 private:
  std::string shown_;
};
