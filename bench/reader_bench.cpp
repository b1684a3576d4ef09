// Story reader costs: one frame of the story scene drawn by the software renderer at 720 x 1280
// with the backlog open on its full 100 lines (each fitted to its box), against the same scene with
// the backlog closed in the same run; and one fast-forward step over a read line. Prints figures
// only.
#include <benchmark/benchmark.h>

#ifndef STARSHOP_TEST_FIXTURES
#define STARSHOP_TEST_FIXTURES ""
#endif
#include "bench/SoftFrames.h"
#include "platform/Button.h"
#include "story/StoryPlayer.h"
#include "tests/story/StoryPlayerWorld.h"

namespace {
// A chapter of 120 spoken lines, read to its last line.
std::vector<StoryDataClass>& LongChapter(StoryPlayerWorld& w) {
  auto& lines = w.library->Common_StoryData_List.at(0).StoryData_List;
  lines.clear();
  for (int i = 0; i < 120; ++i)
    lines.push_back(StoryPlayerWorld::Say("第" + std::to_string(i) + "句：霧從海上漫上來，貓在每一級台階上打盹，@。",
                                          i % 2 ? "阿星" : "【@】"));
  lines.push_back(StoryPlayerWorld::End());
  return lines;
}

void StoryFrameDrawn(benchmark::State& state, bool backlogOpen) {
  DecodedPictures pictures;
  StoryPlayerWorld w;
  ResourceStore::SetDecodePixels(true);  // after the world, which starts without pixels
  w.save->CreatePlayer("星之雜貨店的新任店長");
  w.Play(LongChapter(w));
  auto* player = w.rt->Find<StoryPlayer>();
  for (int i = 0; i < 119; ++i) {
    player->Skip();
    player->Skip();
  }
  w.Frames(30);  // the fade-in is over
  if (backlogOpen) w.rt->FindObject("StoryLog_Button")->GetComponent<Button>()->OnClick();
  w.Frame();
  const size_t items = TimeSoftFrames(state, *w.rt, [&] { w.Frame(); });
  state.counters["draw_items"] = static_cast<double>(items);
}
void StoryBacklogSoftwareDrawn(benchmark::State& state) { StoryFrameDrawn(state, true); }
void StorySceneSoftwareDrawn(benchmark::State& state) { StoryFrameDrawn(state, false); }
BENCHMARK(StoryBacklogSoftwareDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(StorySceneSoftwareDrawn)->Unit(benchmark::kMillisecond);
}  // namespace
BENCHMARK_MAIN();
