/*
 * Plays music and effects through the runtime's audio backend, keeping volume and mute here and
 * sending them on when they matter.
 */
#include "platform/AudioSource.h"

#include "platform/Runtime.h"

void AudioSource::PushVolume() {
  // The backend has one music volume, so a source that is not playing must leave it alone.
  if (isMusic && playing_) Runtime::Current()->audio().SetMusicVolume(mute_ ? 0.f : volume_);
}

void AudioSource::SetVolume(float v) {
  volume_ = v < 0 ? 0 : (v > 1 ? 1 : v);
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
    // Changes made while stopped were only stored, so they are sent now.
    a.SetMusicVolume(mute_ ? 0.f : volume_);
  } else {
    PlayOneShot(clip, 1);
  }
}

void AudioSource::Stop() {
  if (isMusic && playing_) Runtime::Current()->audio().StopMusic();
  playing_ = false;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale) {
  if (!c || mute_) return;
  Runtime::Current()->audio().PlayEffect(*c, volume_ * volumeScale);
}
