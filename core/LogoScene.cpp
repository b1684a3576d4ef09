#include "core/LogoScene.h"

#include "ads/AdsManager.h"
#include "audio/AudioControl.h"
#include "audio/BGMControl.h"
#include "core/LaunchOptions.h"
#include "core/LocalDataControl.h"
#include "core/LogoControl.h"
#include "core/SingletonObject.h"
#include "events/EventDataControl.h"
#include "gallery/IllustratedDataControl.h"
#include "platform/AudioSource.h"
#include "platform/Image.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "story/StoryControl.h"
#include "story/StoryDataControl.h"
#include "ui/UIFactory.h"
#include "work/GuestDataControl.h"
#include "work/SpecialGuestTimer.h"
#include "work/WorkBuffTimer.h"

namespace {
// One switched-off child of the persistent object carrying one component.
template <class T>
T* Stage(GameObject* root, const char* name) {
  GameObject* o = root->AddChild(name);
  o->SetActive(false);
  return o->AddComponent<T>();
}
}  // namespace

GameObject* BuildPersistentObject(Runtime& rt) {
  GameObject* root = rt.CreateObject("SingletonObject");
  root->SetActive(false);
  // Loading order: the content libraries and the sound first, the save data after them (it reads
  // them all when it starts), then what follows scene loads.
  Stage<StoryDataControl>(root, "StoryDataControl");
  Stage<EventDataControl>(root, "EventDataControl");
  Stage<IllustratedDataControl>(root, "IllustratedDataControl");
  auto* music = Stage<AudioSource>(root, "BGMControl");
  music->loop = true;
  music->SetVolume(0);  // the first change of music fades straight in
  music->gameObject()->AddComponent<BGMControl>();
  auto* effects = Stage<AudioSource>(root, "AudioControl");
  effects->isMusic = false;
  effects->gameObject()->AddComponent<AudioControl>();
  auto* save = Stage<LocalDataControl>(root, "LocalDataControl");
  save->IsTest = LaunchOptions::Get().isTest;
  save->IsReset = LaunchOptions::Get().isReset;
  Stage<StoryControl>(root, "StoryControl");
  // The shop's catalogue must stand before the first visit to the shop; the ad service before the
  // special guest's timer, which asks it whether a visit may start.
  Stage<GuestDataControl>(root, "GuestDataControl");
  Stage<AdsManager>(root, "AdsManager");
  Stage<WorkBuffTimer>(root, "WorkBuffTimer");
  Stage<SpecialGuestTimer>(root, "SpecialGuestTimer");
  root->AddComponent<SingletonObject>();
  root->SetActive(true);
  return root;
}

void BuildLogoScene(Runtime& rt) {
  GameObject* persistent = BuildPersistentObject(rt);
  UIFactory::WorldCamera({1, 0.97f, 0.9f, 1});
  GameObject* canvas = UIFactory::Canvas("Canvas");
  UIFactory::Picture(canvas, "Background", "", {0, 0}, {720, 1280}, {1, 0.96f, 0.88f, 1});
  auto* logo = UIFactory::Picture(canvas, "Logo", "Image/UI/Logo", {0, -60}, {460, 460});
  logo->preserveAspect = true;
  UIFactory::Label(canvas, "Studio", "霧港小工作室　出品", {0, 520}, {600, 50}, 26, {0.45f, 0.32f, 0.22f, 1},
                   TextAnchor::MiddleCenter);
  auto* mask = UIFactory::Cover(canvas, "Mask", {0, 0, 0, 1});
  mask->raycastTarget = false;
  GameObject* page = rt.CreateObject("LogoPage");
  auto* logoControl = page->AddComponent<LogoControl>();
  logoControl->MaskImage = mask;
  // Held directly: the sound children are still switched off while this scene is built, so a
  // lookup of live components would not see them yet.
  logoControl->BGM = persistent->GetComponentInChildren<BGMControl>(true);
  logoControl->Audio = persistent->GetComponentInChildren<AudioControl>(true);
}
