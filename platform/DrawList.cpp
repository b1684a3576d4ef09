/*
 * Turns the live object tree into one flat list of draw items in painting order. Build walks the
 * tree once, gathering world drawables and canvases into scratch lists, then appends the world
 * items before the UI items, so the UI lies over the world. World entries are sorted and projected
 * through the camera; with no camera they are left out, while the UI is still built. UI elements
 * become items through helpers that return nothing when nothing would show.
 */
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
  RectTransform* rt = t.rect();
  if (!rt || t.text.empty() || t.color.a <= 0.001f) return std::nullopt;
  TextDraw d{t.text, rt->WorldRect(), t.fontSize, t.bold, t.wrap, t.lineSpacing, t.alignment, t.color, {}, {}};
  d.bestFit = t.resizeTextForBestFit;
  d.minFontSize = t.resizeTextMinSize;
  if (auto* o = t.gameObject()->GetComponent<Outline>(); o && o->enabled())
    d.outline = TextDraw::Effect{o->effectColor, o->effectDistance};
  if (auto* s = t.gameObject()->GetComponent<Shadow>(); s && s->enabled())
    d.shadow = TextDraw::Effect{s->effectColor, s->effectDistance};
  return d;
}
}  // namespace

void DrawList::Build(const Runtime& rt) {
  items.clear();
  world_.clear();
  canvases_.clear();
  // One walk of the tree finds the camera (the first live one), the world's drawables and the
  // canvases.
  const Camera* cam = nullptr;
  rt.ForEachLive([&](Component* c) {
    if (auto* sr = dynamic_cast<SpriteRenderer*>(c)) {
      // Skipping renderers without a sprite here lets AddWorld read the sprite's size unchecked.
      // The list's size before the push becomes seq, the walk order.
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
