/*
 * Gathers frame time and flips the image at speed seconds; the overshoot is dropped at each flip.
 */
#include "story/FlashAnim.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Runtime.h"

void FlashAnim::Awake() { image = gameObject()->GetComponent<Image>(); }

void FlashAnim::Update() {
  timer += Runtime::Current()->time.deltaTime;
  if (timer < speed) return;
  timer = 0;
  if (image) image->SetEnabled(!image->enabled());
}
