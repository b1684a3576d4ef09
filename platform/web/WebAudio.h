#pragma once
// Sound in the browser through Web Audio (platform/web/page/host.js): the music streams from the
// content's address into a gain node that the music component's fades move; effects play at their
// volume. Browsers start sound only after a touch, so whatever plays before it starts silent.
#include "platform/Services.h"

class WebAudio : public IAudioDevice {
 public:
  void PlayMusic(const AudioClip& clip, bool loop) override;
  void StopMusic() override;
  void SetMusicVolume(float volume) override;
  void PlayEffect(const AudioClip& clip, float volume) override;
};
