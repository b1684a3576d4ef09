#pragma once
// A headless world holding the game's persistent object (the libraries first, then the save data,
// then story selection and the shop's timers). "Logo" rebuilds them from the
// store, as play again expects; "Work" holds a crowd and a work clock that record their calls.
#include <string>
#include <vector>

#include "core/LocalDataControl.h"
#include "core/SaveHooks.h"
#include "core/StoredValue.h"
#include "events/data/EventDataControl.h"
#include "gallery/data/IllustratedDataControl.h"
#include "story/StoryControl.h"
#include "story/data/StoryDataControl.h"
#include "tests/support/TestWorld.h"

// The work floor as the save data sees it.
class FakeCrowd : public Component, public IGuestCrowd, public IWorkClock {
 public:
  COMPONENT(FakeCrowd)
  std::vector<WorkGuestData> crowd;
  int settled = 0;
  std::vector<WorkGuestData> SaveTempGuestData() override { return crowd; }
  void GetCurrentTime() override { ++settled; }
};

struct DataWorld : TestWorld {
  explicit DataWorld(std::string content = Fixtures() + "/content") : TestWorld(std::move(content)) {
    rt->RegisterScene("Logo", 0, [this](Runtime&) { Boot(); });
    rt->RegisterScene("Main", 3, [](Runtime&) {});
    rt->RegisterScene("Work", 4, [this](Runtime& r) { floor = r.CreateObject("Floor")->AddComponent<FakeCrowd>(); });
  }

  // Builds the data components over whatever the store holds now.
  void Boot() {
    // The switches are design-time values: the builder sets them before the save data wakes.
    holder = BuildPersistent({isTest, isReset});
    story = holder->GetComponentInChildren<StoryDataControl>();
    events = holder->GetComponentInChildren<EventDataControl>();
    gallery = holder->GetComponentInChildren<IllustratedDataControl>();
    save = holder->GetComponentInChildren<LocalDataControl>();
    select = holder->GetComponentInChildren<StoryControl>();
  }

  // A new run of the game over the same store.
  void Restart() {
    holder->Destroy();
    Frame();
    Boot();
  }

  void Go(const std::string& scene) {
    rt->LoadScene(scene);
    Frame();
  }

  std::string Stored(const std::string& key) const { return prefs.GetString(key); }
  int StoredInt(const std::string& key) const { return prefs.GetInt(key); }
  LocalGameCharacherData& Record(int i) { return save->LocalGameCharacterData_Arr[i]; }

  bool isTest = false;
  bool isReset = false;
  GameObject* holder = nullptr;
  StoryDataControl* story = nullptr;
  EventDataControl* events = nullptr;
  IllustratedDataControl* gallery = nullptr;
  LocalDataControl* save = nullptr;
  StoryControl* select = nullptr;
  FakeCrowd* floor = nullptr;
};
