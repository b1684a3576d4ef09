/*
 * Checks the screen as it is laid out now and returns one line of text for each fault. Faults
 * builds the draw list, keeps the texts with visible ink as Shown records in draw order, and
 * passes them to the checks. Fit and overlap are checked on every call, touch areas and contrast
 * only when open is true. The contrast check repaints the list into a frame of its own and
 * measures each text as the renderer reaches it, so the records must stay in list order.
 */
#include "app/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "app/TouchTarget.h"
#include "platform/DrawList.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/UIElement.h"
#include "platform/soft/PixelImage.h"
#include "platform/soft/SoftRenderer.h"
#include "ui/PopupEffect.h"

namespace LayoutCheck {
namespace {
// Laid-out bounds and drawn pixels differ by rounding: a pixel either way is no fault.
constexpr float kSlack = 1;
// The texts a player reads line after line.
constexpr const char* kReading[] = {"Dialog_Txt", "Name_Txt"};

// draw points into the DrawList's items, so the list must outlive these records and stay
// unchanged.
struct Shown {
  const TextDraw* draw;
  size_t index;  // in the draw list
  TextLayout::Facts facts;
  Rect seen;     // the ink inside the mask it is drawn in
  bool covered;  // under a later layer (a dim cover, a page): not what the player reads now
};

std::string Name(const Component* c) {
  const GameObject* o = c->gameObject();
  return o->parent() ? o->parent()->name() + "/" + o->name() : o->name();
}

std::string Box(const Rect& r) {
  char b[96];
  std::snprintf(b, sizeof b, "[%.0f, %.0f, %.0f, %.0f]", r.x, r.y, r.w, r.h);
  return b;
}

// The slack applies to each edge: an outer rect from 10 to 110 accepts an inner one from 9 to 111.
bool Inside(const Rect& in, const Rect& out) {
  return in.x >= out.x - kSlack && in.y >= out.y - kSlack && in.x + in.w <= out.x + out.w + kSlack &&
         in.y + in.h <= out.y + out.h + kSlack;
}

// Rects that do not meet give a width or height of 0, never a negative one: spans 0 to 50 and 80
// to 100 give x0 = 80, x1 = 50 and w = 0.
Rect Cut(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// The nearest ancestor with a PopupEffect; one on the object itself does not count.
const GameObject* PoppingPanel(const GameObject* o) {
  for (const GameObject* p = o->parent(); p; p = p->parent())
    if (p->GetComponent<PopupEffect>()) return p;
  return nullptr;
}

// Whether a picture or colour drawn after item `from` and before item `to` covers all of area:
// fully when at least alpha, as a dim layer when lower.
bool HiddenBetween(const DrawList& list, size_t from, size_t to, const Rect& area, float alpha = 0.9f) {
  // Both ends are left out, so passing the list's size as `to` looks through to the last item. One
  // image has to cover the area alone; two halves side by side do not count.
  for (size_t i = from + 1; i < to; ++i)
    if (auto* img = std::get_if<ImageDraw>(&list.items[i]); img && img->color.a >= alpha && Inside(area, img->rect))
      return true;
  return false;
}
// The lower limit for marking a text covered. A cover of alpha 0.6 takes the texts under it out of
// the contrast check, but their overlaps are still reported, since those need 0.9 to be hidden.
constexpr float kDimLayer = 0.3f;

// Relative luminance as WCAG defines it: the sRGB curve is undone for each channel before
// weighting. The weights add up to 1, so black gives 0 and white 1.
double Luminance(double r, double g, double b) {
  auto lin = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

// The order of the two does not matter. Black on white gives 1.05 / 0.05 = 21, equal colours give
// 1.
double Ratio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The contrast of the ink against the pixels behind its box: the ratio that 95 % of them reach,
// so a few stray pixels of a picture do not decide it, but a busy third of the box does.
double Contrast(const PixelImage& frame, const TextDraw& t, const Rect& ink) {
  // Clamped to the frame because x and y index its pixels; ink may reach past the screen's edge.
  const int x0 = std::max(0, static_cast<int>(std::floor(ink.x))),
            y0 = std::max(0, static_cast<int>(std::floor(ink.y)));
  const int x1 = std::min(frame.width, static_cast<int>(std::ceil(ink.x + ink.w)));
  const int y1 = std::min(frame.height, static_cast<int>(std::ceil(ink.y + ink.h)));
  std::vector<double> ratios;
  const double a = t.color.a;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const uint32_t p = frame.Row(y)[x];
      const double r = (p & 0xff) / 255.0, g = ((p >> 8) & 0xff) / 255.0, b = ((p >> 16) & 0xff) / 255.0;
      const double behind = Luminance(r, g, b);
      // The ink is blended over the pixel by its own alpha first, so faint text scores the lower
      // contrast it really has.
      const double drawn =
          Luminance(a * t.color.r + (1 - a) * r, a * t.color.g + (1 - a) * g, a * t.color.b + (1 - a) * b);
      ratios.push_back(Ratio(drawn, behind));
    }
  // Nothing to measure counts as the highest possible ratio and so raises no fault.
  if (ratios.empty()) return 21;
  // For 1000 pixels this is index 50: 50 ratios sort before it and the rest are at least as high.
  // Under 20 pixels it is index 0, the worst one. nth_element puts just that place in order, which
  // is enough here.
  auto at = ratios.begin() + static_cast<long>(ratios.size() / 20);
  std::nth_element(ratios.begin(), at, ratios.end());
  return *at;
}

bool Reading(const Component* c) {
  for (const char* n : kReading)
    if (c->gameObject()->name() == n) return true;
  return false;
}

void CheckTexts(const DrawList& list, const std::vector<Shown>& shown, std::vector<std::string>& faults) {
  for (const Shown& s : shown) {
    const Rect& ink = s.facts.ink;
    // Fit is judged on the whole ink, not the masked part, so text scrolled partly out of a mask
    // is still measured against its own rect.
    if (!Inside(ink, s.draw->rect))
      faults.push_back(Name(s.draw->source) + ": text does not fit, ink " + Box(ink) + " rect " + Box(s.draw->rect));
    if (const GameObject* panel = PoppingPanel(s.draw->source->gameObject())) {
      auto* r = panel->GetComponent<RectTransform>();
      if (r && !Inside(ink, r->WorldRect()))
        faults.push_back(Name(s.draw->source) + ": text outside its panel " + panel->name() + ", ink " + Box(ink) +
                         " panel " + Box(r->WorldRect()));
    }
  }
  // j starts after i, so each pair is compared once and shown[i] is the one drawn first.
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j) {
      // The masked ink is used here, so text cut away by a mask cannot overlap anything.
      const Rect both = Cut(shown[i].seen, shown[j].seen);
      if (both.w <= kSlack || both.h <= kSlack) continue;
      // Hidden from the first on: by a picture between the two, or one over both.
      if (HiddenBetween(list, shown[i].index, list.items.size(), both)) continue;
      faults.push_back(Name(shown[i].draw->source) + ": ink overlaps " + Name(shown[j].draw->source) + " at " +
                       Box(both));
    }
}

void CheckTouch(const Runtime& rt, std::vector<std::string>& faults) {
  rt.ForEachLive([&](Component* c) {
    auto* e = dynamic_cast<UIElement*>(c);
    if (!e || !e->isActiveAndEnabled() || !e->HandlesClick()) return;
    const auto hit = TouchTarget::HitRect(*e);
    if (!hit) return;
    // The shorter side decides, with half a unit allowed for rounding.
    if (std::min(hit->w, hit->h) < kMinTouch - 0.5f)
      faults.push_back(Name(e) + ": touch area " + Box(*hit) + " is under " +
                       std::to_string(static_cast<int>(kMinTouch)));
  });
}

void CheckContrast(const Runtime& rt, SoftRenderer& renderer, const DrawList& list, const std::vector<Shown>& shown,
                   std::vector<std::string>& faults) {
  PixelImage frame(rt.screen.width, rt.screen.height);
  size_t next = 0;
  // Contrast needs the pixels behind the text, so this callback has to run before the item at
  // index is painted; with the ink already in the frame, the text would be compared with itself.
  renderer.Draw(list, frame, [&](size_t index) {
    // One cursor is enough because both the records and the indices passed in rise together.
    while (next < shown.size() && shown[next].index == index) {
      // The cursor moves on before the covered test; otherwise a covered text would hold up all
      // those after it.
      const Shown& s = shown[next++];
      if (s.covered) continue;
      const double need = Reading(s.draw->source) ? kReadingContrast : kContrast;
      const double got = Contrast(frame, *s.draw, s.seen);
      // The small margin keeps a ratio equal to the limit from failing through rounding.
      if (got + 1e-6 < need) {
        char b[64];
        std::snprintf(b, sizeof b, "%.2f:1, needs %.1f:1", got, need);
        faults.push_back(Name(s.draw->source) + ": ink contrast " + b);
      }
    }
  });
}
}  // namespace

std::vector<std::string> Faults(Runtime& rt, SoftRenderer& renderer, bool open) {
  DrawList list;
  list.Build(rt);
  std::vector<Shown> shown;
  std::optional<Rect> clip;
  for (size_t i = 0; i < list.items.size(); ++i) {
    // The latest clip item holds for the texts after it until another replaces it or switches it
    // off; clips are not nested.
    if (auto* c = std::get_if<ClipDraw>(&list.items[i])) clip = c->on ? std::optional<Rect>(c->rect) : std::nullopt;
    auto* t = std::get_if<TextDraw>(&list.items[i]);
    // A text without a source component could not be named in a fault, and the checks use the
    // source without testing it.
    if (!t || !t->source) continue;
    TextLayout::Facts f = renderer.layout().FactsOf(*t);
    if (f.lines == 0 || f.ink.w <= 0) continue;
    const Rect seen = clip ? Cut(f.ink, *clip) : f.ink;
    // Text wholly outside its mask is dropped, so even its fit is not checked.
    if (seen.w <= 0 || seen.h <= 0) continue;
    shown.push_back({t, i, f, seen, HiddenBetween(list, i, list.items.size(), seen, kDimLayer)});
  }
  std::vector<std::string> faults;
  CheckTexts(list, shown, faults);
  if (open) {
    CheckTouch(rt, faults);
    CheckContrast(rt, renderer, list, shown, faults);
  }
  return faults;
}

// One enabled effect on an active object is enough; effects on hidden pages do not count.
bool Popping(const Runtime& rt) {
  bool popping = false;
  rt.ForEachLive([&](Component* c) {
    if (auto* p = dynamic_cast<PopupEffect*>(c); p && p->isActiveAndEnabled()) popping = true;
  });
  return popping;
}
}  // namespace LayoutCheck
