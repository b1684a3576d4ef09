#pragma once
// The system's back (a phone's back gesture or button, the browser's history back) as a player
// expects it on the screen in front of them, never leaving the game by surprise: a dialog with a
// cancel button cancels (`SelectB`); an open page closes (the story's backlog, a picture, the
// gallery and its detail page, the settings, the event page, the item page); in the shop it does
// what `Home_Button` does; on the home page it asks before leaving (`LeaveGame_Dialog`). The
// system messages (one-button dialogs), the tutorial's cards, the start and the damaged-save
// screen ignore it. The host sets InputState::back; this component, on the persistent object,
// takes it in its next update.
#include "platform/Component.h"

class Runtime;

class BackGesture : public Component {
 public:
  COMPONENT(BackGesture)
  void Update() override;
  // Does what a back means now; false when it is ignored here.
  static bool Back(Runtime& rt);
};
