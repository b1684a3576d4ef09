#include "platform/DrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Outline.h"
#include "platform/Runtime.h"
#include "platform/Shadow.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "platform/UIOrder.h"

namespace {
Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

std::optional<ImageDraw> FromImage(const Image& img, Color tint) {
  RectTransform* rt = img.rect();
  if (!rt) return std::nullopt;
  Color c = Mul(img.color, tint);
  if (c.a <= 0.001f) return std::nullopt;
  Rect r = rt->WorldRect();
  const Sprite* sp = img.sprite.get();
  // Only an image with a sprite can dissolve; a plain colour gets 0. From 0.999 up the image
  // counts as gone and is dropped.
  float amount = sp ? std::min(img.GetFloat("_Amount"), 1.f) : 0.f;
  if (amount >= 0.999f) return std::nullopt;
  if (sp && img.preserveAspect && sp->width > 0 && sp->height > 0) {
    float sw = static_cast<float>(sp->width), sh = static_cast<float>(sp->height);
    // The smaller ratio fits the whole picture inside: a 100x50 sprite in a 200x200 rectangle
    // gives k = min(2, 4) = 2, so 200x100, centred 50 down.
    float k = std::min(r.w / sw, r.h / sh);
    float w = sw * k, h = sh * k;
    r = {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
  }
  float fill = std::max(0.f, std::min(1.f, img.fillAmount));
  return ImageDraw{sp, r, c, img.fillMethod, fill, img.fillOrigin, std::max(0.f, amount)};
}

std::optional<TextDraw> FromText(const Text& t) {
  if (!t.rect() || t.text.empty() || t.color.a <= 0.001f) return std::nullopt;
  return DrawList::Describe(t);
}
}  // namespace

TextDraw DrawList::Describe(const Text& t) {
  RectTransform* rt = t.rect();
  TextDraw d{t.text, rt ? rt->WorldRect() : Rect{}, t.fontSize, t.bold, t.wrap, t.lineSpacing, t.alignment, t.color, {},
             {}};
  d.bestFit = t.resizeTextForBestFit;
  d.underlineFrom = t.underlineFrom;
  d.underlineTo = t.underlineTo;
  d.minFontSize = t.resizeTextMinSize;
  d.scale = std::fabs(t.gameObject()->lossyScale().y);
  d.source = &t;
  if (t.typingWhole.size() > t.text.size() && t.typingWhole.compare(0, t.text.size(), t.text) == 0) {
    d.text = t.typingWhole;
    d.shown = t.text.size();
  }
  if (auto* o = t.gameObject()->GetComponent<Outline>(); o && o->enabled())
    d.outline = TextDraw::Effect{o->effectColor, o->effectDistance};
  if (auto* s = t.gameObject()->GetComponent<Shadow>(); s && s->enabled())
    d.shadow = TextDraw::Effect{s->effectColor, s->effectDistance};
  return d;
}

Rect ImageDraw::Filled() const {
  Rect f = rect;
  if (fillMethod == Image::FillMethod::Horizontal) {
    f.w = rect.w * fillAmount;
    if (fillOrigin == 1) f.x = rect.x + rect.w - f.w;
  } else if (fillMethod == Image::FillMethod::Vertical) {
    f.h = rect.h * fillAmount;
    if (fillOrigin == 0) f.y = rect.y + rect.h - f.h;  // from the bottom up
  }
  return f;
}

ImageDraw::Cut ImageDraw::PictureCut() const {
  const float amount = std::clamp(fillAmount, 0.f, 1.f);
  const float sw = static_cast<float>(sprite->width), sh = static_cast<float>(sprite->height);
  Cut c{{0, 0, sw, sh}, rect};
  if (fillMethod == Image::FillMethod::Horizontal) {
    c.src.w = std::floor(sw * amount);
    c.dst.w = rect.w * amount;
    if (fillOrigin == 1) c.src.x = sw - c.src.w, c.dst.x = rect.x + rect.w - c.dst.w;
  } else if (fillMethod == Image::FillMethod::Vertical) {
    c.src.h = std::floor(sh * amount);
    c.dst.h = rect.h * amount;
    if (fillOrigin == 0) c.src.y = sh - c.src.h, c.dst.y = rect.y + rect.h - c.dst.h;  // from the bottom up
  }
  return c;
}

// What an item may touch and what it hides, for DropCovered (a namespace of its own: the build
// compiles several sources as one, and they would share an anonymous namespace).
namespace Covers {
namespace {
// Boxes in canvas units, edges x0 <= x1, y0 <= y1.
struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  bool Inside(const Box& o) const { return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1; }
  Box Cut(const Box& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
  Box Grown(float dx, float dy) const { return {x0 - dx, y0 - dy, x1 + dx, y1 + dy}; }
};
Box Of(const Rect& r) { return {r.x, r.y, r.x + r.w, r.y + r.h}; }

// Renderers place items on whole pixels and cut plain colours to whole pixels: a box may show up
// to this much larger or smaller. Past the screen's edge, as far as anything goes.
constexpr float kSlack = 2;
constexpr float kFar = 1e9f;
bool Solid(Color c) { return c.a * 255.f >= 254.5f; }

// What an item may touch (the whole clip when unknown: lines of text may run past their box) and
// what it paints fully opaque for sure (empty when nothing), before its clip.
struct Footprint {
  std::optional<Box> touches;
  Box hides;
};

// The part of a drawn box that its solid part (mapped into it) hides for sure. Where the solid part
// reaches the drawn edge only rounding moves that side, and at or past the screen's edge it hides
// up to the edge; an inner side blends over (bx, by) with the see-through pixels next to it.
Box Hidden(const Box& drawn, const Box& solid, float bx, float by, const Box& screen) {
  Box h;
  h.x0 = solid.x0 > drawn.x0 ? solid.x0 + bx : drawn.x0 <= screen.x0 ? -kFar : drawn.x0 + kSlack;
  h.y0 = solid.y0 > drawn.y0 ? solid.y0 + by : drawn.y0 <= screen.y0 ? -kFar : drawn.y0 + kSlack;
  h.x1 = solid.x1 < drawn.x1 ? solid.x1 - bx : drawn.x1 >= screen.x1 ? kFar : drawn.x1 - kSlack;
  h.y1 = solid.y1 < drawn.y1 ? solid.y1 - by : drawn.y1 >= screen.y1 ? kFar : drawn.y1 - kSlack;
  return h;
}

// Where a box of the picture lands when its src part (picture pixels) is drawn into dst.
Box Mapped(const PixelBox& b, const Rect& src, const Rect& dst, bool mirrored, int width) {
  float kx = dst.w / src.w, ky = dst.h / src.h;
  float bx = static_cast<float>(mirrored ? width - b.x - b.w : b.x);
  return {dst.x + (bx - src.x) * kx, dst.y + (static_cast<float>(b.y) - src.y) * ky,
          dst.x + (bx + static_cast<float>(b.w) - src.x) * kx, dst.y + (static_cast<float>(b.y + b.h) - src.y) * ky};
}

// A smooth resampling blends one picture pixel past a box's inner edge, so what shows grows by that
// and the slack.
Footprint OfPicture(const Sprite& sp, const Rect& src, const Rect& dst, bool mirrored, Color c, bool plain,
                    const Box& screen) {
  const Box drawn = Of(dst);
  if (!sp.shape.known || src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return {drawn.Grown(kSlack, kSlack), {}};
  const float bx = dst.w / src.w + kSlack, by = dst.h / src.h + kSlack;
  Footprint f{Box{}, {}};
  if (!sp.shape.visible.empty())
    f.touches = Mapped(sp.shape.visible, src, dst, mirrored, sp.width).Grown(bx, by).Cut(drawn.Grown(kSlack, kSlack));
  if (plain && Solid(c) && !sp.shape.solid.empty())
    f.hides = Hidden(drawn, Mapped(sp.shape.solid, src, dst, mirrored, sp.width).Cut(drawn), bx, by, screen);
  return f;
}

Footprint Of(const SpriteDraw& d, const Box& screen) {
  const Sprite& sp = *d.sprite;
  if (d.rotation != 0) {  // turned about its bottom centre: the box around every turn
    float r = std::hypot(d.rect.w / 2, d.rect.h) + kSlack;
    float cx = d.rect.x + d.rect.w / 2, by = d.rect.y + d.rect.h;
    return {Box{cx - r, by - r, cx + r, by + r}, {}};
  }
  Rect src{0, 0, static_cast<float>(sp.width), static_cast<float>(sp.height)};
  return OfPicture(sp, src, d.rect, d.flip, d.color, true, screen);
}

Footprint Of(const ImageDraw& d, const Box& screen) {
  if (!d.sprite) {
    const Rect f = d.Filled();
    if (f.w <= 0 || f.h <= 0) return {Box{}, {}};
    return {Of(f).Grown(kSlack, kSlack), Solid(d.color) ? Hidden(Of(f), Of(f), 0, 0, screen) : Box{}};
  }
  // A fill cuts the picture and its rectangle alike.
  const Sprite& sp = *d.sprite;
  const auto [src, dst] = d.PictureCut();
  if (src.w <= 0 || src.h <= 0) return {Box{}, {}};
  return OfPicture(sp, src, dst, false, d.color, d.dissolve <= 0.001f, screen);
}

// Drawing around a hidden part costs up to four draws instead of one: worth it for a large part.
constexpr float kHiddenArea = 20000;

float Area(const Box& b) { return b.Empty() ? 0 : (b.x1 - b.x0) * (b.y1 - b.y0); }

// The largest part of what an upright picture or colour shows that one later cover hides.
void MarkHidden(DrawItem& item, const Box& seen, const std::vector<Box>& covers) {
  Rect* hidden = nullptr;
  if (auto* s = std::get_if<SpriteDraw>(&item); s && s->rotation == 0) hidden = &s->hidden;
  if (auto* d = std::get_if<ImageDraw>(&item); d && d->dissolve <= 0.001f && d->fillMethod == Image::FillMethod::None)
    hidden = &d->hidden;
  if (!hidden) return;
  Box best;
  for (const Box& c : covers)
    if (Box part = seen.Cut(c); Area(part) > Area(best)) best = part;
  if (Area(best) >= kHiddenArea && Area(best) * 8 >= Area(seen))
    *hidden = {best.x0, best.y0, best.x1 - best.x0, best.y1 - best.y0};
}

Footprint Of(const TextDraw&, const Box&) { return {std::nullopt, {}}; }
Footprint Of(const WorldTextDraw&, const Box&) { return {std::nullopt, {}}; }
Footprint Of(const ClipDraw&, const Box&) { return {Box{}, {}}; }

}  // namespace
}  // namespace Covers

void DrawList::Build(const Runtime& rt) {
  items.clear();
  world_.clear();
  canvases_.clear();
  // One walk of the tree finds the camera (the first live one), the world's drawables and the
  // canvases.
  const Camera* cam = nullptr;
  rt.ForEachLive([&](Component* c) {
    if (auto* sr = dynamic_cast<SpriteRenderer*>(c)) {
      if (sr->sprite) world_.push_back({sr->sortingOrder, c->gameObject()->position().z, world_.size(), c});
    } else if (auto* tm = dynamic_cast<TextMesh*>(c)) {
      world_.push_back({tm->sortingOrder, c->gameObject()->position().z, world_.size(), c});
    } else if (auto* cv = dynamic_cast<Canvas*>(c)) {
      canvases_.push_back({cv->sortingOrder, c->gameObject()});
    } else if (!cam) {
      cam = dynamic_cast<const Camera*>(c);
    }
  });
  background = cam ? cam->background : Color{0, 0, 0, 1};
  if (cam) AddWorld(*cam);
  AddUI();
  DropCovered(static_cast<float>(rt.screen.width), static_cast<float>(rt.screen.height));
}

void DrawList::AddWorld(const Camera& cam) {
  // std::sort does not keep equal elements in order, so seq settles ties; otherwise overlapping
  // sprites could swap places between frames.
  std::sort(world_.begin(), world_.end(), [](const WorldEntry& a, const WorldEntry& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;  // farther first
    return a.seq < b.seq;
  });
  float ppu = cam.PixelsPerUnit();
  for (auto& e : world_) {
    GameObject* o = e.c->gameObject();
    Vector2 at = cam.WorldToScreenPoint(o->position());
    if (auto* sr = dynamic_cast<const SpriteRenderer*>(e.c)) {
      Vector3 s = o->lossyScale();
      // Pixels become world units, then canvas units. A negative scale mirrors, so size uses its
      // absolute value.
      float w = sr->sprite->width / SpriteRenderer::kPixelsPerUnit * ppu * std::fabs(s.x);
      float h = sr->sprite->height / SpriteRenderer::kPixelsPerUnit * ppu * std::fabs(s.y);
      // The rectangle stands on the projected point, bottom centre. flipX and a negative x scale
      // cancel each other out.
      items.push_back(SpriteDraw{
          sr->sprite.get(), {at.x - w / 2, at.y - h, w, h}, o->rotationZ, sr->flipX != (s.x < 0), sr->color});
    } else if (auto* tm = static_cast<const TextMesh*>(e.c)) {
      // Only sprite renderers and text meshes enter world_, so whatever is not a sprite renderer
      // is a text mesh.
      items.push_back(WorldTextDraw{tm->text, tm->fontSize, at, tm->color, tm->outline});
    }
  }
}

void DrawList::AddUI() {
  UIOrder::Visitor v;
  v.object = [&](GameObject* o, const Rect* clip) {
    // What a mask cuts away whole is not drawn at all: a long scrolled list costs only what shows.
    auto shows = [clip](const Rect& r) {
      // Rectangles that merely touch do not overlap: with a clip spanning x 0 to 100, an item
      // starting at 100 is skipped.
      return !clip ||
             (r.x < clip->x + clip->w && clip->x < r.x + r.w && r.y < clip->y + clip->h && clip->y < r.y + r.h);
    };
    Color tint{1, 1, 1, 1};
    // The tint reaches only the image; text on the same object keeps its own colour and is added
    // after the image, so it lies on top.
    if (auto* b = o->GetComponent<Button>(); b && b->enabled()) tint = b->CurrentTint();
    if (auto* img = o->GetComponent<Image>(); img && img->enabled())
      if (auto d = FromImage(*img, tint); d && shows(d->rect)) items.push_back(*d);
    if (auto* t = o->GetComponent<Text>(); t && t->enabled())
      if (auto d = FromText(*t); d && shows(d->rect)) items.push_back(std::move(*d));
  };
  v.clipChanged = [&](const Rect* clip) { items.push_back(ClipDraw{clip != nullptr, clip ? *clip : Rect{}}); };
  UIOrder::Walk(canvases_, v);
}

std::optional<Rect> DrawList::Reach(const DrawItem& item, float width, float height) {
  using namespace Covers;
  if (!std::holds_alternative<SpriteDraw>(item) && !std::holds_alternative<ImageDraw>(item)) return std::nullopt;
  const Box screen{0, 0, width, height};
  const Footprint f = std::visit([&](const auto& d) { return Of(d, screen); }, item);
  const Box b = f.touches->Cut(screen);
  if (b.Empty()) return Rect{};
  return Rect{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
}

void DrawList::DropCovered(float width, float height) {
  using namespace Covers;
  const Box screen{0, 0, width, height};
  // Each item's clip, front to back; then from the last item back, the covers drawn after it.
  std::vector<Box> clips(items.size(), screen);
  Box clip = screen;
  for (size_t i = 0; i < items.size(); ++i) {
    if (const auto* c = std::get_if<ClipDraw>(&items[i])) clip = c->on ? Of(c->rect) : screen;
    clips[i] = clip;
  }
  std::vector<Box> covers;
  std::vector<bool> drop(items.size(), false);
  for (size_t i = items.size(); i-- > 0;) {
    if (std::holds_alternative<ClipDraw>(items[i])) continue;
    const Footprint f = std::visit([&](const auto& d) { return Of(d, screen); }, items[i]);
    // Renderers clip to every pixel a mask's rectangle touches.
    const Box reach = clips[i].Grown(1, 1);
    const Box seen = (f.touches ? f.touches->Cut(reach) : reach).Cut(screen);
    drop[i] = seen.Empty() || std::any_of(covers.begin(), covers.end(), [&](const Box& c) { return seen.Inside(c); });
    if (drop[i]) continue;
    MarkHidden(items[i], seen, covers);
    const Box hides = f.hides.Cut(clips[i]);
    if (!hides.Empty()) covers.push_back(hides);
  }
  size_t kept = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    if (drop[i]) continue;
    if (kept != i) items[kept] = std::move(items[i]);  // a string moved onto itself would be lost
    ++kept;
  }
  items.resize(kept);
}
