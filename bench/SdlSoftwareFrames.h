#pragma once
// What the benches that time a drawn frame share: pictures decoded by SDL, as the window decodes
// them, and SDL's software renderer on a 720 x 1280 canvas (the window's drawing path, no window).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstddef>

#include "platform/DrawList.h"
#include "platform/ResourceStore.h"
#include "platform/Runtime.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "platform/sdl/SdlRenderer.h"

// Pictures are decoded by SDL while one of these lives. Make it before the test world, and switch
// pixels on once the world is made (a test world starts without them).
struct SdlPictures {
  SdlImageDecoder decoder;
  SdlPictures() {
    SDL_Init(0);
    ResourceStore::SetImageDecoder(&decoder);
  }
  ~SdlPictures() {
    ResourceStore::SetDecodePixels(false);
    ResourceStore::SetImageDecoder(nullptr);
  }
  SdlPictures(const SdlPictures&) = delete;
  SdlPictures& operator=(const SdlPictures&) = delete;
};

// The timed loop: every frame steps the game (step), builds the draw list from rt's tree and draws
// it. Returns how many items the last list held.
template <class Step>
size_t TimeSdlSoftwareFrames(benchmark::State& state, Runtime& rt, Step step) {
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(canvas);
  size_t items = 0;
  {
    SdlRenderer renderer(r, canvas);
    DrawList list;
    for (auto _ : state) {
      step();
      list.Build(rt);
      renderer.Draw(list);
      SDL_RenderPresent(r);
    }
    items = list.items.size();
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(canvas);
  return items;
}
