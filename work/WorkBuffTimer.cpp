/*
 * Runs one buff at a time: SetBuff starts it, Update drains the time and zeroes Workbuff, and only
 * then does SetBuff accept another.
 */
#include "work/WorkBuffTimer.h"

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "work/TimerDisplayControl.h"

void WorkBuffTimer::Start() {
  PublicityPoint = kPublicityTaps;
  Workbuff = 0;
}

void WorkBuffTimer::Update() {
  if (Workbuff <= 0) return;
  timer -= Runtime::Current()->time.deltaTime;
  if (timer <= 0) Workbuff = 0;
}

void WorkBuffTimer::OnSceneLoaded(const std::string& scene) {
  // Back in the shop with time left: the badge comes back with that time.
  if (scene == "Work" && Workbuff > 0) SetBuffTimerDisplay();
}

void WorkBuffTimer::SetBuff(int _Index) {
  if (Workbuff != 0) {
    Log::Info("已有狀態中無法再次疊加");
    return;
  }
  Workbuff = _Index;
  timer = kBuffSeconds;
  SetBuffTimerDisplay();
}

void WorkBuffTimer::SetBuffTimerDisplay() {
  if (auto* badges = Runtime::Current()->Find<TimerDisplayControl>()) badges->setTimerDisplay(Workbuff, timer);
}

int WorkBuffTimer::LessPublicityPoint() {
  // Counts 60, 59 and so on to 1; the next tap would give 0, so it wraps to 60. A return of 60
  // therefore marks a finished round.
  PublicityPoint = PublicityPoint - 1 <= 0 ? kPublicityTaps : PublicityPoint - 1;
  return PublicityPoint;
}
