// Event page costs: opening it the first time in a home scene (the five trees built from their
// templates) and one frame of the page drawn by the software renderer at 720 x 1280 with the
// common route's whole tree on show. Prints figures only.
#include <benchmark/benchmark.h>

#ifndef STARSHOP_TEST_FIXTURES
#define STARSHOP_TEST_FIXTURES ""
#endif
#include "bench/SoftFrames.h"
#include "tests/events/EventWorld.h"

namespace {
// A player after the first ending of route A: every common chapter and route A's reached.
void AfterFirstEnding(EventWorld& w) {
  w.ReachAllCommon();
  for (int k = 0; k < 3; ++k) w.Saved(1, k, 1, 2);
  w.save->LocalGameCharacterData_Arr[1].IsOpen = true;
  w.save->LocalGameCharacterData_Arr[1].EndIndex = 1;
}

void EventPageOpen(benchmark::State& state) {
  DecodedPictures pictures;
  EventWorld w;
  ResourceStore::SetDecodePixels(true);  // as the game loads them: the templates' pictures too
  AfterFirstEnding(w);
  size_t nodes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    w.rt->LoadScene("Main");
    w.Frame();
    Button* open = w.Object("Event_Button")->GetComponent<Button>();
    state.ResumeTiming();
    open->OnClick();
    state.PauseTiming();
    nodes = 0;
    for (auto* page : w.rt->Find<CharacterEventControl>()->CharacterEvent_Arr) nodes += page->Chapter_List.size();
    state.ResumeTiming();
  }
  state.counters["chapter_nodes"] = static_cast<double>(nodes);
}
BENCHMARK(EventPageOpen)->Unit(benchmark::kMillisecond);

void EventPageSoftwareDrawn(benchmark::State& state) {
  DecodedPictures pictures;
  EventWorld w;
  ResourceStore::SetDecodePixels(true);  // after the world, which starts without pixels
  AfterFirstEnding(w);
  w.Open();
  w.Frames(30);  // the home scene's fade-in is over
  TimeSoftFrames(state, *w.rt, [&] { w.Frame(); });
}
BENCHMARK(EventPageSoftwareDrawn)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
