#pragma once
// A headless world with the game's persistent object over the packaged content, plus the real "Story", "AllStory" and
// "Main" scenes. Tests hand the story scene their own lines through the prepared record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Scenes.h"
#include "audio/AudioControl.h"
#include "audio/BGMControl.h"
#include "core/LocalDataControl.h"
#include "events/EventPageScene.h"
#include "events/data/EventDataControl.h"
#include "home/MainScene.h"
#include "platform/AudioSource.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "story/StoryControl.h"
#include "story/StoryPlayer.h"
#include "story/StoryScene.h"
#include "story/data/StoryDataControl.h"
#include "tests/support/TestWorld.h"

struct StoryPlayerWorld : TestWorld {
  explicit StoryPlayerWorld(std::string content = DefaultContent()) : TestWorld(std::move(content)) {
    Launch();
    save->CreatePlayer("阿明星");
  }

  // A new start of the game after a kill, over what the store kept.
  void Relaunch() {
    Kill();
    Launch();
  }

  void Launch() {
    rt->RegisterScene("Logo", 0, [](Runtime&) {});
    rt->RegisterScene("Story", 2, BuildStoryScene);
    rt->RegisterScene("Main", 3, BuildHomeScene);
    rt->RegisterScene("AllStory", 5, BuildAllStoryScene);
    GameObject* holder = BuildPersistent();
    library = holder->GetComponentInChildren<StoryDataControl>();
    save = holder->GetComponentInChildren<LocalDataControl>();
    select = holder->GetComponentInChildren<StoryControl>();
  }

  // Opens a story scene on the given lines as the prepared chapter of route / story index.
  void Play(const std::vector<StoryDataClass>& lines, int route = 0, int storyIndex = 0,
            const std::string& scene = "Story") {
    select->StoryPlayer_Data.Story_Data = &lines;
    select->StoryPlayer_Data.Character_Index = route;
    select->StoryPlayer_Data.Story_Index = storyIndex;
    select->StoryPlayer_Data.Chapter = lines.empty() ? 0 : lines.front().Chapter;
    rt->LoadScene(scene);
    Frame();
  }

  // The reader's tests: the scene opened and its fade gone, taps on named objects, lines read on.
  StoryPlayer* Reader() const { return rt->Find<StoryPlayer>(); }
  // Opens the scene on the lines and waits until its fade no longer covers it.
  void OpenReader(const std::vector<StoryDataClass>& lines) {
    Play(lines);
    auto* fade = rt->FindObject("SceneFade")->GetComponent<Image>();
    for (int i = 0; i < 60 && fade->raycastTarget; ++i) Frame();
  }
  // A touch on the centre of a named object, then a frame.
  void Touch(const std::string& name) {
    GameObject* o = rt->FindObject(name);
    EXPECT_NE(o, nullptr) << name;
    if (!o) return;
    Rect r = o->GetComponent<RectTransform>()->WorldRect();
    Tap({r.x + r.w / 2, r.y + r.h / 2});
    Frame();
  }
  // Completes the line and moves on, as two taps on the dialogue would.
  void ReadOn() {
    if (!Reader()->Typed()) Reader()->Skip();
    Reader()->Skip();
    Frame();
  }
  // The library's first common chapter with lines of the test's own: the chapter the save names.
  const std::vector<StoryDataClass>& OwnChapter(std::vector<StoryDataClass> lines) {
    auto& chapter = library->Common_StoryData_List.at(0).StoryData_List;
    chapter = std::move(lines);
    return chapter;
  }

  static StoryDataClass Say(const std::string& text, const std::string& name = "n") {
    StoryDataClass l;
    l.text = text;
    l.name = name;
    return l;
  }
  static StoryDataClass End() {
    StoryDataClass l;
    l.action = 9;
    return l;
  }
  static StoryDataClass Choice(int jumpA, int jumpB, int beauA = -1, int pointA = 0) {
    StoryDataClass l = Say("要怎麼辦？");
    l.selectA = "好";
    l.selectB = "不要";
    l.JumpA = jumpA;
    l.JumpB = jumpB;
    l.beauA = beauA;
    l.PointA = pointA;
    return l;
  }

  StoryDataControl* library = nullptr;
  LocalDataControl* save = nullptr;
  StoryControl* select = nullptr;
};
