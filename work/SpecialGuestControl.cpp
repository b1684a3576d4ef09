/*
 * Puts the guest on the floor for a running visit: at once in Start, later from Update whenever
 * the guest is inactive.
 */
#include "work/SpecialGuestControl.h"

#include "ads/AdsManager.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "work/SpecialGuestClass.h"
#include "work/data/SpecialGuestTimer.h"

void SpecialGuestControl::Start() {
  SpecialGuest_Timer = Runtime::Current()->Find<SpecialGuestTimer>();
  if (SpecialGuest && SpecialGuest_Timer && SpecialGuest_Timer->IsSpwan) SpecialGuest->Spwan(SpecialGuest_Timer);
}

void SpecialGuestControl::Update() {
  if (!SpecialGuest || !SpecialGuest_Timer) return;
  if (SpecialGuest->gameObject()->activeSelf() || !SpecialGuest_Timer->IsSpwan) return;
  AdsManager* ads = AdsManager::instance();
  // Unlike Start, this also waits until GetVideoStatus returns true.
  if (ads && ads->GetVideoStatus()) SpecialGuest->Spwan(SpecialGuest_Timer);
}
