/*
 * Runs a countdown that uses the component's enabled flag as its running state. EnabledAuto locks
 * the button and switches the component on; FixedUpdate then feeds guests to PlayerControl until
 * AutoTimer runs out, when it unlocks the button and switches itself off.
 */
#include "work/AutoWorkControl.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "work/GuestClass.h"
#include "work/GuestPool.h"
#include "work/PlayerControl.h"
#include "work/TimerDisplayControl.h"

void AutoWorkControl::Awake() { SetEnabled(false); }

void AutoWorkControl::Start() { FindCollaborators(); }

void AutoWorkControl::FindCollaborators() {
  if (!Guest_Pool) Guest_Pool = Runtime::Current()->Find<GuestPool>();
  if (!Player_Control) Player_Control = Runtime::Current()->Find<PlayerControl>();
}

void AutoWorkControl::EnabledAuto() {
  FindCollaborators();  // a switched-off component may not have started yet
  if (AutoButton) AutoButton->SetInteractable(false);
  SetEnabled(true);
  // Calling again during a run restarts the full time instead of adding to it.
  AutoTimer = kAutoSeconds;
  if (TimerDisplay_Control) TimerDisplay_Control->setTimerDisplay(0, kAutoSeconds);
}

void AutoWorkControl::FixedUpdate() {
  const float step = Runtime::Current()->time.fixedDeltaTime;
  AutoTimer -= step;
  timer += step;
  if (timer >= kSearchSeconds) {
    if (Player_Control && !Player_Control->Target && Guest_Pool) {
      if (GameObject* g = Guest_Pool->GetGuestToList()) {
        Player_Control->AddGuest(g->GetComponent<GuestClass>());
        Player_Control->Timer = 0;  // no stroll while there is work
      }
    }
    // Reset even when no guest was queued, so the next try waits a full interval.
    timer = 0;
  }
  if (AutoTimer <= 0) {
    if (AutoButton) AutoButton->SetInteractable(true);
    SetEnabled(false);
  }
}
