// Save-data figures: SavePlayerData on the real SQLite store (median and 99th percentile), and
// encoding and decoding the five character records.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "bench/SaveWorld.h"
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
    w.save->Player_Data.Money = i;
    auto t0 = std::chrono::steady_clock::now();
    w.save->SavePlayerData();
    us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(us.begin(), us.end());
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
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
