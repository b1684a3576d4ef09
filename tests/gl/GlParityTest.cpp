// The GL renderer against the software renderer, the reference: the same draw lists (the table
// cases below and the game's pages) drawn by both, compared pixel by pixel. Runs under a virtual X
// server with Mesa's GL (llvmpipe) where the machine has no graphics card.
//
// The tolerance: a pixel is off where any channel differs by more than kChannel (the two resample
// scaled pictures and place text edges a little differently); a frame passes while at most
// kOffShare (0.2 %) of its pixels are off and the mean difference over all channels stays under
// kMean (0.5 of 255). The game's pages come to under 0.03 % off; a missing tint, a wrong fill amount,
// a picture shifted by a few pixels or a wrong blend puts 1 to 10 % off (MutatedCasesFail proves
// it on one case). Each frame's figures are printed.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Scenes.h"
#include "core/LocalDataControl.h"
#include "platform/DrawList.h"
#include "platform/gl/GlRenderer.h"
#include "platform/soft/FontSet.h"
#include "platform/soft/PixelDifference.h"
#include "platform/soft/PngFile.h"
#include "platform/soft/SoftRenderer.h"
#include "platform/soft/StbImageDecoder.h"
#include "tests/support/TestWorld.h"

namespace {
constexpr int kChannel = 40;
constexpr double kOffShare = 0.002, kMean = 0.5;

struct Difference {
  double offShare = 0, mean = 0;
  bool Within() const { return offShare <= kOffShare && mean <= kMean; }
};

Difference Compare(const PixelImage& a, const PixelImage& b, const std::string& what) {
  const PixelDifference p = PixelDifference::Of(a, b, kChannel);
  // The margin each frame leaves, in the test's output.
  std::printf("parity: %-50s %6.3f %% off, mean %.3f\n", what.c_str(), p.offShare * 100, p.mean);
  return {p.offShare, p.mean};
}

FontSet& Fonts() {
  static FontSet fonts(FontFiles::Installed());
  return fonts;
}

// A hidden window with a GL ES 3 context, made once for the whole program.
class Gl {
 public:
  static Gl& Get() {
    static Gl gl;
    return gl;
  }
  GlRenderer* renderer() { return renderer_.get(); }
  std::string error;

 private:
  Gl() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      error = SDL_GetError();
      return;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    window_ = SDL_CreateWindow("parity", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) {
      error = SDL_GetError();
      return;
    }
    renderer_ = std::make_unique<GlRenderer>(Fonts());
    if (!renderer_->Init(error)) renderer_.reset();
  }
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  std::unique_ptr<GlRenderer> renderer_;
};

struct Drawn {
  PixelImage soft, gl;
};

Drawn DrawBoth(const DrawList& list, int w, int h) {
  Drawn d;
  static SoftRenderer soft(Fonts());
  d.soft = PixelImage(w, h);
  soft.Draw(list, d.soft);
  GlRenderer* gl = Gl::Get().renderer();
  gl->Resize(w, h);
  gl->Draw(list);
  d.gl = gl->ReadBack();
  return d;
}

// Both frames into the test's output folder, for a reviewer to look at when a case fails.
void Keep(const Drawn& d, const std::string& name) {
  const std::string dir = testing::TempDir();
  std::string error;
  PngFile::Write(d.soft, dir + "/parity_" + name + "_soft.png", error);
  PngFile::Write(d.gl, dir + "/parity_" + name + "_gl.png", error);
}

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

ImageDraw PlainFill(Rect r, Color c) { return {nullptr, r, c, Image::FillMethod::None, 1, 0, 0}; }
ImageDraw Pic(const Sprite& s, Rect r, Color c = {1, 1, 1, 1}) { return {&s, r, c, Image::FillMethod::None, 1, 0, 0}; }
ImageDraw Filled(const Sprite& s, Rect r, Image::FillMethod m, float amount, int origin) {
  ImageDraw d = Pic(s, r);
  d.fillMethod = m, d.fillAmount = amount, d.fillOrigin = origin;
  return d;
}

struct Pictures {
  // Soft stripes and blocks, so a misplaced, mis-scaled or mis-tinted pixel shows.
  std::shared_ptr<Sprite> backdrop =
      Painted(96, 160, [](int x, int y) { return Rgba::Pack((x / 8) * 20 & 0xff, (y / 10) * 16 & 0xff, 120, 255); });
  // A panel with a clear corner and a soft border: premultiplied edges that blend.
  std::shared_ptr<Sprite> panel = Painted(120, 90, [](int x, int y) {
    int edge = std::min({x, y, 119 - x, 89 - y});
    if (x < 10 && y < 10) return 0u;
    uint32_t a = edge >= 8 ? 255 : 30 * edge + 10;
    return Rgba::Scale(Rgba::Pack(200, 180 - y, 40 + x, 255), a);
  });
  std::shared_ptr<Sprite> guest = Painted(40, 60, [](int x, int y) {
    uint32_t a = x >= 8 && x < 32 ? 255 : 120;
    return Rgba::Scale(Rgba::Pack((x * 6) & 0xff, 90, (y * 4) & 0xff, 255), a);
  });
  // Large blocks, drawn at its own size: the mutations' picture.
  std::shared_ptr<Sprite> board = Painted(300, 300, [](int x, int y) {
    return ((x / 25 + y / 25) % 2) ? Rgba::Pack(230, 60, 40, 255) : Rgba::Pack(30, 160, 220, 255);
  });
};

Pictures& Pics() {
  static Pictures p;
  return p;
}

struct Case {
  std::string name;
  std::vector<DrawItem> items;
};

std::vector<Case> Cases() {
  Pictures& p = Pics();
  TextDraw line{"星仔雜貨店 abc 123",   {60, 480, 600, 80}, 44, false, false, 1,
                TextAnchor::MiddleLeft, {1, 1, 1, 1},       {}, {}};
  TextDraw ringed = line;
  ringed.rect.y = 600;
  ringed.outline = TextDraw::Effect{{0.3f, 0.1f, 0, 1}, {2, 2}};
  ringed.shadow = TextDraw::Effect{{0, 0, 0, 0.5f}, {3, -3}};
  TextDraw faded = line;
  faded.rect.y = 720, faded.color = {1, 0.9f, 0.2f, 0.5f}, faded.bold = true;
  TextDraw popping = line;  // a panel's text part way through its pop-in, laid out at its resting size
  popping.rect = {60, 300, 600, 120}, popping.scale = 0.6f, popping.wrap = true;
  TextDraw typed = line;  // typing: the first three characters of the line shown where they will stand
  typed.rect.y = 600, typed.shown = 9;
  TextDraw composing = line;  // an input method's composition, underlined
  composing.rect.y = 800, composing.underlineFrom = 6, composing.underlineTo = 15;
  ImageDraw dissolving = Pic(*p.panel, {100, 300, 480, 360});
  dissolving.dissolve = 0.4f;
  ImageDraw nearlyGone = Pic(*p.board, {100, 800, 480, 360});
  nearlyGone.dissolve = 0.8f;
  const Color white{1, 1, 1, 1};
  return {
      {"plain colours and alpha",
       {PlainFill({0, 0, 720, 1280}, {0.9f, 0.85f, 0.7f, 1}), PlainFill({50.5f, 80.25f, 300.7f, 200.2f}, {1, 0, 0, 1}),
        PlainFill({200, 150, 400, 300}, {0, 0, 1, 0.5f}), PlainFill({0, 900, 720, 100}, {0, 0, 0, 0.55f})}},
      {"pictures scaled, tinted, mirrored and turned",
       {Pic(*p.backdrop, {0, 0, 720, 1280}), Pic(*p.board, {210, 100, 300, 300}),
        Pic(*p.panel, {33.3f, 450.7f, 653.9f, 401.2f}, {1, 0.6f, 0.6f, 1}),
        SpriteDraw{p.guest.get(), {201.3f, 300.6f, 173.1f, 259.4f}, 0, true, white},
        SpriteDraw{p.guest.get(), {500, 900, 120, 180}, 30, false, {1, 1, 1, 0.8f}},
        Pic(*p.panel, {100, 1000, 240, 180}, {1, 1, 1, 0.5f})}},
      {"fills from every side",
       {PlainFill({0, 0, 720, 1280}, {0.2f, 0.2f, 0.25f, 1}),
        Filled(*p.board, {40, 40, 300, 300}, Image::FillMethod::Horizontal, 0.6f, 0),
        Filled(*p.board, {380, 40, 300, 300}, Image::FillMethod::Horizontal, 0.35f, 1),
        Filled(*p.board, {40, 400, 300, 300}, Image::FillMethod::Vertical, 0.7f, 0),
        Filled(*p.board, {380, 400, 300, 300}, Image::FillMethod::Vertical, 0.25f, 1),
        [] {
          ImageDraw bar = PlainFill({40, 800, 640, 60}, {0.2f, 0.8f, 0.3f, 1});
          bar.fillMethod = Image::FillMethod::Horizontal, bar.fillAmount = 0.45f;
          return DrawItem{bar};
        }()}},
      {"masks",
       {Pic(*p.backdrop, {0, 0, 720, 1280}), ClipDraw{true, {100.5f, 100.5f, 300.2f, 300.7f}},
        Pic(*p.board, {90, 90, 300, 300}), line, ClipDraw{false, {}}, ClipDraw{true, {0, 800, 720, 300}},
        PlainFill({0, 700, 720, 500}, {1, 0.5f, 0, 1}), ClipDraw{false, {}}}},
      {"texts with outlines, shadows and fades",
       {PlainFill({0, 0, 720, 1280}, {0.35f, 0.5f, 0.6f, 1}), line, ringed, faded,
        WorldTextDraw{"+120", 40, {360, 900}, {1, 0.9f, 0.3f, 1}, true}}},
      {"texts popping in, typed and underlined",
       {PlainFill({0, 0, 720, 1280}, {0.35f, 0.5f, 0.6f, 1}), popping, typed, composing}},
      {"a dissolve", {PlainFill({0, 0, 720, 1280}, {0.1f, 0.1f, 0.1f, 1}), dissolving, nearlyGone}},
  };
}

DrawList ListOf(const Case& c) {
  DrawList list;
  list.background = {0.1f, 0.1f, 0.1f, 1};
  list.items = c.items;
  return list;
}

class GlParity : public testing::Test {
 protected:
  void SetUp() override {
    if (!Gl::Get().renderer()) FAIL() << "no GL ES 3 context (Mesa under Xvfb): " << Gl::Get().error;
  }
};

TEST_F(GlParity, TableCasesMatchTheSoftwareRenderer) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    Drawn d = DrawBoth(ListOf(c), 720, 1280);
    Difference diff = Compare(d.soft, d.gl, c.name);
    EXPECT_TRUE(diff.Within()) << "off " << diff.offShare * 100 << " %, mean " << diff.mean;
    if (!diff.Within()) Keep(d, c.name.substr(0, 12));
  }
}

// One case changed in the GL frame only, four ways: each must fall outside the tolerance, or the
// parity above would prove nothing.
TEST_F(GlParity, MutatedCasesFail) {
  const Case base = Cases()[2];  // fills from every side, the board among them
  const Pictures& p = Pics();
  using Change = std::function<void(std::vector<DrawItem>&)>;
  auto adding = [&](Color c) -> Change {
    return [&p, c](std::vector<DrawItem>& items) { items.push_back(Pic(*p.board, {210, 900, 300, 300}, c)); };
  };
  const Change same = [](std::vector<DrawItem>&) {};
  struct Mutation {
    const char* name;
    Change reference, drawn;  // the software frame's case, the GL frame's
  } mutations[] = {
      {"a missing tint", adding({1, 0.5f, 0.5f, 1}), adding({1, 1, 1, 1})},
      {"a wrong fill amount", same, [](auto& items) { std::get<ImageDraw>(items[1]).fillAmount = 0.5f; }},
      {"a picture shifted by 6 pixels", same, [](auto& items) { std::get<ImageDraw>(items[3]).rect.x += 6; }},
      {"a wrong blend", adding({1, 1, 1, 0.5f}), adding({1, 1, 1, 1})},  // half see-through drawn opaque
  };
  for (const Mutation& m : mutations) {
    SCOPED_TRACE(m.name);
    Case reference = base, changed = base;
    m.reference(reference.items);
    m.drawn(changed.items);
    Drawn soft = DrawBoth(ListOf(reference), 720, 1280);
    Drawn gl = DrawBoth(ListOf(changed), 720, 1280);
    Difference diff = Compare(soft.soft, gl.gl, std::string("mutated: ") + m.name);
    EXPECT_FALSE(diff.Within()) << "off " << diff.offShare * 100 << " %, mean " << diff.mean;
  }
}

// The game's own pages, as a new player meets them, at the design canvas and a phone's.
TEST_F(GlParity, PagesMatchTheSoftwareRenderer) {
  StbImageDecoder decoder;
  ResourceStore::SetImageDecoder(&decoder);
  struct Screen {
    int w, h;
  };
  for (Screen screen : {Screen{720, 1280}, Screen{1080, 2340}}) {
    TestWorld w;
    ResourceStore::SetDecodePixels(true);
    w.rt->screen.FitScreen(screen.w, screen.h);
    const int height = w.rt->screen.height;
    RegisterScenes(*w.rt);
    w.BuildPersistent();
    w.rt->Find<LocalDataControl>()->CreatePlayer("阿明");
    for (const char* scene : {"Logo", "Name", "Main", "Work"}) {
      SCOPED_TRACE(std::string(scene) + " at " + std::to_string(height));
      w.rt->LoadScene(scene);
      w.Seconds(4);
      DrawList list;
      list.Build(*w.rt);
      Drawn d = DrawBoth(list, w.rt->screen.width, w.rt->screen.height);
      Difference diff = Compare(d.soft, d.gl, std::string(scene) + " at 720x" + std::to_string(height));
      EXPECT_TRUE(diff.Within()) << "off " << diff.offShare * 100 << " %, mean " << diff.mean;
      Keep(d, std::string(scene) + std::to_string(height));
    }
    w.resources.ReleaseUploads();
    ResourceStore::SetDecodePixels(false);
  }
  ResourceStore::SetImageDecoder(nullptr);
}
}  // namespace

namespace {
// The kept frame: the same list again draws nothing, a picture that moved a little draws its part
// only, a changed text draws everything; each frame comes out exactly as drawing its list whole.
TEST_F(GlParity, AChangedPartIsDrawnAloneAndShowsWhatDrawingTheWholeShows) {
  const Pictures& p = Pics();
  TextDraw title{"今天的營業額",         {60, 1000, 600, 80}, 40, false, false, 1,
                 TextAnchor::MiddleLeft, {1, 1, 1, 1},        {}, {}};
  auto frame = [&](float girlX, const char* text) {
    DrawList list;
    list.background = {0.1f, 0.1f, 0.1f, 1};
    title.text = text;
    list.items = {Pic(*p.backdrop, {0, 0, 720, 1280}), Pic(*p.panel, {100, 200, 300, 200}, {1, 1, 1, 0.7f}),
                  SpriteDraw{p.guest.get(), {girlX, 500, 80, 120}, 0, girlX > 300, {1, 1, 1, 1}}, title};
    return list;
  };
  GlRenderer* gl = Gl::Get().renderer();
  gl->Resize(720, 1280);
  struct Step {
    float girlX;
    const char* text;
    GlRenderer::Drawn expected;
  } steps[] = {
      {250, "今天的營業額", GlRenderer::Drawn::Whole},  // a new size: nothing kept yet
      {250, "今天的營業額", GlRenderer::Drawn::Nothing},
      {262.5f, "今天的營業額", GlRenderer::Drawn::Part},  // walking, over the soft-edged panel
      {310, "今天的營業額", GlRenderer::Drawn::Part},     // and turning round
      {310, "明天的營業額", GlRenderer::Drawn::Whole},
  };
  gl->Resize(64, 64);  // whatever was kept goes
  gl->Resize(720, 1280);
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.text) + " at " + std::to_string(s.girlX));
    const DrawList list = frame(s.girlX, s.text);
    gl->Draw(list);
    EXPECT_EQ(gl->LastDrawn(), s.expected);
    const PixelImage kept = gl->ReadBack();
    gl->Resize(64, 64);
    gl->Resize(720, 1280);
    gl->Draw(list);  // drawn whole
    ASSERT_EQ(gl->LastDrawn(), GlRenderer::Drawn::Whole);
    const PixelImage whole = gl->ReadBack();
    size_t wrong = 0;
    for (size_t i = 0; i < whole.pixels.size(); ++i) wrong += kept.pixels[i] != whole.pixels[i];
    EXPECT_EQ(wrong, 0u);
  }
}
}  // namespace
