/*
 * Sets the text before the object shows, then starts the pop; a missing text or effect is skipped.
 */
#include "widgets/DialogClass.h"

#include "platform/GameObject.h"
#include "platform/Text.h"
#include "ui/PopupEffect.h"

void DialogClass::SetMessage(const std::string& _Str) {
  if (Dialog_Txt) Dialog_Txt->text = _Str;
  SetMessage();
}

void DialogClass::SetMessage() {
  gameObject()->SetActive(true);
  if (Popup_Effect) Popup_Effect->SetPopup();
}

void DialogClass::Close() { gameObject()->SetActive(false); }
