// Story costs: loading every chapter, ending and the all-routes story; parsing a chapter of 100 and
// of 10,000 lines beside nlohmann's parse of the same text (the anchor); applying one line; one
// typing frame. Prints figures only.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>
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

// A chapter of n lines in the content's own shape: every field of a line, a Chinese line of text,
// the name, picture and background changing from line to line, a choice every fifty lines.
std::string MakeChapter(int n) {
  std::string text = "[\n";
  for (int i = 0; i < n; ++i) {
    const bool choice = i % 50 == 49;
    text += R"(  {"Price": 0, "Chapter": 3, "No": )" + std::to_string(i) + R"(, "BGM": ")" +
            (i % 20 == 0 ? "BGM_03" : "n") + R"(", "SE": "n", "picture": ")" + (i % 3 ? "AXing" : "n") +
            R"(", "pictureNo": )" + std::to_string(1 + i % 4) + R"(, "background": ")" +
            (i % 40 == 0 ? "Shop_Day" : "n") + R"(", "action": -1, "view": "n", "name": ")" +
            (i % 2 ? "阿星" : "【@】") + R"(", "text": "「今天開店。第一位客人，是一隻穿大衣的貓。」第 )" +
            std::to_string(i) + R"( 行", "selectA": ")" + (choice ? "留下來" : "n") + R"(", "beauA": -1, "PointA": )" +
            (choice ? "1" : "0") + R"(, "JumpA": )" + std::to_string(choice ? i + 1 : 0) + R"(, "selectB": ")" +
            (choice ? "離開" : "n") + R"(", "beauB": -1, "PointB": 0, "JumpB": )" + std::to_string(choice ? i + 1 : 0) +
            "}" + (i + 1 < n ? ",\n" : "\n");
  }
  return text + "]\n";
}

void StoryParse(benchmark::State& state) {
  const std::string text = MakeChapter(static_cast<int>(state.range(0)));
  size_t lines = 0;
  for (auto _ : state) {
    auto parsed = StoryDataControl::ParseChapter(text, "bench.json");
    lines = parsed.size();
    benchmark::DoNotOptimize(parsed.data());
  }
  state.counters["lines"] = static_cast<double>(lines);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(StoryParse)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The anchor: nlohmann's parse of the same text into its own tree (no records made).
void StoryParseNlohmann(benchmark::State& state) {
  const std::string text = MakeChapter(static_cast<int>(state.range(0)));
  size_t lines = 0;
  for (auto _ : state) {
    auto tree = nlohmann::json::parse(text);
    lines = tree.size();
    benchmark::DoNotOptimize(tree);
  }
  state.counters["lines"] = static_cast<double>(lines);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(StoryParseNlohmann)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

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
