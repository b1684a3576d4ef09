#include "app/PersistentObject.h"

#include "ads/AdsManager.h"
#include "app/BackGesture.h"
#include "audio/AudioControl.h"
#include "audio/BGMControl.h"
#include "core/LocalDataControl.h"
#include "core/SaveBackupTimer.h"
#include "core/SingletonObject.h"
#include "events/data/EventDataControl.h"
#include "gallery/data/IllustratedDataControl.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "story/StoryControl.h"
#include "story/data/StoryDataControl.h"
#include "tutorial/FirstTutorialControl.h"
#include "tutorial/FirstTutorialPage.h"
#include "ui/ScaleControl.h"
#include "work/WorkBuffTimer.h"
#include "work/data/GuestDataControl.h"
#include "work/data/SpecialGuestTimer.h"

namespace {
// One switched-off child of the persistent object carrying one component.
template <class T>
T* Stage(GameObject* root, const char* name) {
  GameObject* o = root->AddChild(name);
  o->SetActive(false);
  return o->AddComponent<T>();
}
}  // namespace

GameObject* BuildPersistentObject(Runtime& rt, const LaunchOptions& options) {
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
  save->IsTest = options.isTest;
  save->IsReset = options.isReset;
  Stage<StoryControl>(root, "StoryControl");
  // The shop's catalogue must stand before the first visit to the shop; the ad service before the
  // special guest's timer, which asks it whether a visit may start.
  Stage<GuestDataControl>(root, "GuestDataControl");
  Stage<AdsManager>(root, "AdsManager");
  Stage<WorkBuffTimer>(root, "WorkBuffTimer");
  Stage<SpecialGuestTimer>(root, "SpecialGuestTimer");
  // The camera's fit to the screen, set on every scene from then on.
  Stage<ScaleControl>(root, "ScaleControl");
  // The tutorial waits under the persistent object for the first home scene.
  GameObject* tutorial = root->AddChild("FirstTutorialControl");
  tutorial->SetActive(false);
  FirstTutorialPage::Build(tutorial);
  // Not a loading stage: it only counts play time.
  root->AddComponent<SaveBackupTimer>();
  root->AddComponent<SingletonObject>();
  root->AddComponent<BackGesture>();
  root->SetActive(true);
  return root;
}
