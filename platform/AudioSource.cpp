/*
 * Combines volume, gain and mute into one heard level. A playing music source pushes each change
 * to the music channel, while an effect takes its level once, as it starts.
 */
#include "platform/AudioSource.h"

#include "platform/Runtime.h"

void AudioSource::PushVolume() {
  if (isMusic && playing_) Runtime::Current()->audio().SetMusicVolume(Heard());
}

void AudioSource::SetVolume(float v) {
  volume_ = v < 0 ? 0 : (v > 1 ? 1 : v);
  PushVolume();
}

void AudioSource::SetGain(float g) {
  gain_ = g < 0 ? 0 : (g > 1 ? 1 : g);
  PushVolume();
}

void AudioSource::SetMute(bool m) {
  mute_ = m;
  PushVolume();
}

void AudioSource::Play() {
  if (!clip) return;
  if (isMusic) {
    playing_ = true;
    auto& a = Runtime::Current()->audio();
    a.PlayMusic(*clip, loop);
    // Setters push nothing while stopped, so the current level must be sent here.
    a.SetMusicVolume(Heard());
  } else {
    PlayOneShot(clip, 1);
  }
}

void AudioSource::Stop() {
  if (isMusic && playing_) Runtime::Current()->audio().StopMusic();
  playing_ = false;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale) {
  if (!c || mute_ || gain_ <= 0) return;
  Runtime::Current()->audio().PlayEffect(*c, volume_ * gain_ * volumeScale);
}
