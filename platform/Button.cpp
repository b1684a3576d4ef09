/*
 * Passes a click on to the listeners unless the button is disabled.
 */
#include "platform/Button.h"

void Button::OnClick() {
  if (interactable_) onClick.Invoke();
}
