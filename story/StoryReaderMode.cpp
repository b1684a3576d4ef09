/*
 * Tells one press from another by comparing the input's press count with the counts saved at start
 * and stop.
 */
#include "story/StoryReaderMode.h"

#include "platform/GameObject.h"
#include "platform/Runtime.h"

namespace {
int Presses() { return Runtime::Current()->input.presses; }
}  // namespace

void StoryReaderMode::Start() {
  running_ = true;
  held_ = false;
  pressesAtStart_ = Presses();
  if (lit) lit->SetActive(true);
}

void StoryReaderMode::Stop() {
  running_ = false;
  held_ = false;
  if (lit) lit->SetActive(false);
}

// After a touch stops the mode at count 5, a click still at 5 is ignored; at 6 it starts.
void StoryReaderMode::Toggle() {
  if (running_)
    Stop();
  else if (stoppedByPress_ != Presses())
    Start();
}

bool StoryReaderMode::StopOnTouch() {
  if (!running_ || Presses() == pressesAtStart_) return false;
  stoppedByPress_ = Presses();
  Stop();
  return true;
}

void StoryReaderMode::HoldForChoice() {
  Stop();
  // Set after Stop, which clears it.
  held_ = true;
}

void StoryReaderMode::ResumeAfterChoice() {
  if (held_) Start();
}
