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

// Gives a picture its own pixels, all of one colour (0xAARRGGBB).
void Fill(Sprite& s, int w, int h, uint32_t argb) {
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(surf, nullptr, argb);
  s.surface = std::shared_ptr<void>(surf, [](void* p) { SDL_FreeSurface(static_cast<SDL_Surface*>(p)); });
  s.width = w, s.height = h;
}

// A green picture with its own pixels, drawn through the direct software copy.
std::shared_ptr<Sprite> Green(int w, int h) {
  auto s = std::make_shared<Sprite>();
  Fill(*s, w, h, 0xff00ff00);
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

// Pictures come and go with story lines while one window renderer lives on: a picture made where an
// earlier one was freed must be drawn as itself, not from the resized or coded copies of the other.
TEST(SdlRenderer, APictureAtTheAddressOfOneThatWentIsDrawnAsItself) {
  SDL_Init(0);
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(canvas);
  auto at = [&](int x, int y) {
    return static_cast<const uint32_t*>(canvas->pixels)[y * canvas->pitch / 4 + x] & 0xffffff;
  };
  {
    SdlRenderer renderer(r, canvas);
    alignas(Sprite) unsigned char room[sizeof(Sprite)];
    for (uint32_t argb : {0xff00ff00u, 0xffff0000u}) {  // green, then red in the same place
      auto* picture = new (room) Sprite;
      Fill(*picture, 32, 32, argb);
      DrawList list;
      // At another size, plain and tinted: the two ways that keep copies by picture.
      list.items.push_back(ImageDraw{picture, {100, 100, 64, 64}, {1, 1, 1, 1}, Image::FillMethod::None, 1, 0, 0});
      list.items.push_back(ImageDraw{picture, {300, 300, 64, 64}, {1, 1, 1, 0.5f}, Image::FillMethod::None, 1, 0, 0});
      for (int frame = 0; frame < 3; ++frame) renderer.Draw(list);  // a tint is copied once it holds
      SDL_RenderPresent(r);
      EXPECT_EQ(at(130, 130), argb & 0xffffff);
      // Half of the colour over the black background, and none of the other.
      const uint32_t half = at(330, 330), lit = (argb & 0xffffff) / 0xff;  // 0x010000 or 0x000100
      EXPECT_EQ(half % lit, 0u) << std::hex << half;
      const int level = static_cast<int>(half / lit);
      EXPECT_NEAR(level, 0x80, 2) << std::hex << half;
      picture->~Sprite();
    }
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(canvas);
}
}  // namespace
