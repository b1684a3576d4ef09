/*
 * Lets the event button take touches only while the stored preference IsEvent is 1.
 */
#include "events/EventButtonControl.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"

void EventButtonControl::Awake() {
  btn = gameObject()->GetComponent<Button>();
  if (btn) btn->SetInteractable(Runtime::Current()->prefs().GetInt("IsEvent") == 1);
}
