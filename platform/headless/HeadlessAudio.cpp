/*
 * Both play calls append to their own record through one trimming helper; PlayMusic also sets the
 * current clip's name.
 */
#include "platform/headless/HeadlessAudio.h"

#include "platform/Assets.h"

namespace {
template <class T>
void Remember(std::vector<T>& record, T play) {
  // At 2000 entries the oldest 1000 go, so the push leaves 1001.
  if (record.size() >= 2 * HeadlessAudio::kKeep)
    record.erase(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(HeadlessAudio::kKeep));
  record.push_back(std::move(play));
}
}  // namespace

void HeadlessAudio::PlayMusic(const AudioClip& clip, bool) {
  music = clip.name;
  Remember(musicHistory, clip.name);
}

void HeadlessAudio::PlayEffect(const AudioClip& clip, float volume) { Remember(effects, {clip.name, volume}); }
