#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>

#include "platform/DrawList.h"
#include "platform/soft/FontSet.h"
#include "platform/soft/SoftRenderer.h"

namespace {
// Loaded on the first call and kept until the program ends, so the set outlives the Frames whose
// renderers are built on it.
FontSet& Fonts() {
  static FontSet fonts(FontFiles::Installed());
  return fonts;
}

// A picture of one colour (straight RGBA bytes), optionally with a see-through left half.
std::shared_ptr<Sprite> Picture(int w, int h, uint32_t r, uint32_t g, uint32_t b, bool clearLeftHalf = false) {
  auto s = std::make_shared<Sprite>();
  auto img = std::make_shared<PixelImage>(w, h, Rgba::Pack(r, g, b, 255));
  // Zero clears colour and alpha together. The halving is whole-number: a width of 20 clears
  // columns 0 to 9, and an odd width leaves its middle column opaque.
  if (clearLeftHalf)
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w / 2; ++x) img->Row(y)[x] = 0;
  s->surface = img;
  s->width = w, s->height = h;
  return s;
}

ImageDraw PlainFill(Rect r, Color c) { return {nullptr, r, c, Image::FillMethod::None, 1, 0, 0}; }
ImageDraw Pic(const Sprite& s, Rect r, Color c = {1, 1, 1, 1}) { return {&s, r, c, Image::FillMethod::None, 1, 0, 0}; }

struct Frame {
  PixelImage image{720, 1280};
  SoftRenderer renderer{Fonts()};
  void Draw(std::vector<DrawItem> items, Color background = {0, 0, 0, 1}) {
    DrawList list;
    list.background = background;
    list.items = std::move(items);
    renderer.Draw(list, image);
  }
  // The alpha byte is masked off, so 0 means black whatever alpha the pixel holds.
  uint32_t At(int x, int y) const { return image.Row(y)[x] & 0xffffff; }  // 0xBBGGRR
};

struct PixelProbe {
  int x, y;
  uint32_t bgr;
};
void Expect(const Frame& f, std::initializer_list<PixelProbe> probes) {
  for (const PixelProbe& p : probes) {
    SCOPED_TRACE(::testing::Message() << p.x << "," << p.y);
    EXPECT_EQ(f.At(p.x, p.y), p.bgr);
  }
}

TEST(SoftRenderer, MasksClipPlainColoursAndPictures) {
  auto green = Picture(64, 64, 0, 255, 0);
  Frame f;
  f.Draw({
      ClipDraw{true, {100, 100, 200, 200}},
      PlainFill({0, 0, 720, 200}, {1, 0, 0, 1}),  // red, cut at y = 100 and x = 300
      Pic(*green, {250, 250, 100, 100}),
      ClipDraw{false, {}},
      PlainFill({600, 600, 50, 50}, {0, 0, 1, 1}),  // after the mask: whole
      ClipDraw{true, {-50, 1200, 100, 500}},        // a mask past the frame's edge is cut to it
      PlainFill({0, 1100, 720, 180}, {1, 1, 1, 1}),
  });
  Expect(f, {{150, 150, 0x0000ff},
             {150, 50, 0},
             {350, 150, 0},
             {290, 290, 0x00ff00},
             {320, 320, 0},
             {620, 620, 0xff0000},
             {10, 1250, 0xffffff},
             {60, 1250, 0},
             {10, 1150, 0}});
}

TEST(SoftRenderer, TintsAlphaFillsAndMirrors) {
  auto white = Picture(10, 10, 255, 255, 255);
  auto half = Picture(20, 10, 255, 255, 255, true);  // left half clear
  Frame f;
  ImageDraw cut = Pic(*white, {400, 0, 100, 100});
  cut.fillMethod = Image::FillMethod::Horizontal;
  cut.fillAmount = 0.5f;
  cut.fillOrigin = 1;  // the right half shows
  ImageDraw bottom = Pic(*white, {400, 200, 100, 100});
  bottom.fillMethod = Image::FillMethod::Vertical;
  bottom.fillAmount = 0.25f;  // the bottom quarter shows
  f.Draw({
      Pic(*white, {0, 0, 100, 100}, {1, 0, 0, 1}),       // tinted red, drawn ten times its size
      Pic(*white, {0, 200, 100, 100}, {0, 0, 1, 0.5f}),  // half-transparent blue over black
      PlainFill({200, 0, 100, 100}, {1, 1, 1, 1}),
      PlainFill({200, 0, 100, 100}, {0, 1, 0, 0.5f}),  // half green over white
      cut, bottom, SpriteDraw{half.get(), {0, 400, 200, 100}, 0, false, {1, 1, 1, 1}},
      SpriteDraw{half.get(), {0, 600, 200, 100}, 0, true, {1, 1, 1, 1}},  // flipped: the left shows
  });
  Expect(f, {{50, 50, 0x0000ff},
             {50, 250, 0x800000},
             {250, 50, 0x7fff7f},
             {420, 50, 0},
             {480, 50, 0xffffff},
             {450, 230, 0},
             {450, 290, 0xffffff},
             {50, 450, 0},
             {150, 450, 0xffffff},
             {50, 650, 0xffffff},
             {150, 650, 0}});
}

TEST(SoftRenderer, TurnsSpritesAboutTheirBottomCentre) {
  auto red = Picture(20, 100, 255, 0, 0);
  Frame f;
  // A tall bar standing at (360, 600), turned 90 degrees counter-clockwise: it lies to the left.
  f.Draw({SpriteDraw{red.get(), {350, 500, 20, 100}, 90, false, {1, 1, 1, 1}}});
  // The turned bar covers about x 260 to 360 and y 590 to 610. The second probe would be red had
  // it turned clockwise, the third had it not turned at all.
  Expect(f, {{300, 595, 0x0000ff}, {420, 595, 0}, {360, 540, 0}});
}

TEST(SoftRenderer, TextShowsItsLettersOutlineAndShadowAndFadesWithItsColour) {
  Frame f;
  TextDraw t{"星星星", {100, 100, 400, 100}, 40, true, false, 1.25f, TextAnchor::MiddleCenter, {1, 1, 1, 1}, {}, {}};
  t.outline = TextDraw::Effect{{1, 0, 0, 1}, {3, 3}};
  TextDraw faded = t;
  // Moved 200 down, out of the area counted for the first text, so the two checks cannot mix.
  faded.rect.y = 300;
  faded.color.a = 0;
  faded.outline.reset();
  f.Draw({t, faded}, {0, 0, 1, 1});
  int white = 0, red = 0, blue = 0;
  for (int y = 100; y < 200; ++y)
    for (int x = 100; x < 500; ++x) {
      // Only exact colours count; blended pixels on the letters' edges fall into none of the three
      // sums.
      uint32_t p = f.At(x, y);
      white += p == 0xffffff, red += p == 0x0000ff, blue += p == 0xff0000;
    }
  EXPECT_GT(white, 300) << "the letters' own colour";
  EXPECT_GT(red, 300) << "the outline ring around them";
  EXPECT_GT(blue, 20000) << "the background between";
  for (int y = 300; y < 400; ++y)
    for (int x = 100; x < 500; ++x) ASSERT_EQ(f.At(x, y), 0xff0000u) << "a text faded to nothing draws nothing";
}

TEST(SoftRenderer, ADissolveEatsThePictureAsItRuns) {
  auto white = Picture(64, 64, 255, 255, 255);
  auto count = [&](float amount) {
    Frame f;
    ImageDraw d = Pic(*white, {0, 0, 64, 64});
    d.dissolve = amount;
    f.Draw({d});
    int shown = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) shown += f.At(x, y) != 0;
    return shown;
  };
  int whole = count(0), half = count(0.5f), gone = count(1);
  EXPECT_EQ(whole, 64 * 64);
  EXPECT_LT(half, whole);
  EXPECT_GT(half, 0);
  EXPECT_EQ(gone, 0);
}
// A picture whose pixels come from colourAt (packed RGBA), measured as the decoder measures one.
std::shared_ptr<Sprite> Painted(int w, int h, const std::function<uint32_t(int, int)>& colourAt) {
  auto s = std::make_shared<Sprite>();
  auto img = std::make_shared<PixelImage>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img->Row(y)[x] = colourAt(x, y);
  s->shape =
      PictureShape::Measure(reinterpret_cast<const uint8_t*>(img->pixels.data()) + 3, w, h, 4, std::ptrdiff_t{w} * 4);
  s->surface = img;
  s->width = w, s->height = h;
  return s;
}

// Leaving out what later items hide (DrawList::DropCovered) changes no pixel of the frame, even
// where covers sit on fractional positions, are scaled, mirrored, cut by masks or fills, or have
// soft edges that blend over what lies under them.
TEST(SoftRenderer, LeavingOutHiddenItemsChangesNoPixel) {
  // Stripes, so that a misplaced or left-out pixel shows.
  auto backdrop = Painted(96, 160, [](int x, int y) { return Rgba::Pack(x * 2, y, (x + y) & 0xff, 255); });
  // A panel with a clear corner, an 8-pixel soft border and a solid middle: the solid part starts
  // right at the first pixel that can be solid, so a cover that reaches too far shows.
  auto panel = Painted(120, 90, [](int x, int y) {
    int edge = std::min({x, y, 119 - x, 89 - y});
    if (x < 10 && y < 10) return 0u;
    return Rgba::Pack(200, 180 - y, 40 + x, edge >= 8 ? 255 : 30 * edge + 10);
  });
  auto guest = Painted(40, 60, [](int x, int y) { return Rgba::Pack(x * 6, 90, y * 4, x >= 8 && x < 32 ? 255 : 120); });
  TextDraw line{"星星 abc", {120, 480, 400, 60}, 44, false, false, 1, TextAnchor::MiddleLeft, {1, 1, 1, 1}, {}, {}};
  line.outline = TextDraw::Effect{{0, 0, 0, 1}, {2, 2}};
  const Color dim{0, 0, 0, 0.55f}, white{1, 1, 1, 1};
  struct Case {
    const char* name;
    std::vector<DrawItem> items;
  };
  const Case cases[] = {
      {"a page of layers under a dimmed dialog",
       {SpriteDraw{backdrop.get(), {-120, -160, 960, 1600}, 0, false, white},
        SpriteDraw{guest.get(), {201.3f, 300.6f, 173.1f, 259.4f}, 0, true, white}, Pic(*guest, {60, 900, 80, 120}),
        line, PlainFill({0, 0, 720, 1280}, dim), Pic(*panel, {33.3f, 150.7f, 653.9f, 801.2f}),
        Pic(*panel, {100.5f, 400.25f, 300, 200}, {0.5f, 1, 1, 1}), line}},
      {"a mirrored solid cover and a tinted one",
       {PlainFill({0, 0, 720, 1280}, {0.2f, 0.4f, 0.6f, 1}), Pic(*guest, {300, 300, 100, 100}),
        SpriteDraw{panel.get(), {150.5f, 150.5f, 500.2f, 400.7f}, 0, true, {0.9f, 0.3f, 0.5f, 1}},
        SpriteDraw{guest.get(), {320, 620, 80, 120}, 0, false, white},
        SpriteDraw{panel.get(), {250, 550, 400, 300}, 0, false, white}}},
      {"masks and fills",
       {Pic(*backdrop, {0, 0, 720, 1280}), ClipDraw{true, {100.5f, 100.5f, 300.2f, 300.7f}},
        Pic(*guest, {90, 90, 200, 300}), line, ClipDraw{false, {}},
        [&] {
          ImageDraw cut = Pic(*panel, {50, 50, 600, 400});
          cut.fillMethod = Image::FillMethod::Horizontal, cut.fillAmount = 0.6f, cut.fillOrigin = 1;
          return DrawItem{cut};
        }(),
        ClipDraw{true, {0, 800, 720, 300}}, PlainFill({0, 700, 720, 500}, {1, 0.5f, 0, 1}), ClipDraw{false, {}},
        Pic(*panel, {-40, 650, 800, 700})}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame all, culled;
    all.Draw(c.items, {0.1f, 0.1f, 0.1f, 1});
    DrawList list;
    list.items = c.items;
    list.DropCovered(720, 1280);
    size_t marked = std::count_if(list.items.begin(), list.items.end(), [](const DrawItem& d) {
      const auto* i = std::get_if<ImageDraw>(&d);
      const auto* s = std::get_if<SpriteDraw>(&d);
      return (i && i->hidden.w > 0) || (s && s->hidden.w > 0);
    });
    EXPECT_TRUE(list.items.size() < c.items.size() || marked > 0) << "the case leaves nothing out";
    culled.Draw(list.items, {0.1f, 0.1f, 0.1f, 1});
    size_t wrong = 0;
    for (size_t i = 0; i < all.image.pixels.size(); ++i) wrong += all.image.pixels[i] != culled.image.pixels[i];
    EXPECT_EQ(wrong, 0u);
  }
}
}  // namespace

TEST(SoftRenderer, UnderlinesOnlyTheBytesAskedForInABandUnderTheLine) {
  // A name being typed: "ab字" committed, "ㄗㄞˇ" still composing. Underlined, the composition
  // gets a thin band under its own letters only; the whole text, one under all of them.
  const std::string typed = "ab字", composing = "ㄗㄞˇ";
  TextDraw plain{typed + composing,      {100, 100, 500, 80}, 40, false, false, 1.25f,
                 TextAnchor::MiddleLeft, {1, 1, 1, 1},        {}, {}};
  TextDraw tail = plain, whole = plain;
  tail.underlineFrom = static_cast<int>(typed.size());
  tail.underlineTo = static_cast<int>(plain.text.size());
  whole.underlineTo = static_cast<int>(plain.text.size());
  Frame base, a, b;
  base.Draw({plain});
  a.Draw({tail});
  b.Draw({whole});
  struct Span {
    int x0 = 10000, x1 = -1, y0 = 10000, y1 = -1, n = 0;
  };
  auto diff = [&base](const Frame& f) {
    Span s;
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 720; ++x)
        if (f.At(x, y) != base.At(x, y)) {
          s.x0 = std::min(s.x0, x), s.x1 = std::max(s.x1, x), s.y0 = std::min(s.y0, y), s.y1 = std::max(s.y1, y);
          ++s.n;
        }
    return s;
  };
  const Span t = diff(a), w = diff(b);
  ASSERT_GT(t.n, 0) << "the composition is underlined";
  EXPECT_LE(t.y1 - t.y0, 3) << "a thin band, not the letters drawn again";
  EXPECT_EQ(t.y0, w.y0);
  EXPECT_EQ(w.x0, 100) << "the whole text's band starts where the text does";
  EXPECT_GT(t.x0, w.x0 + 40) << "the committed letters are not underlined";
  EXPECT_NEAR(t.x1, w.x1, 1) << "both bands end where the text does";
}
