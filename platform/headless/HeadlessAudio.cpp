/*
 * Records clip names instead of playing; the history keeps names after the current music is
 * cleared.
 */
#include "platform/headless/HeadlessAudio.h"

#include "platform/Assets.h"

void HeadlessAudio::PlayMusic(const AudioClip& clip, bool) {
  music = clip.name;
  musicHistory.push_back(clip.name);
}

void HeadlessAudio::PlayEffect(const AudioClip& clip, float volume) { effects.push_back({clip.name, volume}); }
