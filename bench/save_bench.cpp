// Save-data figures: SavePlayerData on the real SQLite store (median and 99th percentile), a
// backup as the game makes one in play and the import's checks, and encoding and decoding the five
// character records.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "bench/SaveWorld.h"
#include "core/SaveBackups.h"
#include "core/SaveTransfer.h"
#include "platform/FolderShelf.h"
#include "platform/Json.h"

namespace {
struct World : SaveWorld {
  World() : SaveWorld(std::filesystem::temp_directory_path() / "starshop-bench-save") {}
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

// A backup as the game makes one during play (the whole save as a transfer file on the backups'
// shelf, then the shelf thinned), and the check an import runs, on a new player's save.
void PrintBackupLatency() {
  World w;
  FolderShelf shelf((w.dir / "backups").string());
  SaveBackups::UseShelf(&shelf);
  std::vector<double> us;
  size_t bytes = 0;
  for (int i = 0; i < 300; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    SaveBackups::Make(*w.store, w.clock, "play");
    us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  const std::string text = SaveTransfer::Make(*w.store, w.clock).text;
  bytes = text.size();
  std::vector<double> check;
  for (int i = 0; i < 300; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(SaveTransfer::Check(text));
    check.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  SaveBackups::UseShelf(nullptr);
  std::sort(us.begin(), us.end());
  std::sort(check.begin(), check.end());
  std::printf(
      "backup of a new player's save (%zu keys, %zu bytes as a file), 300 backups on a shelf of %zu: median %.1f us, "
      "p99 %.1f us, max %.1f us; the import's checks of that file: median %.1f us, max %.1f us\n",
      w.store->All().size(), bytes, shelf.Names().size(), us[us.size() / 2], us[us.size() * 99 / 100], us.back(),
      check[check.size() / 2], check.back());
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
  PrintSaveLatency();
  PrintBackupLatency();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
