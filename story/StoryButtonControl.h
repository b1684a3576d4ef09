#pragma once
// The home page's story button: usable until this play-through's ending has been played, after
// which the play-again button stands in its place.
#include "platform/Component.h"

class GameObject;
class LocalDataControl;

class StoryButtonControl : public Component {
 public:
  COMPONENT(StoryButtonControl)
  GameObject* AgainBtn = nullptr;  // the play-again button (design-time)
  LocalDataControl* LocalData_Control = nullptr;

  void Awake() override;
};
