// Save-data figures: SavePlayerData on the real SQLite store (median and 99th percentile), and
// encoding and decoding the five character records.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/PersistentObject.h"
#include "core/LocalDataControl.h"
#include "platform/BuildSettings.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/ResourceStore.h"
#include "platform/Runtime.h"
#include "platform/SystemClock.h"
#include "platform/SystemRandom.h"
#include "platform/UrlOpener.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/sqlite/SqlitePrefStore.h"

namespace {
// Measures what saving costs the game: 10000 timed player saves through the real SQLite store,
// then the JSON encoding and decoding of the character records. Each measurement builds its own
// World, a headless game over a temp folder emptied beforehand, and works through its save
// pointer. The runtime is built on pointers to the store and the other backends, so the destructor
// ends the runtime first, then the store, and deletes the folder last.
struct World {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "starshop-bench-save";
  std::unique_ptr<SqlitePrefStore> store;
  HeadlessAudio audio;
  SystemClock clock;
  SystemRandom random{1};
  UrlOpener url;
  ResourceStore res{BuildSettings::kDefaultContent};
  std::unique_ptr<Runtime> rt;
  LocalDataControl* save = nullptr;
  World() {
    Log::SetQuiet(true);
    ResourceStore::SetDecodePixels(false);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    store = std::make_unique<SqlitePrefStore>((dir / "prefs.sqlite3").string());
    rt = std::make_unique<Runtime>(Runtime::Backends{&audio, store.get(), &clock, &random, &url, &res});
    // The whole staged start-up, so the save data has read the content libraries as in the game.
    BuildPersistentObject(*rt);
    // The hundred steps of 0.05 advance the runtime by 5 in all; the save component is looked up
    // only after them.
    for (int i = 0; i < 100; ++i) rt->Step(0.05f);
    save = rt->Find<LocalDataControl>();
    save->CreatePlayer("阿明");
  }
  ~World() {
    rt.reset();
    store.reset();
    std::filesystem::remove_all(dir);
  }
};

void PrintSaveLatency() {
  World w;
  std::vector<double> us;
  us.reserve(10000);
  for (int i = 0; i < 10000; ++i) {
    // A new amount each time makes each record differ from the one before.
    w.save->Player_Data.Money = i;
    auto t0 = std::chrono::steady_clock::now();
    w.save->SavePlayerData();
    us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(us.begin(), us.end());
  // With 10000 sorted samples the median is index 5000, p99 index 9900 and the maximum index 9999.
  std::printf("SavePlayerData on SQLite, 10000 writes: median %.1f us, p99 %.1f us, max %.1f us\n", us[us.size() / 2],
              us[us.size() * 99 / 100], us.back());
}

void BM_EncodeCharacterRecords(benchmark::State& state) {
  World w;
  for (auto _ : state)
    for (auto& r : w.save->LocalGameCharacterData_Arr) benchmark::DoNotOptimize(JsonCodec::ToText(r));
}
BENCHMARK(BM_EncodeCharacterRecords);

void BM_DecodeCharacterRecords(benchmark::State& state) {
  World w;
  std::vector<std::string> texts;
  // Encoded once, ahead of the timed loop, so that only decoding is measured.
  for (auto& r : w.save->LocalGameCharacterData_Arr) texts.push_back(JsonCodec::ToText(r));
  for (auto _ : state)
    for (auto& t : texts) {
      LocalGameCharacherData r;
      std::string err;
      benchmark::DoNotOptimize(JsonCodec::FromText(t, r, "bench", err));
    }
}
BENCHMARK(BM_DecodeCharacterRecords);
}  // namespace

int main(int argc, char** argv) {
  // Runs before the library starts; its World is gone on return, so the benchmarks can reuse the
  // same folder.
  PrintSaveLatency();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
