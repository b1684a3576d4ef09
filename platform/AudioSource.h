#pragma once
// A music or effects source. A music source plays one clip (looping); an effects source plays
// clips once, each with a volume scale.
#include <memory>

#include "platform/Assets.h"
#include "platform/Component.h"

class AudioSource : public Component {
 public:
  COMPONENT(AudioSource)
  std::shared_ptr<AudioClip> clip;
  bool loop = true;
  void SetVolume(float v);
  float volume() const { return volume_; }
  void SetMute(bool m);
  // The player's volume, applied after the source's own volume: fades move volume() from 0 to 1
  // whatever the gain, and the device hears volume() x gain.
  void SetGain(float g);
  float gain() const { return gain_; }
  bool mute() const { return mute_; }
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  void PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale = 1);
  // The effects source must not touch the music channel.
  bool isMusic = true;

 private:
  void PushVolume();
  float Heard() const { return mute_ ? 0.f : volume_ * gain_; }
  float volume_ = 1;
  float gain_ = 1;
  bool mute_ = false;
  bool playing_ = false;
};
