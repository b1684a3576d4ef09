// The pop-in: the scale frame by frame at 60 frames per second, the swings it goes through, where
// it comes to rest, and the sound of each pop.
#include <gtest/gtest.h>

#include <vector>

#include "audio/AudioControl.h"
#include "platform/AudioSource.h"
#include "tests/support/TestWorld.h"
#include "ui/PopupEffect.h"

namespace {
struct PopWorld : TestWorld {
  PopWorld() {
    GameObject* se = rt->CreateObject("SE");
    se->AddComponent<AudioSource>()->isMusic = false;
    se->AddComponent<AudioControl>();
    GameObject* panel = rt->CreateObject("Panel");
    panel->SetActive(false);
    pop = panel->AddComponent<PopupEffect>();
  }
  float Scale() const { return pop->gameObject()->localScale.x; }
  PopupEffect* pop = nullptr;
};
constexpr float kSecond = 1 - 0.25f / 1.65f;  // where the second swing goes: 0.848
}  // namespace

TEST(PopupEffect, ScaleFrameByFrame) {
  PopWorld w;
  w.pop->SetPopup();
  EXPECT_EQ(w.Scale(), 0);
  // Frame n of the first swing is n(n+1)/150 of the way to 1.25, so it ends on frame 12; frame 13
  // is 13 x 0.8 / 60 of the way back towards 0.848.
  const struct {
    int frame;
    float scale;
  } table[] = {{1, 1.25f * 2 / 150},
               {6, 1.25f * 42 / 150},
               {11, 1.25f * 132 / 150},
               {12, 1.25f},
               {13, 1.25f + (kSecond - 1.25f) * 13 * 0.8f / 60}};
  int frame = 0;
  for (const auto& row : table) {
    for (; frame < row.frame; ++frame) w.Frame();
    EXPECT_NEAR(w.Scale(), row.scale, 1e-4f) << "frame " << row.frame;
  }
}

TEST(PopupEffect, SwingsShrinkAndRestAtExactlyOne) {
  PopWorld w;
  w.pop->SetPopup(false);
  // Each swing ends where the next one starts from.
  std::vector<float> ends{w.pop->TempValue};
  int frames = 0;
  for (; frames < 60 && w.pop->enabled(); ++frames) {
    w.Frame();
    if (w.pop->TempValue != ends.back()) ends.push_back(w.pop->TempValue);
  }
  EXPECT_FALSE(w.pop->enabled()) << "comes to rest within a second";
  EXPECT_LE(frames, 30) << "about half a second at 60 frames per second";
  const std::vector<float> expected{0, 1.25f, 0.848f, 1.092f, 0.944f};
  ASSERT_EQ(ends.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(ends[i], expected[i], 1e-3f) << "swing " << i;
  EXPECT_EQ(w.Scale(), 1.f) << "the last small swing is not played: the scale snaps to 1";
}

TEST(PopupEffect, SecondPopRestartsFromNothingWithTheSoundAgain) {
  PopWorld w;
  w.pop->SetPopup();
  w.Frames(8);
  w.pop->SetPopup();
  EXPECT_EQ(w.Scale(), 0);
  EXPECT_TRUE(w.pop->enabled());
  w.pop->SetPopup(false);
  EXPECT_EQ(w.audio.effects, (std::vector<std::pair<std::string, float>>{{"Popup", 2.f}, {"Popup", 2.f}}))
      << "the silent form plays nothing";
}
