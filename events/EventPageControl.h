#pragma once
// The view/edit switch of the event page: view mode shows the saved trees, edit mode lets the
// player pick the common route's answers again for the jump back.
#include "platform/Component.h"

class CharacterEventControl;
class EventBookMarkControl;
class GameObject;
class Toggle;

class EventPageControl : public Component {
 public:
  COMPONENT(EventPageControl)
  bool Mode = false;  // false view mode, true edit mode
  EventBookMarkControl* EventBookMark_Control = nullptr;
  CharacterEventControl* CharacterEvent_Control = nullptr;
  GameObject* Mode_A_UI = nullptr;  // design-time: shown in view mode
  GameObject* Mode_B_UI = nullptr;  // design-time: shown in edit mode
  Toggle* Mode_Toggle = nullptr;    // design-time

  void Awake() override;
  void SetEventMode();
  void RsetEventMode();

 private:
  void FindCollaborators();
};
