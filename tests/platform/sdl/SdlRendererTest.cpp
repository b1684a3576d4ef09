#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/DrawList.h"
#include "platform/sdl/SdlRenderer.h"

namespace {
// Draws a list in software into a 720 x 1280 canvas, as screenshots do, and reads pixels back.
class SoftwareFrame {
 public:
  SoftwareFrame() {
    SDL_Init(0);
    canvas_ = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    r_ = SDL_CreateSoftwareRenderer(canvas_);
  }
  ~SoftwareFrame() {
    SDL_DestroyRenderer(r_);
    SDL_FreeSurface(canvas_);
  }
  void Draw(const DrawList& list) {
    SdlRenderer renderer(r_, canvas_);
    renderer.Draw(list);
    SDL_RenderPresent(r_);
  }
  uint32_t At(int x, int y) const {
    return static_cast<const uint32_t*>(canvas_->pixels)[y * canvas_->pitch / 4 + x] & 0xffffff;
  }

 private:
  SDL_Surface* canvas_;
  SDL_Renderer* r_;
};

// A green picture with its own pixels, drawn through the direct software copy.
std::shared_ptr<Sprite> Green(int w, int h) {
  auto s = std::make_shared<Sprite>();
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(surf, nullptr, 0xff00ff00);
  s->surface = std::shared_ptr<void>(surf, [](void* p) { SDL_FreeSurface(static_cast<SDL_Surface*>(p)); });
  s->width = w, s->height = h;
  return s;
}

ImageDraw Plain(Rect r, Color c) { return {nullptr, r, c, Image::FillMethod::None, 1, 0, 0}; }

TEST(SdlRenderer, MasksClipPlainColoursAndPicturesInSoftware) {
  auto green = Green(64, 64);
  DrawList list;
  list.background = {0, 0, 0, 1};
  list.items = {
      ClipDraw{true, {100, 100, 200, 200}},
      DrawItem{Plain({0, 0, 720, 200}, {1, 0, 0, 1})},  // red, cut at y = 100 and x = 300
      DrawItem{ImageDraw{green.get(), {250, 250, 100, 100}, {1, 1, 1, 1}, Image::FillMethod::None, 1, 0, 0}},
      ClipDraw{false, {}},
      DrawItem{Plain({600, 600, 50, 50}, {0, 0, 1, 1})},  // after the mask: whole
  };
  SoftwareFrame frame;
  frame.Draw(list);
  struct Case {
    int x, y;
    uint32_t rgb;
  };
  for (const Case& c : {Case{150, 150, 0xff0000}, Case{150, 50, 0}, Case{350, 150, 0}, Case{290, 290, 0x00ff00},
                        Case{320, 320, 0}, Case{620, 620, 0x0000ff}}) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(frame.At(c.x, c.y), c.rgb);
  }
}
}  // namespace
