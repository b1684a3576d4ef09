// Work scene costs: one frame with a full shop (51 guests in use, the product coupon's buff and auto
// work running), without drawing (beside WorkFrameBare, the same per-guest work as a plain C++ loop)
// and with software drawing at 720 x 1280; the return to the shop after time away; a saved crowd put
// back; the write of every beat. Prints figures only.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#ifndef STARSHOP_TEST_FIXTURES
#define STARSHOP_TEST_FIXTURES ""
#endif
#include "platform/DrawList.h"
#include "platform/soft/SoftRenderer.h"
#include "platform/soft/StbImageDecoder.h"
#include "tests/work/WorkWorld.h"
#include "work/WelcomeBackControl.h"
#include "work/WorkTimeDataControl.h"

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
  // Past the scene's fade-in and the first drawing of every picture: while the fade's cover is
  // opaque, everything under it is left out of the draw list, and a first draw decodes.
  void PastFadeIn() {
    for (int i = 0; i < kFadeInFrames; ++i) Frame();
  }
  static constexpr int kFadeInFrames = 120;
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

// The anchor of WorkFrameHeadless: the same per-guest work of a frame written as a plain C++ loop
// over 51 guests in one array, with the game's constants. Each guest stands its three seconds, picks
// an end point in its range (SplitMix64, as the game's draws), walks there by the same step
// (StepTowards' lerp), lies down for twenty seconds when struck; its animation advances by the frame
// time and swaps frames at its rate; then the crowd is put in drawing order (sorting order, then
// farther first). What the real frame does beyond it (the shopkeeper, the auto work, the counters,
// the timers' texts) is the price of the runtime and the game's other parts.
struct BareGuest {
  float x = 0, y = 0, z = 0, tx = 0, ty = 0, tz = 0, move = 0, timer = 0, scaleX = 1;
  bool walking = false, down = false;
  int frame = 0, order = 0;
  float frameTime = 0, fps = 8;
};

struct BareCrowd {
  static constexpr float kDt = 1.f / 60;
  std::array<BareGuest, 51> guests{};
  std::array<int, 51> drawOrder{};
  uint64_t seed = 0x9e3779b97f4a7c15ULL;
  Vector2 rangeX, rangeY;  // a guest's, as the template leaves them
  float speed = 0.0005f;   // GuestClass's walking step (a private design-time value)

  float Range(float lo, float hi) {
    uint64_t z = (seed += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    return lo + (hi - lo) * static_cast<float>(z >> 40) / static_cast<float>(1 << 24);
  }
  BareCrowd() {
    const GuestClass defaults;
    rangeX = defaults.RangeX;
    rangeY = defaults.RangeY;
    for (size_t i = 0; i < guests.size(); ++i) {
      BareGuest& g = guests[i];
      g.x = -2.f + 0.08f * static_cast<float>(i);
      g.y = -3.f + 0.05f * static_cast<float>(i);
      g.z = g.y / 10;
      g.timer = Range(0, GuestClass::kStandSeconds);
      g.order = static_cast<int>(i % 3);
      g.down = i % 10 == 0;
      drawOrder[i] = static_cast<int>(i);
    }
  }
  void Walk(BareGuest& g) {
    g.tx = Range(rangeX.x, rangeX.y);
    g.ty = Range(rangeY.x, rangeY.y);
    g.tz = g.ty / 10;
    g.scaleX = g.tx > g.x ? 1.f : -1.f;
    g.walking = true;
    g.frame = 0;
  }
  void Step(BareGuest& g) {
    const float dx = g.tx - g.x, dy = g.ty - g.y, dz = g.tz - g.z;
    const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
    g.move = d > 0 ? g.move + speed / d : 1;
    g.x += dx * g.move;
    g.y += dy * g.move;
    g.z += dz * g.move;
    if (g.move < 1) return;
    g.move = 0;
    g.walking = false;
    g.frame = 0;
  }
  void Frame() {
    for (BareGuest& g : guests) {
      if (g.down) {
        g.timer += kDt;
        if (g.timer >= GuestClass::kDownSeconds) g.down = false, g.timer = 0;
      } else if (g.walking) {
        Step(g);
      } else if ((g.timer += kDt) >= GuestClass::kStandSeconds) {
        Walk(g);
        g.timer = 0;
      }
      g.frameTime += kDt;
      if (g.frameTime >= 1 / g.fps) g.frameTime = 0, g.frame = (g.frame + 1) % 4;
    }
    std::sort(drawOrder.begin(), drawOrder.end(), [this](int a, int b) {
      const BareGuest &ga = guests[static_cast<size_t>(a)], &gb = guests[static_cast<size_t>(b)];
      return ga.order != gb.order ? ga.order < gb.order : ga.z > gb.z;
    });
  }
};

void WorkFrameBare(benchmark::State& state) {
  BareCrowd crowd;
  for (auto _ : state) {
    crowd.Frame();
    benchmark::DoNotOptimize(crowd.drawOrder.data());
  }
  state.counters["guests"] = static_cast<double>(crowd.guests.size());
}
BENCHMARK(WorkFrameBare)->Unit(benchmark::kMicrosecond);

// The same frame drawn by the software renderer (headless screenshots, the browser), at the design
// canvas and at a phone's 9:19.5 canvas.
void WorkFrameSoftRenderer(benchmark::State& state) {
  StbImageDecoder decoder;
  ResourceStore::SetImageDecoder(&decoder);
  BusyShop shop(true);
  {
    FontSet fonts(FontFiles::Installed());
    SoftRenderer renderer(fonts);
    PixelImage frame(720, static_cast<int>(state.range(0)));
    DrawList list;
    for (int i = 0; i < BusyShop::kFadeInFrames; ++i) {
      shop.Frame();
      list.Build(*shop.w.rt);
      renderer.Draw(list, frame);
    }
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
    shop.PastFadeIn();
    DrawList list;
    for (auto _ : state) list.Build(*shop.w.rt);
    state.counters["items"] = static_cast<double>(list.items.size());
  }
  ResourceStore::SetDecodePixels(false);
  ResourceStore::SetImageDecoder(nullptr);
}
BENCHMARK(WorkFrameDrawList)->Unit(benchmark::kMicrosecond);

// The return to the shop after range(0) seconds away, from an empty floor each time, as the scene
// does it on opening: the catch-up's guests, the crowd and the work time stored, the welcome-back
// panel. A minute brings a guest or two; from about ten minutes on the shop is full (twenty), so the
// hour and the ten years differ only in the rounds the catch-up skips once the shop is full.
void WorkCatchUp(benchmark::State& state) {
  WorkWorld w;
  w.random.SetRepeatableStrongBytes(false);  // the game reads its draw seeds from the OS
  w.NewPlayer(false);
  w.OpenShop();
  auto* clock = w.rt->Find<WorkTimeDataControl>();
  auto* panel = w.rt->Find<WelcomeBackControl>();
  const int64_t away = state.range(0);
  const std::string stamp = std::to_string(clock->DateTimeToStamp(w.rt->clock().LocalSeconds()) - away);
  int guests = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (GameObject* g : w.pool->Guest_List) g->SetActive(false);
    w.guests->CurrentNum = 0;
    w.save->Player_Data.WorkTime = stamp;
    if (panel) panel->gameObject()->SetActive(false);
    state.ResumeTiming();
    clock->GetCurrentTime();
    state.PauseTiming();
    guests = w.guests->CurrentNum;
    state.ResumeTiming();
  }
  state.counters["guests"] = guests;
}
BENCHMARK(WorkCatchUp)->Arg(60)->Arg(600)->Arg(3600)->Arg(int64_t{10} * 365 * 24 * 3600)->Unit(benchmark::kMicrosecond);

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
  w.guests->SetTempGuest(crowd);
  state.counters["restored"] = w.guests->CurrentNum;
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
