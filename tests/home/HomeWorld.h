#pragma once
// A headless world with the persistent data and sound components of the game over the packaged
// content (or a fixture tree) and the real "Main" scene. Restart() builds them again over the same
// store, as a new start of the game does.
#include <string>

#include "app/Scenes.h"
#include "audio/AudioControl.h"
#include "audio/BGMControl.h"
#include "core/LocalDataControl.h"
#include "events/data/EventDataControl.h"
#include "gallery/data/IllustratedDataControl.h"
#include "home/MainScene.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Toggle.h"
#include "story/StoryControl.h"
#include "story/data/StoryDataControl.h"
#include "tests/support/TestWorld.h"

struct HomeWorld : TestWorld {
  explicit HomeWorld(std::string content = DefaultContent()) : TestWorld(std::move(content)) {
    rt->RegisterScene("Main", 3, BuildHomeScene);
    Boot();
    save->CreatePlayer("阿明星");
  }

  void Boot() {
    holder = rt->CreateObject("Persistent");
    rt->MakePersistent(holder);
    holder->AddChild("StoryData")->AddComponent<StoryDataControl>();
    holder->AddChild("EventData")->AddComponent<EventDataControl>();
    gallery = holder->AddChild("IllustratedData")->AddComponent<IllustratedDataControl>();
    GameObject* m = holder->AddChild("BGM");
    music = m->AddComponent<AudioSource>();
    m->AddComponent<BGMControl>();
    GameObject* e = holder->AddChild("SE");
    effects = e->AddComponent<AudioSource>();
    effects->isMusic = false;
    e->AddComponent<AudioControl>();
    save = holder->AddChild("LocalData")->AddComponent<LocalDataControl>();
    holder->AddChild("StoryControl")->AddComponent<StoryControl>();
  }
  void Restart() {
    holder->Destroy();
    Frame();
    Boot();
  }
  void OpenMain() {
    rt->LoadScene("Main");
    Frame();
  }
  GameObject* Obj(const std::string& name) const { return rt->FindObject(name); }
  // Presses a button or toggle as a touch would, then lets a frame pass.
  void Press(const std::string& name) {
    GameObject* o = Obj(name);
    ASSERT_NE(o, nullptr) << name;
    if (auto* b = o->GetComponent<Button>()) b->OnClick();
    if (auto* t = o->GetComponent<Toggle>()) t->OnClick();
    Frame();
  }

  GameObject* holder = nullptr;
  IllustratedDataControl* gallery = nullptr;
  LocalDataControl* save = nullptr;
  AudioSource* music = nullptr;
  AudioSource* effects = nullptr;
};
