/*
 * Shows the dialog and scales its panel up over a short time: both SetMessage forms end in Popup,
 * which restarts the timer that Update then runs forward.
 */
#include "home/DialogClass.h"

#include "audio/AudioControl.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Text.h"

void DialogClass::SetMessage(const std::string& _Str) {
  if (Dialog_Txt) Dialog_Txt->text = _Str;
  SetMessage();
}

void DialogClass::SetMessage() {
  gameObject()->SetActive(true);
  Popup();
}

void DialogClass::Close() { gameObject()->SetActive(false); }

// The panel grows from kPopFrom to full size with the pop sound.
void DialogClass::Popup() {
  popTimer_ = 0;
  if (Panel) Panel->localScale = {kPopFrom, kPopFrom, 1};
  if (auto* audio = Runtime::Current()->Find<AudioControl>()) audio->PlayAudio("Popup", kPopVolume);
}

void DialogClass::Update() {
  if (popTimer_ >= kPopSeconds || !Panel) return;
  popTimer_ += Runtime::Current()->time.deltaTime;
  // Capped at 1 so the panel ends at full size; at 0.09 s, t is 0.5 and the scale 0.8 + 0.2 * 0.5
  // = 0.9.
  float t = popTimer_ >= kPopSeconds ? 1 : popTimer_ / kPopSeconds;
  float s = kPopFrom + (1 - kPopFrom) * t;
  Panel->localScale = {s, s, 1};
}
