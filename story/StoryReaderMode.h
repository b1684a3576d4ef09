#pragma once
// The on/off state of a reader mode (fast-forward, auto) that any touch switches off. The touch
// that switches it off may end on the mode's own button: that click must not switch it on again.
class GameObject;

class StoryReaderMode {
 public:
  GameObject* lit = nullptr;  // shown while the mode runs
  bool running() const { return running_; }
  void Start();
  void Stop();
  // The click of the mode's own button: on when off, off when on.
  void Toggle();
  // Stops the mode when a press has landed anywhere since it started; true when it stopped.
  bool StopOnTouch();
  // Stops at a choice, remembering that it ran: ResumeAfterChoice starts it again after the pick
  // (when the player wants the modes to go on past choices). Any other stop forgets it.
  void HoldForChoice();
  void ResumeAfterChoice();

 private:
  bool running_ = false;
  int pressesAtStart_ = 0;
  int stoppedByPress_ = -1;  // the press count when a touch last stopped it
  bool held_ = false;        // stopped by a choice it reached
};
