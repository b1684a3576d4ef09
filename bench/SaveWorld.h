#pragma once
// The game's save data on a real SQLite store in a folder of its own (made fresh, removed after):
// the whole staged start-up, so the save data has read the content libraries as in the game, and a
// new player whose first records are on disk before anything is timed.
#include <filesystem>
#include <memory>
#include <utility>

#include "app/PersistentObject.h"
#include "core/LocalDataControl.h"
#include "platform/BuildSettings.h"
#include "platform/Log.h"
#include "platform/ResourceStore.h"
#include "platform/Runtime.h"
#include "platform/SystemClock.h"
#include "platform/SystemRandom.h"
#include "platform/UrlOpener.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/sqlite/SqlitePrefStore.h"

struct SaveWorld {
  std::filesystem::path dir;
  std::unique_ptr<SqlitePrefStore> store;
  HeadlessAudio audio;
  SystemClock clock;
  SystemRandom random{1};
  UrlOpener url;
  ResourceStore res{BuildSettings::kDefaultContent};
  std::unique_ptr<Runtime> rt;
  LocalDataControl* save = nullptr;

  explicit SaveWorld(std::filesystem::path folder) : dir(std::move(folder)) {
    Log::SetQuiet(true);
    ResourceStore::SetDecodePixels(false);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    store = std::make_unique<SqlitePrefStore>((dir / "prefs.sqlite3").string());
    rt = std::make_unique<Runtime>(Runtime::Backends{&audio, store.get(), &clock, &random, &url, &res});
    BuildPersistentObject(*rt);
    for (int i = 0; i < 100; ++i) rt->Step(0.05f);
    save = rt->Find<LocalDataControl>();
    save->CreatePlayer("阿明");
    store->Flush();
  }
  ~SaveWorld() {
    rt.reset();
    store.reset();
    std::filesystem::remove_all(dir);
  }
  SaveWorld(const SaveWorld&) = delete;
  SaveWorld& operator=(const SaveWorld&) = delete;
};
