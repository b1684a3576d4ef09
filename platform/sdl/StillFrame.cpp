#include "platform/sdl/StillFrame.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace {
// A window draws pictures whole, so the part of one that later items hide leaves its pixels alone.
bool SameButHidden(DrawItem a, DrawItem b) {
  if (auto* s = std::get_if<SpriteDraw>(&a)) s->hidden = {}, std::get<SpriteDraw>(b).hidden = {};
  if (auto* i = std::get_if<ImageDraw>(&a); i && i->sprite) i->hidden = {}, std::get<ImageDraw>(b).hidden = {};
  return a == b;
}

Rect Union(const Rect& a, const Rect& b) {
  if (a.w <= 0 || a.h <= 0) return b;
  if (b.w <= 0 || b.h <= 0) return a;
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

// A part drawn alone costs a read-back of its pixels: past this share of the canvas, drawing the
// whole list is the cheaper way.
constexpr float kLargestPart = 0.4f;

// A logical size set to none gives the whole window, pixel for pixel; the kept one comes back when
// this goes.
class WholeWindow {
 public:
  explicit WholeWindow(SDL_Renderer* r) : r_(r) {
    SDL_RenderGetLogicalSize(r_, &lw_, &lh_);
    SDL_RenderGetScale(r_, &scale_, &scaleY_);
    SDL_RenderGetViewport(r_, &viewport_);
    SDL_RenderSetLogicalSize(r_, 0, 0);
  }
  ~WholeWindow() { SDL_RenderSetLogicalSize(r_, lw_, lh_); }
  WholeWindow(const WholeWindow&) = delete;
  WholeWindow& operator=(const WholeWindow&) = delete;
  // The window pixels of a part of the canvas, with pixels to spare on each side, cut to w x h.
  SDL_Rect Pixels(const Rect& part, int w, int h) const {
    const float ox = static_cast<float>(viewport_.x) * scale_, oy = static_cast<float>(viewport_.y) * scaleY_;
    // The viewport comes in whole logical units: its place in pixels is known to within a scale.
    const int mx = 2 + static_cast<int>(std::ceil(scale_)), my = 2 + static_cast<int>(std::ceil(scaleY_));
    const int x0 = std::max(0, static_cast<int>(std::floor(ox + part.x * scale_)) - mx);
    const int y0 = std::max(0, static_cast<int>(std::floor(oy + part.y * scaleY_)) - my);
    const int x1 = std::min(w, static_cast<int>(std::ceil(ox + (part.x + part.w) * scale_)) + mx);
    const int y1 = std::min(h, static_cast<int>(std::ceil(oy + (part.y + part.h) * scaleY_)) + my);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  }

 private:
  SDL_Renderer* r_;
  int lw_ = 0, lh_ = 0;
  float scale_ = 1, scaleY_ = 1;
  SDL_Rect viewport_{};  // in logical units, as SDL gives it
};
}  // namespace

void StillFrame::Forget() {
  valid_ = false;
  same_ = 0;
  // Their picture addresses may be reused.
  last_.items.clear();
  keptList_.items.clear();
}

void StillFrame::Draw(const DrawList& list, const std::function<void(const Rect* clip)>& drawLayers) {
  int w = 0, h = 0, lw = 0, lh = 0;
  SDL_GetRendererOutputSize(r_, &w, &h);
  SDL_RenderGetLogicalSize(r_, &lw, &lh);
  const Frame frame = Of(list);
  const bool same = !last_.items.empty() && frame == last_;
  same_ = same ? same_ + 1 : 0;
  if (w != keptW_ || h != keptH_) valid_ = false;
  std::optional<Rect> part;
  if (valid_ && frame == keptList_) {
    shown_ = Shown::Copied;
    Show();
  } else if (valid_ && (part = Changed(keptList_, frame, lw, lh))) {
    shown_ = Shown::PartDrawn;
    Show();
    drawLayers(&*part);
    valid_ = Reread(*part, w, h);
    if (valid_) keptList_ = frame;
  } else {
    shown_ = Shown::Drawn;
    drawLayers(nullptr);
    // Kept once it stands still, or when it changed in a small part since the last frame: the
    // next one may well change there only.
    valid_ = usable_ && (same_ >= kSameFrames || (!same && !last_.items.empty() && Changed(last_, frame, lw, lh))) &&
             Keep(w, h);
    if (valid_) keptList_ = frame;
  }
  if (!same) last_ = frame;
}

std::optional<Rect> StillFrame::Changed(const Frame& from, const Frame& to, int lw, int lh) {
  const std::vector<DrawItem>& was = from.items;
  const std::vector<DrawItem>& now = to.items;
  if (lw <= 0 || lh <= 0 || to.background != from.background || now.size() != was.size()) return std::nullopt;
  const float fw = static_cast<float>(lw), fh = static_cast<float>(lh);
  Rect part;
  for (size_t i = 0; i < was.size(); ++i) {
    if (was[i].index() != now[i].index()) return std::nullopt;
    if (SameButHidden(was[i], now[i])) continue;
    const std::optional<Rect> before = DrawList::Reach(was[i], fw, fh), after = DrawList::Reach(now[i], fw, fh);
    if (!before || !after) return std::nullopt;  // a text or a mask changed
    part = Union(part, Union(*before, *after));
  }
  if (part.w * part.h > kLargestPart * fw * fh) return std::nullopt;
  return part;
}

// The whole window, bars and all, as just drawn.
bool StillFrame::Keep(int w, int h) {
  if (w <= 0 || h <= 0) return false;
  if (!kept_ || keptW_ != w || keptH_ != h) {
    kept_.reset();
    keptW_ = keptH_ = 0;
    SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return usable_ = false;
    kept_ = std::shared_ptr<SDL_Texture>(t, SDL_DestroyTexture);
    keptW_ = w, keptH_ = h;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  }
  return Reread(Rect{-1e6f, -1e6f, 2e6f, 2e6f}, w, h);
}

// The window's pixels over a part of the canvas into the kept frame.
bool StillFrame::Reread(const Rect& part, int w, int h) {
  WholeWindow whole(r_);
  const SDL_Rect at = whole.Pixels(part, w, h);
  if (at.w == 0 || at.h == 0) return true;
  std::vector<Uint32> pixels(static_cast<size_t>(at.w) * at.h);
  if (SDL_RenderReadPixels(r_, &at, SDL_PIXELFORMAT_ARGB8888, pixels.data(), at.w * 4) != 0 ||
      SDL_UpdateTexture(kept_.get(), &at, pixels.data(), at.w * 4) != 0)
    return usable_ = false;
  return true;
}

// The kept frame onto the whole window, pixel for pixel.
void StillFrame::Show() {
  WholeWindow whole(r_);
  SDL_RenderCopy(r_, kept_.get(), nullptr, nullptr);
}
