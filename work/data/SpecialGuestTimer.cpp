/*
 * Counts one Timer down and switches between waiting and a running visit: at zero a visit ends, or
 * a new one starts if a video is ready, and otherwise a full wait begins again.
 */
#include "work/data/SpecialGuestTimer.h"

#include "ads/AdsManager.h"
#include "audio/BGMControl.h"
#include "platform/Runtime.h"

void SpecialGuestTimer::Start() {
  IsStop = false;
  Timer = WaitTime;
  BGM_Control = Runtime::Current()->Find<BGMControl>();
}

void SpecialGuestTimer::Update() {
  // A stop freezes Timer, so a visit with 6 seconds left resumes with 6.
  if (IsStop) return;
  Timer -= Runtime::Current()->time.deltaTime;
  if (Timer > 0) return;
  if (IsSpwan) {
    IsSpwan = false;
    Timer = WaitTime;
    if (BGM_Control) BGM_Control->ResetBGM();
    return;
  }
  AdsManager* ads = AdsManager::instance();
  if (ads && ads->GetVideoStatus()) {
    IsSpwan = true;
    Timer = kVisitSeconds;
    if (BGM_Control) BGM_Control->SetBGM("BGM_11");
    return;
  }
  Timer = WaitTime;
}

void SpecialGuestTimer::OnSceneLoaded(const std::string& scene) {
  if (scene != "Main" && scene != "Work") {
    IsStop = true;
    return;
  }
  IsStop = false;
  if (IsSpwan && BGM_Control) BGM_Control->SetBGM("BGM_11");
}
