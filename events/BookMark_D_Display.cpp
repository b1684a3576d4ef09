/*
 * Each time the object is enabled, the label is chosen again from the IsOpen flag at index 4 of
 * the character records, and it stays "?" when no save component is found.
 */
#include "events/BookMark_D_Display.h"

#include "core/LocalDataControl.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Text.h"

void BookMark_D_Display::OnEnable() {
  if (!Name_txt) Name_txt = gameObject()->GetComponent<Text>();
  if (!Name_txt) return;
  auto* save = Runtime::Current()->Find<LocalDataControl>();
  const bool open = save && save->LocalGameCharacterData_Arr[4].IsOpen;
  Name_txt->text = open ? "翊" : "?";
}
