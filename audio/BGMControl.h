#pragma once
// The background music: one music source, changed by fading the old clip out and the new one in.
// Updates run only while a change is under way.
#include <memory>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Component.h"

class AudioSource;

class BGMControl : public Component {
 public:
  COMPONENT(BGMControl)
  AudioSource* Audio_Source = nullptr;
  std::vector<std::shared_ptr<AudioClip>> BGM_Library;
  std::shared_ptr<AudioClip> TempClip;
  int Status = 0;  // 0 idle, 1 fading out, 2 fading in

  void Awake() override;
  void Update() override;
  void SetBGM(const std::string& _str);
  void ResetBGM();
  std::shared_ptr<AudioClip> GetClip(const std::string& _str) const;
  void MuteSetting(bool _bool);
  // The clip the music is playing or fading to ("" for none): what a rollback compares with.
  std::string WantedMusic() const;
  static constexpr float kFadeSpeed = 1.75f;  // volume per second
};
