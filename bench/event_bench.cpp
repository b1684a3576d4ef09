// Event page costs: opening it the first time in a home scene (the five trees built from their
// templates) and one frame of the page drawn by the software renderer at 720 x 1280 with the
// common route's whole tree on show. Prints figures only.
#include <SDL.h>
#include <benchmark/benchmark.h>

#ifndef STARSHOP_TEST_FIXTURES
#define STARSHOP_TEST_FIXTURES ""
#endif
#include "platform/DrawList.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "platform/sdl/SdlRenderer.h"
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
  SDL_Init(0);
  SdlImageDecoder decoder;
  ResourceStore::SetImageDecoder(&decoder);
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
  ResourceStore::SetDecodePixels(false);
  ResourceStore::SetImageDecoder(nullptr);
}
BENCHMARK(EventPageOpen)->Unit(benchmark::kMillisecond);

void EventPageSoftwareDrawn(benchmark::State& state) {
  SDL_Init(0);
  SdlImageDecoder decoder;
  ResourceStore::SetImageDecoder(&decoder);
  {
    EventWorld w;
    ResourceStore::SetDecodePixels(true);  // after the world, which starts without pixels
    AfterFirstEnding(w);
    w.Open();
    w.Frames(30);  // the home scene's fade-in is over
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(canvas);
    {
      SdlRenderer renderer(r, canvas);
      DrawList list;
      for (auto _ : state) {
        w.Frame();
        list.Build(*w.rt);
        renderer.Draw(list);
        SDL_RenderPresent(r);
      }
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(canvas);
  }
  ResourceStore::SetDecodePixels(false);
  ResourceStore::SetImageDecoder(nullptr);
}
BENCHMARK(EventPageSoftwareDrawn)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
