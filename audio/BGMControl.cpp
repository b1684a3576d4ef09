/*
 * Changes the music in two steps run by Update: the volume falls and the clip is swapped when
 * nearly silent, then the volume rises again. SetBGM stores the next clip and enables the
 * component; Update disables it once the new clip is up.
 */
#include "audio/BGMControl.h"

#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"

void BGMControl::Awake() {
  Audio_Source = gameObject()->GetComponent<AudioSource>();
  BGM_Library = Runtime::Current()->resources().LoadAllClips("Audio/BGM");
  SetEnabled(false);  // no updates until a change of music is asked for
}

std::shared_ptr<AudioClip> BGMControl::GetClip(const std::string& name) const {
  for (auto& c : BGM_Library)
    if (c->name == name) return c;
  return nullptr;
}

// A call during a fade starts a new fade-out from the present volume. A name not in the library
// leaves TempClip null.
void BGMControl::SetBGM(const std::string& name) {
  Status = 1;
  TempClip = GetClip(name);
  SetEnabled(true);
}

void BGMControl::ResetBGM() {
  const std::string& scene = Runtime::Current()->sceneName();
  if (scene == "Work")
    SetBGM("BGM_05");
  else if (scene == "Main")
    SetBGM("BGM_02");
}

// During either fade the answer is the new clip, even while the old one still sounds.
std::string BGMControl::WantedMusic() const {
  const AudioClip* c = Status != 0 ? TempClip.get() : (Audio_Source ? Audio_Source->clip.get() : nullptr);
  return c ? c->name : "";
}

// Here on means audible, so true clears the mute.
void BGMControl::MuteSetting(bool on) {
  if (Audio_Source) Audio_Source->SetMute(!on);
}

void BGMControl::Update() {
  if (!Audio_Source) return;
  float dt = Runtime::Current()->time.deltaTime;
  if (Status == 1) {
    Audio_Source->SetVolume(Audio_Source->volume() - kFadeSpeed * dt);
    if (Audio_Source->volume() < 0.01f) {
      Audio_Source->Stop();
      Audio_Source->clip = TempClip;
      Audio_Source->Play();
      Status = 2;
    }
  } else if (Status == 2) {
    Audio_Source->SetVolume(Audio_Source->volume() + kFadeSpeed * dt);
    if (Audio_Source->volume() > 0.99f) {
      Status = 0;
      SetEnabled(false);
    }
  }
}
