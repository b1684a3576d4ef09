// The settings page on the real home scene: the two switches act at once, are kept for the next
// start and do not touch each other; what the store holds decides what the page shows; the link
// opens the maker's page.
#include <gtest/gtest.h>

#include "platform/BuildSettings.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "tests/home/HomeWorld.h"

namespace {
// Tells what the page shows. The stored value runs the other way: 0 is on, 1 is off.
bool IsOn(HomeWorld& w, const char* toggle) { return w.Obj(toggle)->GetComponent<Toggle>()->isOn(); }
}  // namespace

TEST(SettingPage, MusicOffMutesAtOnceIsKeptAndLeavesTheEffectsAlone) {
  HomeWorld w;
  w.OpenMain();
  w.Press("Setting_Button");
  ASSERT_TRUE(IsOn(w, "BGM_Toggle"));
  w.Press("BGM_Toggle");
  EXPECT_TRUE(w.music->mute());
  EXPECT_FALSE(w.effects->mute());
  // -9 is the fallback for a missing key, so a setting that was not written fails here. The
  // effects' key must be present too, although only the music was switched.
  EXPECT_EQ(w.prefs.GetInt("BGM_Stuats", -9), 1);
  EXPECT_EQ(w.prefs.GetInt("SE_Stuats", -9), 0);

  w.Restart();
  // Checked before the main page opens: the mute has to come from the start itself, not from
  // showing the switches.
  EXPECT_TRUE(w.music->mute()) << "the next start begins muted";
  EXPECT_FALSE(w.effects->mute());
  w.OpenMain();
  w.Press("Setting_Button");
  EXPECT_FALSE(IsOn(w, "BGM_Toggle"));
  EXPECT_TRUE(IsOn(w, "SE_Toggle"));

  w.Press("BGM_Toggle");
  EXPECT_FALSE(w.music->mute()) << "the music is heard again";
  EXPECT_EQ(w.prefs.GetInt("BGM_Stuats", -9), 0);
}

// The mirror of the music case, so that a switch wired to the other's sound or key is noticed.
TEST(SettingPage, EffectsOffWithMusicOnMutesOnlyTheEffects) {
  HomeWorld w;
  w.OpenMain();
  w.Press("Setting_Button");
  w.Press("SE_Toggle");
  EXPECT_TRUE(w.effects->mute());
  EXPECT_FALSE(w.music->mute());
  EXPECT_EQ(w.prefs.GetInt("SE_Stuats", -9), 1);
  EXPECT_EQ(w.prefs.GetInt("BGM_Stuats", -9), 0);
}

TEST(SettingPage, StoredValuesDecideWhatThePageShowsAndWhatIsHeard) {
  // Only 0 is on: anything else, from an old or a damaged save, is off.
  const struct { int bgm, se; } cases[] = {{0, 0}, {1, 0}, {0, 1}, {7, -1}, {2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bgm << "/" << c.se);
    HomeWorld w;
    // Stored first and then restarted, because this world has already begun without these values.
    w.prefs.SetInt("BGM_Stuats", c.bgm);
    w.prefs.SetInt("SE_Stuats", c.se);
    w.Restart();
    EXPECT_EQ(w.music->mute(), c.bgm != 0);
    EXPECT_EQ(w.effects->mute(), c.se != 0);
    w.OpenMain();
    w.Press("Setting_Button");
    EXPECT_EQ(IsOn(w, "BGM_Toggle"), c.bgm == 0);
    EXPECT_EQ(IsOn(w, "SE_Toggle"), c.se == 0);
    // With 7 stored the switch shows off, yet showing it must not write the usual 1 over the 7.
    EXPECT_EQ(w.prefs.GetInt("BGM_Stuats"), c.bgm) << "opening the page stores nothing";
  }
}

TEST(SettingPage, LinkOpensTheMakersPageFromTheBuildSetting) {
  HomeWorld w;
  w.OpenMain();
  w.Press("Setting_Button");
  Log::Clear();
  w.Press("Link_Button");
  EXPECT_TRUE(Log::Contains(std::string("open link ") + BuildSettings::kMakerUrl));
}

TEST(SettingPage, ShowsThePlayersNameEveryTimeItOpens) {
  HomeWorld w;
  w.OpenMain();
  w.Press("Setting_Button");
  auto name = [&] { return w.Obj("Player_Name")->GetComponent<Text>()->text; };
  EXPECT_EQ(name(), "阿明星");
  w.Press("SettingClose_Button");
  // Changed while the page is closed: a page that filled in the name just once would still show
  // the first one.
  w.save->Player_Data.Name = "小星 ⭐";
  w.Press("Setting_Button");
  EXPECT_EQ(name(), "小星 ⭐");
}

TEST(SettingPage, TextSpeedIsOneOfThreeKeptForTheNextStart) {
  HomeWorld w;
  w.OpenMain();
  w.Press("Setting_Button");
  // The chosen speed is the one whose Lit child is active; choosing another has to put the old
  // light out.
  auto lit = [&](const char* name) { return w.Obj(name)->FindChild("Lit")->activeSelf(); };
  EXPECT_TRUE(lit("TextSpeed_Normal")) << "a new player reads at the normal speed";
  EXPECT_FALSE(lit("TextSpeed_Fast"));
  w.Press("TextSpeed_Fast");
  EXPECT_EQ(w.prefs.GetInt("TextSpeed", -9), 2);
  EXPECT_TRUE(lit("TextSpeed_Fast"));
  EXPECT_FALSE(lit("TextSpeed_Normal"));

  w.Restart();
  w.OpenMain();
  w.Press("Setting_Button");
  EXPECT_TRUE(lit("TextSpeed_Fast"));
  w.Press("TextSpeed_Slow");
  // Slow is stored as 0, which the -9 fallback keeps apart from a missing key.
  EXPECT_EQ(w.prefs.GetInt("TextSpeed", -9), 0);
  EXPECT_FALSE(lit("TextSpeed_Fast"));
}
