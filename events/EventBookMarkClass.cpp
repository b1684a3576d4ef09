/*
 * Draws one bookmark's state as a colour; SetStatus binds the image and button itself, so it also
 * works before Awake has run.
 */
#include "events/EventBookMarkClass.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"

void EventBookMarkClass::Awake() { Bind(); }

void EventBookMarkClass::Bind() {
  Img = gameObject()->GetComponent<Image>();
  btn = gameObject()->GetComponent<Button>();
}

void EventBookMarkClass::SetStatus(int _Data, Color _color) {
  Bind();
  Status = _Data;
  if (Img) Img->color = _color;
  if (_Data == 2 && btn) btn->SetInteractable(false);
}
