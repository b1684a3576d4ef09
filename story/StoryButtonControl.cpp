/*
 * Sets both buttons once, in Awake, from the saved CharacherOver; without save data the story
 * button is locked and play-again is shown.
 */
#include "story/StoryButtonControl.h"

#include "core/LocalDataControl.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"

void StoryButtonControl::Awake() {
  LocalData_Control = Runtime::Current()->Find<LocalDataControl>();
  const bool open = LocalData_Control && LocalData_Control->Player_Data.CharacherOver < 2;
  if (auto* button = gameObject()->GetComponent<Button>()) button->SetInteractable(open);
  if (AgainBtn) AgainBtn->SetActive(!open);
}
