/*
 * Switches the event page between viewing and editing, keeping Mode, the two panels and the trees
 * in step. A change of the toggle runs SetEventMode; closing the page runs RsetEventMode, which
 * ends in view mode whatever the toggle said.
 */
#include "events/EventPageControl.h"

#include "events/CharacterEventControl.h"
#include "events/EventBookMarkControl.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Toggle.h"

namespace {
void ShowIfThere(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void EventPageControl::Awake() {
  CharacterEvent_Control = Runtime::Current()->Find<CharacterEventControl>();
  EventBookMark_Control = Runtime::Current()->Find<EventBookMarkControl>();
}

// The pages and the bookmarks wake after this component; they are looked up again when missing.
void EventPageControl::FindCollaborators() {
  if (!CharacterEvent_Control) CharacterEvent_Control = Runtime::Current()->Find<CharacterEventControl>();
  if (!EventBookMark_Control) EventBookMark_Control = Runtime::Current()->Find<EventBookMarkControl>();
}

void EventPageControl::SetEventMode() {
  FindCollaborators();
  // Set before the pages are told, since answer items read Mode to decide whether they take
  // touches. No toggle means view mode.
  Mode = Mode_Toggle && Mode_Toggle->isOn();
  if (Mode) {
    if (CharacterEvent_Control) CharacterEvent_Control->SetEditMode();
    ShowIfThere(Mode_A_UI, false);
    ShowIfThere(Mode_B_UI, true);
    return;
  }
  if (EventBookMark_Control) EventBookMark_Control->ClickBookMark(EventBookMark_Control->TempIndex);
  ShowIfThere(Mode_A_UI, true);
  ShowIfThere(Mode_B_UI, false);
  if (CharacterEvent_Control) CharacterEvent_Control->ReplayEventPage(0);
}

void EventPageControl::RsetEventMode() {
  FindCollaborators();
  Mode = false;
  // Without notifying, as the toggle's listener would run SetEventMode and replay page 0 a second
  // time.
  if (Mode_Toggle) Mode_Toggle->SetIsOnWithoutNotify(false);
  ShowIfThere(Mode_A_UI, true);
  ShowIfThere(Mode_B_UI, false);
  if (CharacterEvent_Control) CharacterEvent_Control->ReplayEventPage(0);
}
