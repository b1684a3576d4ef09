#pragma once
// Audio through SDL_mixer: music on the music channel, effects on mixing channels.
#include "platform/Services.h"

class SdlAudio : public IAudioDevice {
 public:
  SdlAudio();
  ~SdlAudio() override;
  bool ok() const { return ok_; }
  void PlayMusic(const AudioClip& clip, bool loop) override;
  void StopMusic() override;
  void SetMusicVolume(float volume) override;
  void PlayEffect(const AudioClip& clip, float volume) override;

 private:
  bool ok_ = false;
};
