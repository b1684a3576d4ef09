#pragma once
// One-shot sound effects by clip name, on one effects source; effects may overlap.
#include <memory>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Component.h"

class AudioSource;

class AudioControl : public Component {
 public:
  COMPONENT(AudioControl)
  AudioSource* Audio_Source = nullptr;
  std::vector<std::shared_ptr<AudioClip>> Audio_Library;
  void Awake() override;
  void PlayAudio(const std::string& _str) { PlayAudio(_str, 1.f); }
  void PlayAudio(const std::string& _str, float _value);
  void MuteSetting(bool _bool);
  std::shared_ptr<AudioClip> GetClip(const std::string& _str) const;
};
