#pragma once
// Audio device for tests and headless runs: plays nothing, remembers what was asked. Only the
// recent plays are kept, so a headless game that runs for hours keeps a bounded record.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/Services.h"

class HeadlessAudio : public IAudioDevice {
 public:
  // Each record holds at least the last kKeep plays and never more than twice that: past it the
  // oldest kKeep go at once, so remembering stays cheap per play.
  static constexpr size_t kKeep = 1000;
  void PlayMusic(const AudioClip& clip, bool loop) override;
  void StopMusic() override { music.clear(); }
  void SetMusicVolume(float v) override { musicVolume = v; }
  void PlayEffect(const AudioClip& clip, float volume) override;
  std::string music;  // clip now playing, "" when stopped
  float musicVolume = 1;
  std::vector<std::string> musicHistory;  // oldest first
  std::vector<std::pair<std::string, float>> effects;
};
