// The settings page's two tabs, the volume sliders and the reading settings on the real home scene:
// what each control stores, what it changes at once, and that all of it is there at the next start.
#include <gtest/gtest.h>

#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "settings/SettingPageControl.h"
#include "settings/VolumeSlider.h"
#include "tests/home/HomeWorld.h"

namespace {
bool Active(HomeWorld& w, const char* name) {
  GameObject* o = w.Obj(name);
  return o && o->activeInHierarchy();
}
bool Lit(HomeWorld& w, const char* name) { return w.Obj(name)->FindChild("Lit")->activeSelf(); }
Rect RectOf(HomeWorld& w, const char* name) { return w.Obj(name)->GetComponent<RectTransform>()->WorldRect(); }
// A touch at a share of the way along a slider's track.
void TouchAlong(HomeWorld& w, const char* slider, float share) {
  Rect r = RectOf(w, slider);
  w.Tap({r.x + r.w * share, r.y + r.h / 2});
  w.Frame();
}
void OpenSettings(HomeWorld& w) {
  w.OpenMain();
  w.Seconds(1);  // the scene's fade is over
  w.Press("Setting_Button");
  w.Seconds(1);  // the panel has popped in
}

TEST(SettingTabs, OpensOnTheFirstTabAndTheSecondHoldsTheReadingSettings) {
  HomeWorld w;
  OpenSettings(w);
  for (const char* first : {"BGM_Toggle", "SE_Toggle", "BGMVolume_Slider", "SEVolume_Slider", "TextSpeed_Normal",
                            "Link_Button", "SettingSave_Slot"})
    EXPECT_TRUE(Active(w, first)) << first;
  EXPECT_FALSE(Active(w, "TextSize_Normal"));
  EXPECT_TRUE(Lit(w, "SettingTab_0"));
  w.Press("SettingTab_1");
  for (const char* second :
       {"TextSize_Small", "TextSize_Normal", "TextSize_Large", "AutoSpeed_Slow", "AutoSpeed_Normal", "AutoSpeed_Fast",
        "SkipUnread_Toggle", "ContinueAfterChoice_Toggle", "ReducedMotion_Toggle"})
    EXPECT_TRUE(Active(w, second)) << second;
  EXPECT_FALSE(Active(w, "BGM_Toggle"));
  EXPECT_TRUE(Lit(w, "SettingTab_1"));
  EXPECT_FALSE(Lit(w, "SettingTab_0"));
  EXPECT_TRUE(Active(w, "SettingClose_Button")) << "on both tabs";
  w.Press("SettingClose_Button");
  w.Press("Setting_Button");
  EXPECT_TRUE(Active(w, "BGM_Toggle")) << "it opens on the first tab again";
}

TEST(SettingTabs, EveryReadingSettingIsStoredAndKeptForTheNextStart) {
  const struct {
    const char* control;
    const char* key;
    int stored;
    PlayerSetting setting;
  } cases[] = {
      {"TextSize_Large", "TextSize", 2, PlayerSetting::TextSize},
      {"TextSize_Small", "TextSize", 0, PlayerSetting::TextSize},
      {"AutoSpeed_Fast", "AutoSpeed", 2, PlayerSetting::AutoSpeed},
      {"AutoSpeed_Slow", "AutoSpeed", 0, PlayerSetting::AutoSpeed},
      {"SkipUnread_Toggle", "SkipUnread", 1, PlayerSetting::SkipUnread},
      {"ContinueAfterChoice_Toggle", "ContinueAfterChoice", 1, PlayerSetting::ContinueAfterChoice},
      {"ReducedMotion_Toggle", "ReducedMotion", 1, PlayerSetting::ReducedMotion},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    HomeWorld w;
    EXPECT_FALSE(w.prefs.HasKey(c.key)) << "a new player has nothing stored";
    OpenSettings(w);
    w.Press("SettingTab_1");
    w.Press(c.control);
    EXPECT_EQ(w.prefs.GetInt(c.key, -9), c.stored);
    w.Restart();
    EXPECT_EQ(w.save->Setting(c.setting), c.stored);
    OpenSettings(w);
    w.Press("SettingTab_1");
    if (auto* toggle = w.Obj(c.control)->GetComponent<Toggle>())
      EXPECT_TRUE(toggle->isOn());
    else
      EXPECT_TRUE(Lit(w, c.control));
  }
}

TEST(SettingVolume, TheSlidersStoreTheirValueAndSetTheMusicsLevelAfterItsFades) {
  HomeWorld w;
  w.rt->Find<BGMControl>()->SetBGM("BGM_02");
  w.Seconds(2);  // faded in
  ASSERT_EQ(w.audio.music, "BGM_02");
  ASSERT_FLOAT_EQ(w.audio.musicVolume, 1);
  OpenSettings(w);
  EXPECT_EQ(w.Obj("BGMVolume_Slider_Value")->GetComponent<Text>()->text, "100%");

  TouchAlong(w, "BGMVolume_Slider", 0.31f);
  EXPECT_EQ(w.prefs.GetInt("BGM_Volume", -9), 30) << "to the nearest step of 10";
  EXPECT_NEAR(w.audio.musicVolume, 0.3f, 1e-4);
  EXPECT_EQ(w.Obj("BGMVolume_Slider_Value")->GetComponent<Text>()->text, "30%");
  EXPECT_EQ(w.prefs.GetInt("SE_Volume", -9), -9) << "the effects' volume untouched";

  // A drag from the left end to past the right end goes through the steps to 100 %.
  Rect r = RectOf(w, "BGMVolume_Slider");
  const float y = r.y + r.h / 2;
  w.rt->PointerDown({r.x + 2, y});
  EXPECT_EQ(w.prefs.GetInt("BGM_Volume", -9), 0);
  EXPECT_FLOAT_EQ(w.audio.musicVolume, 0);
  for (int i = 1; i <= 10; ++i) w.rt->PointerMove({r.x + 2 + r.w * 0.07f * static_cast<float>(i), y});
  EXPECT_EQ(w.prefs.GetInt("BGM_Volume", -9), 70);
  w.rt->PointerUp({r.x + 2 + r.w * 0.7f, y});
  w.Frame();
  EXPECT_NEAR(w.audio.musicVolume, 0.7f, 1e-4);

  // The music's own fades run from 0 to 1 as ever; what is heard is that times the slider.
  auto* bgm = w.rt->Find<BGMControl>();
  bgm->SetBGM("BGM_05");
  float heardPeak = 0;
  for (int i = 0; i < 150; ++i) {
    w.Frame();
    heardPeak = std::max(heardPeak, w.audio.musicVolume);
    EXPECT_LE(w.audio.musicVolume, 0.7f + 1e-4);
  }
  EXPECT_EQ(w.audio.music, "BGM_05");
  EXPECT_GT(bgm->Audio_Source->volume(), 0.99f) << "the fade itself is unchanged";
  EXPECT_NEAR(heardPeak, 0.7f, 1e-3);

  // The switch still means silence, whatever the slider.
  w.Press("BGM_Toggle");
  EXPECT_FLOAT_EQ(w.audio.musicVolume, 0);
  TouchAlong(w, "BGMVolume_Slider", 1.0f);
  EXPECT_FLOAT_EQ(w.audio.musicVolume, 0);
  w.Press("BGM_Toggle");
  EXPECT_NEAR(w.audio.musicVolume, 1.0f, 1e-4);

  // Effects: played at their scale times the slider; kept for the next start.
  TouchAlong(w, "SEVolume_Slider", 0.5f);
  EXPECT_EQ(w.prefs.GetInt("SE_Volume", -9), 50);
  w.audio.effects.clear();
  w.rt->Find<AudioControl>()->PlayAudio("Bell", 2);
  ASSERT_EQ(w.audio.effects.size(), 1u);
  EXPECT_NEAR(w.audio.effects[0].second, 1.0f, 1e-4);
  TouchAlong(w, "SEVolume_Slider", 0.f);
  w.audio.effects.clear();
  w.rt->Find<AudioControl>()->PlayAudio("Bell", 2);
  EXPECT_TRUE(w.audio.effects.empty()) << "at 0 % nothing is played";

  w.Restart();
  EXPECT_EQ(w.save->Setting(PlayerSetting::BGMVolume), 100);
  EXPECT_EQ(w.save->Setting(PlayerSetting::SEVolume), 0);
  EXPECT_FLOAT_EQ(w.music->gain(), 1);
  EXPECT_FLOAT_EQ(w.effects->gain(), 0);
}

// The track is 30 units high and the switch art 76: a fingertip that lands just off the art, inside
// the 80-unit touch area, still moves the slider (a tap and a drag) or flips the switch.
TEST(SettingVolume, APressJustOffTheThinArtStillReachesTheSliderAndTheSwitch) {
  HomeWorld w;
  OpenSettings(w);
  const Rect track = RectOf(w, "BGMVolume_Slider");
  ASSERT_LT(track.h, 79.f);
  const float above = track.y - 20;  // off the track's art, inside its touch area
  w.Tap({track.x + track.w * 0.4f, above});
  w.Frame();
  EXPECT_EQ(w.prefs.GetInt("BGM_Volume", -9), 40);
  w.rt->PointerDown({track.x + track.w * 0.4f, above});
  for (int i = 1; i <= 4; ++i) w.rt->PointerMove({track.x + track.w * (0.4f + 0.1f * static_cast<float>(i)), above});
  w.rt->PointerUp({track.x + track.w * 0.8f, above});
  w.Frame();
  EXPECT_EQ(w.prefs.GetInt("BGM_Volume", -9), 80);
  EXPECT_EQ(w.prefs.GetInt("SE_Volume", -9), -9) << "the other slider's area is not reached";

  const Rect toggle = RectOf(w, "SE_Toggle");
  ASSERT_LT(toggle.h, 79.f);
  ASSERT_TRUE(w.Obj("SE_Toggle")->GetComponent<Toggle>()->isOn());
  w.Tap({toggle.x + toggle.w / 2, toggle.y + toggle.h + 1});  // just below the switch's art
  w.Frame();
  EXPECT_FALSE(w.Obj("SE_Toggle")->GetComponent<Toggle>()->isOn());
}

TEST(SettingVolume, AStoredVolumeOutOfRangeIsSetAsideAndReadsAsFull) {
  const struct {
    int stored;
    int reads;
    bool setAside;
  } cases[] = {{40, 40, false}, {0, 0, false}, {150, 100, true}, {-10, 100, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    HomeWorld w;
    w.prefs.SetInt("BGM_Volume", c.stored);
    w.Restart();
    EXPECT_EQ(w.save->Setting(PlayerSetting::BGMVolume), c.reads);
    EXPECT_EQ(w.prefs.HasKey("BGM_Volume.corrupt.1"), c.setAside);
    EXPECT_FLOAT_EQ(w.music->gain(), static_cast<float>(c.reads) / 100.f);
  }
}
}  // namespace
