// Stage effects on their own objects: shakes, the background cross-fade, the blinking marker.
#include <gtest/gtest.h>

#include "platform/Image.h"
#include "story/FlashAnim.h"
#include "story/Shake.h"
#include "story/StoryChangeBackGroundEffect.h"
#include "story/StoryShakeControl.h"
#include "tests/support/TestWorld.h"

namespace {
// Two shakes under one parent, with the control on the parent. The control works on the shakes
// below its own object, in the order they were added.
struct ShakeRig {
  TestWorld w;
  Shake* first = nullptr;
  Shake* second = nullptr;
  StoryShakeControl* control = nullptr;
  ShakeRig() {
    GameObject* root = w.rt->CreateObject("Shakes");
    GameObject* a = root->AddChild("First");
    // A rest position away from zero shows whether a shake returns to where it began or merely to
    // the origin.
    a->localPosition = {5, 1, 0};
    first = a->AddComponent<Shake>();
    second = root->AddChild("Second")->AddComponent<Shake>();
    control = root->AddComponent<StoryShakeControl>();
    control->Power = 10;
  }
};

TEST(StoryEffectsShake, ActionCodesPickTheTarget) {
  struct Case {
    int code;
    bool first;
  };
  // Code 0 picks the second shake; 1 and even a negative code pick the first. The other one must
  // stay still.
  for (Case c : {Case{0, false}, Case{1, true}, Case{-5, true}}) {
    ShakeRig r;
    r.control->StoryShake(c.code);
    EXPECT_EQ(r.first->shakeSwitch, c.first) << c.code;
    EXPECT_EQ(r.second->shakeSwitch, !c.first) << c.code;
  }
}

TEST(StoryEffectsShake, JoltsInsideItsRangeAndComesBackToRest) {
  ShakeRig r;
  r.first->ShakePlay(10);
  int frames = 0;
  while (r.first->shakeSwitch && frames < 100) {
    // Read before the frame, because the frame itself weakens the shake and the jolt is bounded by
    // the strength it started with.
    const float strength = r.first->shake;
    r.w.Frame();
    ++frames;
    const float x = r.first->gameObject()->localPosition.x;
    // The final frame is left out: it has already put x back to 5, far outside the small range
    // left by then. While shaking, x swings around 0 and not around 5, from -10 to 5 at strength
    // 10.
    if (r.first->shakeSwitch) {
      EXPECT_GE(x, -strength);
      EXPECT_LE(x, 0.5f * strength);
    }
  }
  // After 26 frames the strength is about 0.264, still above the limit; after 27 it is about
  // 0.230, which ends the shake.
  EXPECT_EQ(frames, 27);  // the first n with 10 / 1.15^n below 0.25
  EXPECT_EQ(r.first->gameObject()->localPosition, (Vector3{5, 1, 0}));
}

TEST(StoryEffectsShake, WeakShakeMovesOneFrame) {
  ShakeRig r;
  // The strength is below the 0.25 limit from the start, yet it takes a frame to switch the shake
  // off and restore the position.
  r.first->ShakePlay(0.2f);
  r.w.Frame();
  EXPECT_FALSE(r.first->shakeSwitch);
  EXPECT_EQ(r.first->gameObject()->localPosition, (Vector3{5, 1, 0}));
}

TEST(StoryEffectsShake, TooFewTargetsIsLogged) {
  TestWorld w;
  GameObject* root = w.rt->CreateObject("Shakes");
  root->AddChild("Only")->AddComponent<Shake>();
  // Code 0 asks for the second target and there is only one, so the call must log and return
  // instead of reaching past the targets.
  root->AddComponent<StoryShakeControl>()->StoryShake(0);
  EXPECT_TRUE(Log::Contains("震動目標不足"));
}

struct FadeRig {
  TestWorld w;
  Image* overlay = nullptr;
  StoryChangeBackGroundEffect* fade = nullptr;
  // Empty sprites are enough, as the tests only compare which one the overlay holds.
  std::shared_ptr<Sprite> day = std::make_shared<Sprite>(), night = std::make_shared<Sprite>();
  FadeRig() {
    GameObject* o = w.rt->CreateObject("Fade");
    overlay = o->AddComponent<Image>();
    fade = o->AddComponent<StoryChangeBackGroundEffect>();
  }
};

TEST(StoryEffectsCrossFade, RunsHalfASecondAndRestartsFromZero) {
  FadeRig r;
  EXPECT_FALSE(r.fade->running());
  r.fade->EffectChangeBg(r.day);
  // At 60 frames a second this is half of the half-second fade, so the amount is near 0.5.
  r.w.Frames(15);  // 0.25 s
  EXPECT_NEAR(r.overlay->GetFloat("_Amount"), 0.5f, 0.01f);
  r.fade->EffectChangeBg(r.night);
  EXPECT_EQ(r.overlay->sprite, r.night);
  // The restart takes effect in the call itself, before another frame has run.
  EXPECT_EQ(r.overlay->GetFloat("_Amount"), 0);
  r.w.Frames(30);
  EXPECT_FALSE(r.fade->running());
  // At least 1 and not exactly 1, since the summed frame times need not land on it.
  EXPECT_GE(r.overlay->GetFloat("_Amount"), 1);
  // Gone from view: the overlay neither draws nor holds the picture any more.
  EXPECT_FALSE(r.overlay->enabled());
  EXPECT_EQ(r.overlay->sprite, nullptr);
}

TEST(StoryEffectsCrossFade, SkipFinishesOnlyARunningFade) {
  FadeRig r;
  // With no fade running the skip changes nothing. Below, one frame into a fade, it jumps to the
  // end state at once and releases the picture.
  r.fade->Skip();
  EXPECT_EQ(r.fade->Value, 0);
  r.fade->EffectChangeBg(r.day);
  r.w.Frame();
  r.fade->Skip();
  EXPECT_EQ(r.fade->Value, 1);
  EXPECT_EQ(r.overlay->GetFloat("_Amount"), 1);
  EXPECT_FALSE(r.fade->running());
  EXPECT_EQ(r.overlay->sprite, nullptr);
}

TEST(StoryEffectsCrossFade, NoEarlierPictureDrawsNoSheet) {
  FadeRig r;
  r.fade->EffectChangeBg(nullptr);
  EXPECT_FALSE(r.overlay->enabled());
}

TEST(StoryEffectsFlash, BlinksEveryHalfSecond) {
  TestWorld w;
  GameObject* o = w.rt->CreateObject("Marker");
  auto* image = o->AddComponent<Image>();
  o->AddComponent<FlashAnim>();
  // The checks keep clear of frame 30, the switching point, where rounding of summed times could
  // tip either way: 29 frames are about 0.48 s, 31 about 0.52 s and 61 about 1.02 s.
  w.Frames(29);
  EXPECT_TRUE(image->enabled());
  w.Frames(2);
  EXPECT_FALSE(image->enabled());
  w.Frames(30);
  EXPECT_TRUE(image->enabled());
}
}  // namespace
