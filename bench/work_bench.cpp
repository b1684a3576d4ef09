// Work scene costs: one frame with a full shop (51 guests in use, the product coupon's buff and auto
// work running), without drawing and with software drawing at 720 x 1280; and the catch-up for an
// hour and for ten years away. Prints figures only.
#include <benchmark/benchmark.h>

#ifndef STARSHOP_TEST_FIXTURES
#define STARSHOP_TEST_FIXTURES ""
#endif
#include "bench/SdlSoftwareFrames.h"
#include "platform/DrawList.h"
#include "platform/soft/SoftRenderer.h"
#include "platform/soft/StbImageDecoder.h"
#include "tests/work/WorkWorld.h"

namespace {
// A shop at its busiest: 51 guests, buff 2 that never runs out, auto work that never runs out.
struct BusyShop {
  WorkWorld w;
  explicit BusyShop(bool pixels) {
    w.random.SetRepeatableStrongBytes(false);  // the game reads its draw seeds from the OS
    ResourceStore::SetDecodePixels(pixels);
    w.NewPlayer(false);
    w.OpenShop();
    for (int i = 0; i < 51; ++i)
      w.guests->SpawnOneGuest(i % 3, {-2.f + 0.08f * i, -3.f + 0.05f * i, -0.3f + 0.005f * i});
    w.buff->Workbuff = 2;
    w.buff->timer = 1e9f;
    autoWork = w.rt->Find<AutoWorkControl>();
    autoWork->EnabledAuto();
  }
  // Only the game's frame is timed: the auto work is looked up once, before.
  void Frame() {
    autoWork->AutoTimer = 600;
    w.Frame();
  }
  AutoWorkControl* autoWork = nullptr;
};

void WorkFrameHeadless(benchmark::State& state) {
  BusyShop shop(false);
  for (auto _ : state) shop.Frame();
  state.counters["guests"] = shop.w.guests->CurrentNum;
}
BENCHMARK(WorkFrameHeadless)->Unit(benchmark::kMicrosecond);

void WorkFrameSoftwareDrawn(benchmark::State& state) {
  SdlPictures pictures;
  BusyShop shop(true);
  TimeSdlSoftwareFrames(state, *shop.w.rt, [&] { shop.Frame(); });
  state.counters["guests"] = shop.w.guests->CurrentNum;
}
BENCHMARK(WorkFrameSoftwareDrawn)->Unit(benchmark::kMillisecond);

// The same frame drawn by our own software renderer (headless screenshots, the browser), at the
// design canvas and at a phone's 9:19.5 canvas; compare with WorkFrameSoftwareDrawn just above.
void WorkFrameSoftRenderer(benchmark::State& state) {
  StbImageDecoder decoder;
  ResourceStore::SetImageDecoder(&decoder);
  BusyShop shop(true);
  {
    FontSet fonts(FontFiles::Installed());
    SoftRenderer renderer(fonts);
    PixelImage frame(720, static_cast<int>(state.range(0)));
    DrawList list;
    for (auto _ : state) {
      shop.Frame();
      list.Build(*shop.w.rt);
      renderer.Draw(list, frame);
      benchmark::DoNotOptimize(frame.pixels.data());
    }
    state.counters["items"] = static_cast<double>(list.items.size());  // drawn, what later items hide left out
  }
  state.counters["guests"] = shop.w.guests->CurrentNum;
  ResourceStore::SetDecodePixels(false);
  ResourceStore::SetImageDecoder(nullptr);
}
BENCHMARK(WorkFrameSoftRenderer)->Arg(1280)->Arg(1560)->Unit(benchmark::kMillisecond);

// What the busy frame's drawing costs before any pixel is drawn: the walk that makes its draw list.
// The pictures are decoded, so their shapes are known and the list leaves out what is hidden, as
// in the game.
void WorkFrameDrawList(benchmark::State& state) {
  StbImageDecoder decoder;
  ResourceStore::SetImageDecoder(&decoder);
  {
    BusyShop shop(true);
    // Past the scene's fade-in: while its cover is opaque, everything under it is left out.
    for (int i = 0; i < 120; ++i) shop.Frame();
    DrawList list;
    for (auto _ : state) list.Build(*shop.w.rt);
    state.counters["items"] = static_cast<double>(list.items.size());
  }
  ResourceStore::SetDecodePixels(false);
  ResourceStore::SetImageDecoder(nullptr);
}
BENCHMARK(WorkFrameDrawList)->Unit(benchmark::kMicrosecond);

// From an empty floor each time: the catch-up fills the shop to twenty either way.
void WorkCatchUp(benchmark::State& state) {
  WorkWorld w;
  w.random.SetRepeatableStrongBytes(false);  // the game reads its draw seeds from the OS
  w.NewPlayer(false);
  w.OpenShop();
  const int64_t away = state.range(0);
  for (auto _ : state) {
    w.guests->SpawnLastTimeGuest(away);
    state.PauseTiming();
    for (GameObject* g : w.pool->Guest_List) g->SetActive(false);
    w.guests->CurrentNum = 0;
    state.ResumeTiming();
  }
}
BENCHMARK(WorkCatchUp)->Arg(3600)->Arg(int64_t{10} * 365 * 24 * 3600)->Unit(benchmark::kMicrosecond);

// A saved crowd of this many guests put back on an empty floor (only the largest real crowd, 51,
// comes back).
void WorkRestoreSavedCrowd(benchmark::State& state) {
  WorkWorld w;
  w.NewPlayer(false);
  w.OpenShop();
  const std::vector<WorkGuestData> crowd(static_cast<size_t>(state.range(0)),
                                         WorkGuestData{2, "0.5", "-2.0", "-0.2", 0});
  Log::SetQuiet(true);
  for (auto _ : state) {
    w.guests->SetTempGuest(crowd);
    state.PauseTiming();
    for (GameObject* g : w.pool->Guest_List) g->SetActive(false);
    w.guests->CurrentNum = 0;
    state.ResumeTiming();
  }
  state.counters["restored"] = GuestControl::kLargestCrowd;
}
BENCHMARK(WorkRestoreSavedCrowd)->Arg(51)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The write of every beat and every delivery: the crowd on the floor and the player record with its
// work time, encoded and handed to the store as one transaction (the in-memory store, so this is the
// game's own cost). range(0) guests in use; 0 times the player record alone, as a delivery wrote it
// before.
void WorkFloorSave(benchmark::State& state) {
  WorkWorld w;
  w.NewPlayer(false);
  w.OpenShop();
  for (int i = 0; i < state.range(0); ++i)
    w.guests->SpawnOneGuest(i % 8, {-1.9f + 0.07f * i, -2.5f + 0.035f * i, -0.25f + 0.0035f * i});
  for (auto _ : state) {
    if (state.range(0) == 0)
      w.save->SavePlayerData();
    else
      w.save->SaveWorkFloor();
  }
  state.counters["guests"] = w.guests->CurrentNum;
}
BENCHMARK(WorkFloorSave)->Arg(0)->Arg(20)->Arg(51)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
