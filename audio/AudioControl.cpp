/*
 * Loads the clips under Audio/SE once in Awake and plays them by name on the AudioSource of the
 * same object, which must already be attached by then.
 */
#include "audio/AudioControl.h"

#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"

void AudioControl::Awake() {
  Audio_Source = gameObject()->GetComponent<AudioSource>();
  Audio_Library = Runtime::Current()->resources().LoadAllClips("Audio/SE");
}

std::shared_ptr<AudioClip> AudioControl::GetClip(const std::string& name) const {
  for (auto& c : Audio_Library)
    if (c->name == name) return c;
  return nullptr;
}

// An unknown name or a missing source plays nothing.
void AudioControl::PlayAudio(const std::string& name, float scale) {
  auto clip = GetClip(name);
  if (clip && Audio_Source) Audio_Source->PlayOneShot(clip, scale);
}

// The argument means sound on, hence the inversion.
void AudioControl::MuteSetting(bool on) {
  if (Audio_Source) Audio_Source->SetMute(!on);
}
