#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/Assets.h"
#include "platform/headless/HeadlessAudio.h"

// A headless game plays for hours (the soak): what the device remembers must stay bounded while
// still holding the most recent plays, newest last, for the tests that read them.
TEST(HeadlessAudioTest, RecordsKeepTheRecentPlaysWithinABound) {
  for (size_t plays :
       {size_t{1}, HeadlessAudio::kKeep, 2 * HeadlessAudio::kKeep, 2 * HeadlessAudio::kKeep + 1, size_t{100000}}) {
    SCOPED_TRACE(plays);
    HeadlessAudio audio;
    AudioClip clip;
    for (size_t i = 0; i < plays; ++i) {
      clip.name = "clip" + std::to_string(i);
      audio.PlayMusic(clip, true);
      audio.PlayEffect(clip, static_cast<float>(i));
    }
    for (size_t kept : {audio.musicHistory.size(), audio.effects.size()}) {
      EXPECT_LE(kept, 2 * HeadlessAudio::kKeep);
      EXPECT_GE(kept, std::min(plays, HeadlessAudio::kKeep));
    }
    // The kept ones are the last, in the order played.
    const size_t first = plays - audio.effects.size();
    for (size_t k = 0; k < audio.effects.size(); ++k) {
      EXPECT_EQ(audio.effects[k],
                (std::pair<std::string, float>{"clip" + std::to_string(first + k), static_cast<float>(first + k)}));
      EXPECT_EQ(audio.musicHistory[k], "clip" + std::to_string(first + k));
    }
    EXPECT_EQ(audio.music, "clip" + std::to_string(plays - 1));
  }
}
