/*
 * Copies the player's name from the save into a text on each enable, doing nothing when either is
 * missing.
 */
#include "settings/CurrentNameDisplay.h"

#include "core/LocalDataControl.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Text.h"

void CurrentNameDisplay::OnEnable() {
  LocalData_Control = Runtime::Current()->Find<LocalDataControl>();
  // A text assigned beforehand wins over the object's own.
  if (!name_txt) name_txt = gameObject()->GetComponent<Text>();
  if (!LocalData_Control || !name_txt) return;
  if (name_txt->text != LocalData_Control->Player_Data.Name) name_txt->text = LocalData_Control->Player_Data.Name;
}
