#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>

#include "platform/sdl/StillFrame.h"

// A namespace of its own: the build compiles several test files as one.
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
  // The list's plain colours, blended at fractional places, over its background; with a clip, only
  // in the whole pixels it touches.
  void Layers(const DrawList& list, const Rect* clip) const {
    const Color& b = list.background;
    SDL_SetRenderDrawColor(r, Byte(b.r), Byte(b.g), Byte(b.b), 255);
    if (clip) {
      const auto whole = [](float v) { return static_cast<int>(v); };
      const int x0 = whole(std::floor(clip->x)), y0 = whole(std::floor(clip->y));
      const SDL_Rect at{x0, y0, whole(std::ceil(clip->x + clip->w)) - x0, whole(std::ceil(clip->y + clip->h)) - y0};
      SDL_RenderSetClipRect(r, &at);
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
      SDL_RenderFillRect(r, nullptr);
    } else {
      SDL_RenderClear(r);
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    for (const DrawItem& item : list.items) {
      const ImageDraw& d = std::get<ImageDraw>(item);
      SDL_SetRenderDrawColor(r, Byte(d.color.r), Byte(d.color.g), Byte(d.color.b), Byte(d.color.a));
      SDL_FRect f{d.rect.x, d.rect.y, d.rect.w, d.rect.h};
      SDL_RenderFillRectF(r, &f);
    }
    SDL_RenderSetClipRect(r, nullptr);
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
// copied from what the window showed, pixel for pixel, bars and all. A frame in which colours moved
// within a small part of the canvas copies the kept frame and draws that part again, as does one
// drawn whole after a small change from the frame before it. Anything else draws the whole frame.
// Every frame shows what drawing it whole shows.
TEST(StillFrame, FramesAreCopiedOrDrawnInTheirChangedPartOnlyAndShowWhatDrawingThemWholeShows) {
  SDL_Init(0);
  static_assert(StillFrame::kSameFrames == 2, "the steps below count on it");
  DrawList page;
  page.background = {0.2f, 0.3f, 0.4f, 1};
  page.items = {Plain({10.5f, 20.25f, 300.7f, 400.1f}, {1, 0.5f, 0, 1}), Plain({0, 0, 720, 1280}, {0, 0, 0, 0.55f}),
                Plain({100.3f, 500.6f, 500, 300}, {0.9f, 0.9f, 0.8f, 0.9f})};
  DrawList moved = page, dimmer = page, fewer = page;
  std::get<ImageDraw>(moved.items[0]).rect.x = 14.7f;  // under the dim layer: a small part changes
  DrawList movedOn = moved;
  std::get<ImageDraw>(movedOn.items[2]).rect.y = 520.1f;
  std::get<ImageDraw>(dimmer.items[1]).color.a = 0.6f;  // the whole canvas changes
  fewer.items.pop_back();
  using S = StillFrame::Shown;
  struct Step {
    const DrawList* list;
    bool forget;  // a picture went before the frame
    S shown;
  };
  const Step steps[] = {
      {&page, false, S::Drawn},        {&page, false, S::Drawn},      {&page, false, S::Drawn},
      {&page, false, S::Copied},       {&moved, false, S::PartDrawn}, {&moved, false, S::Copied},
      {&movedOn, false, S::PartDrawn}, {&dimmer, false, S::Drawn},    {&dimmer, false, S::Drawn},
      {&dimmer, false, S::Drawn},      {&dimmer, false, S::Copied},   {&fewer, false, S::Drawn},
      {&page, false, S::Drawn},        {&moved, false, S::Drawn},     {&movedOn, false, S::PartDrawn},
      {&movedOn, false, S::Copied},    {&movedOn, true, S::Drawn},    {&movedOn, false, S::Drawn},
      {&movedOn, false, S::Drawn},     {&movedOn, false, S::Copied},
  };
  Window window, direct;
  StillFrame still(window.r);
  for (const Step& s : steps) {
    SCOPED_TRACE(::testing::Message() << "step " << (&s - steps));
    if (s.forget) still.Forget();
    still.Draw(*s.list, [&](const Rect* clip) { window.Layers(*s.list, clip); });
    SDL_RenderPresent(window.r);
    direct.Layers(*s.list, nullptr);
    EXPECT_EQ(still.LastShown(), s.shown);
    EXPECT_TRUE(window.SameAs(direct));
  }
}
}  // namespace
}  // namespace StillFrames
