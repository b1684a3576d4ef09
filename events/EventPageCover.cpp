/*
 * Turns the main camera off while enabled, and that same camera on again when disabled.
 */
#include "events/EventPageCover.h"

#include "platform/Camera.h"
#include "platform/Runtime.h"

void EventPageCover::OnEnable() {
  rested_ = Runtime::Current()->mainCamera();
  if (rested_) rested_->SetEnabled(false);
}

void EventPageCover::OnDisable() {
  if (rested_) rested_->SetEnabled(true);
  rested_ = nullptr;
}
