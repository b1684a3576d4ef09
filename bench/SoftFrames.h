#pragma once
// What the benches that time a drawn frame share: pictures decoded as the renderers draw them
// (stb, premultiplied), and the software renderer drawing at the runtime's canvas size (the
// reference renderer: screenshots, the browser's fallback, the window's without GL).
#include <benchmark/benchmark.h>

#include <cstddef>

#include "platform/DrawList.h"
#include "platform/ResourceStore.h"
#include "platform/Runtime.h"
#include "platform/soft/FontSet.h"
#include "platform/soft/SoftRenderer.h"
#include "platform/soft/StbImageDecoder.h"

// Pictures are decoded while one of these lives. Make it before the test world, and switch pixels
// on once the world is made (a test world starts without them).
struct DecodedPictures {
  StbImageDecoder decoder;
  DecodedPictures() { ResourceStore::SetImageDecoder(&decoder); }
  ~DecodedPictures() {
    ResourceStore::SetDecodePixels(false);
    ResourceStore::SetImageDecoder(nullptr);
  }
  DecodedPictures(const DecodedPictures&) = delete;
  DecodedPictures& operator=(const DecodedPictures&) = delete;
};

// The timed loop: every frame steps the game (step), builds the draw list from rt's tree and draws
// it. Returns how many items the last list held.
template <class Step>
size_t TimeSoftFrames(benchmark::State& state, Runtime& rt, Step step) {
  FontSet fonts(FontFiles::Installed());
  SoftRenderer renderer(fonts);
  PixelImage frame(rt.screen.width, rt.screen.height);
  DrawList list;
  for (auto _ : state) {
    step();
    list.Build(rt);
    renderer.Draw(list, frame);
    benchmark::DoNotOptimize(frame.pixels.data());
  }
  return list.items.size();
}
