#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "platform/sdl/StillFrame.h"

// Named apart: a unity batch shares anonymous namespaces.
namespace StillFrames {
namespace {
ImageDraw Plain(Rect r, Color c) { return {nullptr, r, c, Image::FillMethod::None, 1, 0, 0}; }

// A window of its own size showing the 720 x 1280 canvas, letterboxed, drawn in software.
struct Window {
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 390, 844, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(pixels);
  Window() { SDL_RenderSetLogicalSize(r, 720, 1280); }
  ~Window() {
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(pixels);
  }
  static Uint8 Byte(float channel) { return static_cast<Uint8>(channel * 255); }
  // The list's plain colours, blended at fractional places, over its background.
  void Layers(const DrawList& list) const {
    const Color& b = list.background;
    SDL_SetRenderDrawColor(r, Byte(b.r), Byte(b.g), Byte(b.b), 255);
    SDL_RenderClear(r);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    for (const DrawItem& item : list.items) {
      const ImageDraw& d = std::get<ImageDraw>(item);
      SDL_SetRenderDrawColor(r, Byte(d.color.r), Byte(d.color.g), Byte(d.color.b), Byte(d.color.a));
      SDL_FRect f{d.rect.x, d.rect.y, d.rect.w, d.rect.h};
      SDL_RenderFillRectF(r, &f);
    }
    SDL_RenderPresent(r);
  }
  bool SameAs(const Window& o) const {
    const auto row = [](const SDL_Surface* s, int y) {
      return static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
    };
    for (int y = 0; y < pixels->h; ++y)
      if (std::memcmp(row(pixels, y), row(o.pixels, y), static_cast<size_t>(pixels->w) * 4) != 0) return false;
    return true;
  }
};

// A frame shown again and again is drawn until it has stood still for kSameFrames frames, then
// copied from what the window showed, pixel for pixel, bars and all; it is drawn again as soon as
// its list changes (one colour of one item is enough) or a picture goes.
TEST(StillFrame, AFrameThatStandsStillIsCopiedPixelForPixelUntilItChanges) {
  SDL_Init(0);
  DrawList page;
  page.background = {0.2f, 0.3f, 0.4f, 1};
  page.items = {Plain({10.5f, 20.25f, 300.7f, 400.1f}, {1, 0.5f, 0, 1}), Plain({0, 0, 720, 1280}, {0, 0, 0, 0.55f}),
                Plain({100.3f, 500.6f, 500, 300}, {0.9f, 0.9f, 0.8f, 0.9f})};
  DrawList tapped = page;
  std::get<ImageDraw>(tapped.items[2]).color.g = 0.7f;
  struct Step {
    const DrawList* list;
    bool forget;  // a picture went before the frames
    int frames;
  };
  const Step steps[] = {{&page, false, 5}, {&tapped, false, 4}, {&tapped, true, 4},
                        {&page, false, 1}, {&tapped, false, 2}, {&page, false, 4}};
  Window window, direct;
  StillFrame still(window.r);
  for (const Step& s : steps) {
    if (s.forget) still.Forget();
    for (int frame = 0; frame < s.frames; ++frame) {
      SCOPED_TRACE(::testing::Message() << "step " << (&s - steps) << ", frame " << frame);
      bool drawn = false;
      still.Draw(*s.list, [&] {
        drawn = true;
        window.Layers(*s.list);
      });
      SDL_RenderPresent(window.r);
      direct.Layers(*s.list);
      EXPECT_EQ(still.Copied(), frame > StillFrame::kSameFrames);
      EXPECT_EQ(drawn, !still.Copied());
      EXPECT_TRUE(window.SameAs(direct));
    }
  }
}
}  // namespace
}  // namespace StillFrames
