// Story costs: loading every chapter, ending and the all-routes story; applying one line; one
// typing frame. Prints figures only.
#include <benchmark/benchmark.h>

#include <vector>

// The test world is reused for its headless backends; benchmarks load no fixtures.
#ifndef STARSHOP_TEST_FIXTURES
#define STARSHOP_TEST_FIXTURES ""
#endif
#include "platform/Runtime.h"
#include "story/StoryPlayer.h"
#include "tests/story/StoryPlayerWorld.h"

namespace {
void LoadLibrary(benchmark::State& state) {
  StoryPlayerWorld w;
  for (auto _ : state) {
    GameObject* o = w.rt->CreateObject("Library");
    auto* library = o->AddComponent<StoryDataControl>();
    benchmark::DoNotOptimize(library->Common_StoryData_List.size());
    state.PauseTiming();
    o->Destroy();
    w.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(LoadLibrary)->Unit(benchmark::kMillisecond);

// A real chapter: each iteration jumps back to a line and applies it.
void ApplyLine(benchmark::State& state) {
  StoryPlayerWorld w;
  w.select->SetStoryData();
  w.rt->LoadScene("Story");
  w.Frame();
  auto* player = w.rt->Find<StoryPlayer>();
  // Every line but the end lines (a branch may end before the file does).
  std::vector<int> playable;
  for (size_t i = 0; i < player->TempStory_Data->size(); ++i)
    if ((*player->TempStory_Data)[i].action != 9) playable.push_back(static_cast<int>(i));
  size_t i = 0;
  for (auto _ : state) {
    player->StoryJumpTo(playable[i]);
    i = (i + 1) % playable.size();
  }
  // Still playing afterwards: every iteration applied a line rather than returning early.
  state.counters["playing"] = player->enabled();
  state.counters["typed_len"] = player->TargetLength();
}
BENCHMARK(ApplyLine)->Unit(benchmark::kMicrosecond);

void TypingFrame(benchmark::State& state) {
  StoryPlayerWorld w;
  w.select->SetStoryData();
  w.rt->LoadScene("Story");
  w.Frame();
  auto* player = w.rt->Find<StoryPlayer>();
  for (auto _ : state) {
    if (player->Str_Index >= player->TargetLength()) player->Str_Index = 0;
    player->timer = 1;
    player->Update();
  }
}
BENCHMARK(TypingFrame)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
