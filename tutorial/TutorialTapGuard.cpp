#include "tutorial/TutorialTapGuard.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"

Button* TutorialTapGuard::Own() { return gameObject()->GetComponent<Button>(); }

void TutorialTapGuard::Arm() {
  Button* b = Own();
  if (!b) return;
  armed_ = true;
  elapsed_ = 0;
  b->SetInteractable(false);
}

void TutorialTapGuard::Want(bool usable) {
  wanted_ = usable;
  if (Button* b = Own(); b && !armed_) b->SetInteractable(usable);
}

void TutorialTapGuard::Update() {
  if (!armed_) return;
  elapsed_ += Runtime::Current()->time.deltaTime;
  Button* b = Own();
  if (!b) {
    armed_ = false;
    return;
  }
  // A press still held now began before the card or inside the pause: its release must not click.
  if (elapsed_ < kDelay || b->held()) return;
  armed_ = false;
  b->SetInteractable(wanted_);
}

void TutorialTapGuard::OnDisable() {
  if (!armed_) return;
  armed_ = false;
  if (Button* b = Own()) b->SetInteractable(wanted_);
}
