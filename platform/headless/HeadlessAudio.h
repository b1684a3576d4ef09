#pragma once
// Audio device for tests and headless runs: plays nothing, remembers what was asked.
#include <string>
#include <vector>

#include "platform/Services.h"

class HeadlessAudio : public IAudioDevice {
 public:
  void PlayMusic(const AudioClip& clip, bool loop) override;
  void StopMusic() override { music.clear(); }
  void SetMusicVolume(float v) override { musicVolume = v; }
  void PlayEffect(const AudioClip& clip, float volume) override;
  std::string music;  // clip now playing, "" when stopped
  float musicVolume = 1;
  std::vector<std::string> musicHistory;
  std::vector<std::pair<std::string, float>> effects;
};
