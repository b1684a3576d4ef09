#pragma once
// A headless game holding the game's persistent object, with a named player, and the real "Work"
// scene over the packaged content. The music folder is completed with silent stand-ins for pieces
// not yet composed, so the music asked for can be checked by name.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/LocalAdService.h"
#include "audio/AudioControl.h"
#include "audio/BGMControl.h"
#include "core/LocalDataControl.h"
#include "events/data/EventDataControl.h"
#include "gallery/data/IllustratedDataControl.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/TextMesh.h"
#include "story/data/StoryDataControl.h"
#include "tests/support/TestWorld.h"
#include "work/AutoWorkControl.h"
#include "work/GuestClass.h"
#include "work/GuestControl.h"
#include "work/GuestPool.h"
#include "work/PlayerControl.h"
#include "work/WorkBuffTimer.h"
#include "work/WorkScene.h"
#include "work/data/GuestDataControl.h"
#include "work/data/SpecialGuestTimer.h"

namespace fs = std::filesystem;

// The staged content with every named music piece present.
inline std::string WorkContent() {
  static const std::string dir = [] {
    fs::path src = TestWorld::DefaultContent();
    fs::path dst = fs::temp_directory_path() / ("starshop_work_content_" + std::to_string(::getpid()));
    fs::remove_all(dst);
    fs::create_directories(dst / "Audio" / "BGM");
    for (auto& e : fs::directory_iterator(src))
      if (e.path().filename() != "Audio") fs::create_directory_symlink(e.path(), dst / e.path().filename());
    for (auto& e : fs::directory_iterator(src / "Audio"))
      if (e.path().filename() != "BGM") fs::create_directory_symlink(e.path(), dst / "Audio" / e.path().filename());
    for (int i = 1; i <= 12; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "BGM_%02d.ogg", i);
      fs::path real = src / "Audio" / "BGM" / name;
      if (fs::exists(real))
        fs::create_symlink(real, dst / "Audio" / "BGM" / name);
      else
        std::ofstream(dst / "Audio" / "BGM" / name);
    }
    return dst.string();
  }();
  return dir;
}

struct WorkWorld : TestWorld {
  explicit WorkWorld(uint32_t seed = 12345) : TestWorld(WorkContent(), seed) { Boot(); }

  // A new start of the game after a kill, over what the store kept; the shop is not open yet.
  void Relaunch() {
    Kill();
    Boot();
  }

  void Boot() {
    rt->RegisterScene("Main", 3, [](Runtime& r) { r.CreateObject("Home"); });
    rt->RegisterScene("Story", 2, [](Runtime& r) { r.CreateObject("Story"); });
    rt->RegisterScene("Work", 4, BuildWorkScene);
    holder = BuildPersistent();
    bgm = holder->GetComponentInChildren<BGMControl>();
    save = holder->GetComponentInChildren<LocalDataControl>();
    guestData = holder->GetComponentInChildren<GuestDataControl>();
    ads = holder->GetComponentInChildren<AdsManager>();
    buff = holder->GetComponentInChildren<WorkBuffTimer>();
    visit = holder->GetComponentInChildren<SpecialGuestTimer>();
    Frame();  // timers start, the ad service answers
  }

  // A named player on its first day; the shop opens with its first-visit crowd unless told not to.
  void NewPlayer(bool firstVisit = true) {
    save->CreatePlayer("阿明");
    save->IsFirst = firstVisit;
  }

  void Go(const std::string& scene) {
    rt->LoadScene(scene);
    Frame();
  }

  // Loads the shop and runs its first frame (loading happens at the end of a frame).
  void OpenShop() {
    Go("Work");
    Frame();
    guests = rt->Find<GuestControl>();
    pool = rt->Find<GuestPool>();
    player = rt->Find<PlayerControl>();
  }

  std::vector<GuestClass*> InUse() const {
    std::vector<GuestClass*> out;
    for (GameObject* g : pool->Guest_List)
      if (g->activeSelf()) out.push_back(g->GetComponent<GuestClass>());
    return out;
  }

  LocalAdService* adService() const { return dynamic_cast<LocalAdService*>(ads->service()); }
  PlayerData& playerData() { return save->Player_Data; }

  GameObject* holder = nullptr;
  BGMControl* bgm = nullptr;
  LocalDataControl* save = nullptr;
  GuestDataControl* guestData = nullptr;
  AdsManager* ads = nullptr;
  WorkBuffTimer* buff = nullptr;
  SpecialGuestTimer* visit = nullptr;
  GuestControl* guests = nullptr;
  GuestPool* pool = nullptr;
  PlayerControl* player = nullptr;
};
