/*
 * Drives the music fader and the effect player in a headless world and reads the results from the
 * world's audio record. The fixture writes a few sound files, then builds one object for music and
 * one for effects, both persistent. Tests make a request, advance time with Seconds and check
 * Status, which is 1 while fading out, 2 while fading in and 0 at rest.
 */
#include <gtest/gtest.h>

#include "audio/AudioControl.h"
#include "audio/BGMControl.h"
#include "audio/ButtonAudio.h"
#include "audio/ToggleAudio.h"
#include "platform/AudioSource.h"
#include "platform/Toggle.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"
#include "ui/UIFactory.h"

namespace {
struct SoundTest : ::testing::Test {
  TempDir dir;
  std::unique_ptr<TestWorld> w;
  BGMControl* bgm = nullptr;
  AudioSource* music = nullptr;
  AudioControl* se = nullptr;
  void SetUp() override {
    // BGM_99 and Missing, asked for below, are left out on purpose: they are the unknown names.
    for (auto f : {"BGM/BGM_02", "BGM/BGM_05", "SE/Click", "SE/Hit"})
      dir.Write(std::string("Audio/") + f + ".ogg", "x");
    w = std::make_unique<TestWorld>(dir.str());
    GameObject* m = w->rt->CreateObject("music");
    music = m->AddComponent<AudioSource>();
    music->SetVolume(1);
    bgm = m->AddComponent<BGMControl>();
    w->rt->MakePersistent(m);  // scene loads below must not take the sound with them
    GameObject* e = w->rt->CreateObject("se");
    e->AddComponent<AudioSource>()->isMusic = false;
    se = e->AddComponent<AudioControl>();
    w->rt->MakePersistent(e);
  }
};
}  // namespace

TEST_F(SoundTest, MusicFadesOutThenInAtItsRate) {
  bgm->SetBGM("BGM_02");
  w->Seconds(0.5f);
  EXPECT_EQ(bgm->Status, 1);
  EXPECT_EQ(w->audio.music, "");
  w->Seconds(0.1f);  // 0.57 s from full volume
  EXPECT_EQ(bgm->Status, 2);
  EXPECT_EQ(w->audio.music, "BGM_02");
  w->Seconds(0.6f);
  EXPECT_EQ(bgm->Status, 0);
  EXPECT_FALSE(bgm->enabled());
  EXPECT_NEAR(music->volume(), 1, 0.02);
}

TEST_F(SoundTest, SecondRequestWinsAndUnknownNameLeavesSilence) {
  bgm->SetBGM("BGM_02");
  w->Seconds(0.2f);
  // At 0.2 s the fade-out, about 0.57 s long, is still running, so BGM_02 has not started and must
  // not appear in the history.
  bgm->SetBGM("BGM_05");
  w->Seconds(1.5f);
  EXPECT_EQ(w->audio.musicHistory, (std::vector<std::string>{"BGM_05"}));
  bgm->SetBGM("BGM_99");
  w->Seconds(1.5f);
  EXPECT_EQ(w->audio.music, "");
}

TEST_F(SoundTest, ResetFollowsTheSceneAndStoryKeepsItsMusic) {
  for (auto [scene, expect] : {std::pair{"Work", 1}, {"Main", 1}, {"Story", 0}}) {
    w->rt->RegisterScene(scene, 0, [](Runtime&) {});
    w->rt->LoadScene(scene);
    // Main leaves a fade under way; this wait gives it time to end before Story expects Status 0.
    w->Seconds(1.5f);
    bgm->ResetBGM();
    EXPECT_EQ(bgm->Status, expect) << scene;
  }
}

TEST_F(SoundTest, MutedEffectsStaySilentAndUiSoundsPlayLoud) {
  // Of three requests only this one sounds: MuteSetting(false) silences the second, and the third
  // names no file.
  se->PlayAudio("Hit", 2);
  se->MuteSetting(false);
  se->PlayAudio("Hit", 2);
  se->MuteSetting(true);
  se->PlayAudio("Missing");
  ASSERT_EQ(w->audio.effects.size(), 1u);
  EXPECT_EQ(w->audio.effects[0], (std::pair<std::string, float>{"Hit", 2.f}));
  GameObject* canvas = UIFactory::Canvas("Canvas");
  auto* toggle = UIFactory::Rect(canvas, "T", {0, 0}, {50, 50})->AddComponent<Toggle>();
  toggle->gameObject()->AddComponent<ToggleAudio>()->AudioName = "Click";
  // Switching off and switching on each play once, so the count goes from 1 to 3.
  toggle->SetIsOn(false);
  toggle->SetIsOn(true);
  EXPECT_EQ(w->audio.effects.size(), 3u);
  EXPECT_EQ(w->audio.effects.back().second, 5.f);
}
