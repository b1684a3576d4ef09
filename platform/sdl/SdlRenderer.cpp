#include "platform/sdl/SdlRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/DrawList.h"
#include "platform/ResourceStore.h"
#include "platform/soft/DissolveNoise.h"

namespace {
Uint8 U8(float v) { return static_cast<Uint8>(std::lround(std::max(0.f, std::min(1.f, v)) * 255.f)); }
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* r, SDL_Surface* target) : r_(r), text_(r), target_(target) {
  SDL_RendererInfo info{};
  software_ = target || (SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE));
  // Drawing in software goes straight into its surface, past any texture target.
  if (!software_) still_ = std::make_unique<StillFrame>(r);
}

std::string SdlRenderer::Name() const {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(r_, &info) != 0) return "unknown";
  const std::string driver = info.name ? info.name : "";
  if (driver.rfind("opengl", 0) != 0) return "sdl (" + driver + ")";
  // SDL's GL drivers leave their context current on this thread.
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return "gl (" + (name ? std::string(reinterpret_cast<const char*>(name)) : driver) + ")";
}

namespace {
SDL_Texture* Upload(SDL_Renderer* r, SDL_Surface* surf, std::shared_ptr<void>& slot) {
  // Always with a real alpha channel: a picture without one would otherwise become a texture whose
  // alpha byte is undefined, and an unblended copy of it leaves see-through pixels behind.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, argb ? argb : surf);
  if (argb) SDL_FreeSurface(argb);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  slot = std::shared_ptr<void>(t, [](void* p) { SDL_DestroyTexture(static_cast<SDL_Texture*>(p)); });
  return t;
}

// The shape of a picture whose pixels were made without the decoder measuring them.
void MeasureShape(const Sprite& sp, SDL_Surface* src) {
  if (!SDL_ISPIXELFORMAT_ALPHA(src->format->format)) {
    sp.shape = PictureShape::Solid(src->w, src->h);
    return;
  }
  SDL_Surface* s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!s) return;
  // Alpha is the high byte of each little-endian word.
  sp.shape = PictureShape::Measure(static_cast<const Uint8*>(s->pixels) + 3, s->w, s->h, 4, s->pitch);
  SDL_FreeSurface(s);
}

SDL_Surface* MirrorCopy(SDL_Surface* src) {
  SDL_Surface* s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!s) return nullptr;
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
    std::reverse(row, row + s->w);
  }
  return s;
}
}  // namespace

SDL_Texture* SdlRenderer::Texture(const Sprite& s, bool mirrored) {
  if (s.textureOwner != r_) {  // textures belong to one renderer; a new renderer uploads again
    s.texture.reset();
    s.mirrored.reset();
    s.textureOwner = r_;
  }
  if (!mirrored && s.texture) return static_cast<SDL_Texture*>(s.texture.get());
  if (mirrored && s.mirrored) return static_cast<SDL_Texture*>(s.mirrored.get());
  std::shared_ptr<void> pixels = ResourceStore::Pixels(s);
  auto* surf = static_cast<SDL_Surface*>(pixels.get());
  if (!surf) return nullptr;
  if (!s.shape.known) MeasureShape(s, surf);
  if (!mirrored) {
    SDL_Texture* t = Upload(r_, surf, s.texture);
    // A window draws from textures only: the decoded copy would hold the picture twice.
    if (t && !software_) s.surface.reset();
    return t;
  }
  SDL_Surface* flipped = MirrorCopy(surf);
  if (!flipped) return nullptr;
  SDL_Texture* t = Upload(r_, flipped, s.mirrored);
  SDL_FreeSurface(flipped);
  return t;
}

SDL_Texture* SdlRenderer::Scaled(const Sprite& s, bool mirrored, int w, int h) {
  ScaledKey key{&s, mirrored, w, h};
  if (auto it = scaled_.find(key); it != scaled_.end()) return static_cast<SDL_Texture*>(it->second.get());
  std::shared_ptr<void> pixels = ResourceStore::Pixels(s);
  auto* surf = static_cast<SDL_Surface*>(pixels.get());
  if (!surf || w <= 0 || h <= 0) return nullptr;
  if (scaled_.size() > 400) scaled_.clear();  // sizes rarely change; a full cache means churn
  SDL_Surface* from = mirrored ? MirrorCopy(surf) : SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Texture* t = nullptr;
  if (from && to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0) t = Upload(r_, to, scaled_[key]);
  if (from) SDL_FreeSurface(from);
  if (to) SDL_FreeSurface(to);
  return t;
}

SDL_Texture* SdlRenderer::Tinted(const Sprite& s, bool mirrored, int w, int h, Color c) {
  uint32_t tint = (U8(c.r) << 24) | (U8(c.g) << 16) | (U8(c.b) << 8) | U8(c.a);
  TintState& st = tinted_[CodedKey{{&s, mirrored, w, h}, tint}];
  bool same = st.tint == tint && st.lastFrame >= frame_ - 1;
  st.lastFrame = frame_;
  if (!same) {
    st.tint = tint;
    st.stable = false;
    st.tex.reset();
    return nullptr;
  }
  if (st.tex) return static_cast<SDL_Texture*>(st.tex.get());
  std::shared_ptr<void> pixels = ResourceStore::Pixels(s);
  auto* surf = static_cast<SDL_Surface*>(pixels.get());
  if (!surf || w <= 0 || h <= 0) return nullptr;
  SDL_Surface* from = mirrored ? MirrorCopy(surf) : SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_Surface* sized = from && (w != from->w || h != from->h)
                           ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)
                           : nullptr;
  if (sized && SDL_SoftStretchLinear(from, nullptr, sized, nullptr) == 0) std::swap(from, sized);
  if (sized) SDL_FreeSurface(sized);
  SDL_Surface* out = from ? SDL_CreateRGBSurfaceWithFormat(0, from->w, from->h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
  SDL_Texture* t = nullptr;
  if (out) {
    // An unblended copy with the tint multiplied into colour and alpha.
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_SetSurfaceColorMod(from, U8(c.r), U8(c.g), U8(c.b));
    SDL_SetSurfaceAlphaMod(from, U8(c.a));
    SDL_BlitSurface(from, nullptr, out, nullptr);
    t = Upload(r_, out, st.tex);
    SDL_FreeSurface(out);
  }
  if (from) SDL_FreeSurface(from);
  if (tinted_.size() > 300) tinted_.clear();  // keeps only what is drawn now, next frames refill
  return t;
}

SDL_Surface* SdlRenderer::Coded(const Sprite& s, bool mirrored, int w, int h, Color c) {
  uint32_t tint = (U8(c.r) << 24) | (U8(c.g) << 16) | (U8(c.b) << 8) | U8(c.a);
  CodedKey key{{&s, mirrored, w, h}, tint};
  if (auto it = coded_.find(key); it != coded_.end()) return static_cast<SDL_Surface*>(it->second.get());
  std::shared_ptr<void> pixels = ResourceStore::Pixels(s);
  auto* surf = static_cast<SDL_Surface*>(pixels.get());
  if (!surf || w <= 0 || h <= 0) return nullptr;
  if (coded_.size() > 600) coded_.clear();
  SDL_Surface* from = mirrored ? MirrorCopy(surf) : SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
  if (from && (w != from->w || h != from->h)) {
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (sized && SDL_SoftStretchLinear(from, nullptr, sized, nullptr) == 0) std::swap(from, sized);
    if (sized) SDL_FreeSurface(sized);
  }
  if (!from) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, from->w, from->h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (out) {
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_SetSurfaceColorMod(from, U8(c.r), U8(c.g), U8(c.b));
    SDL_SetSurfaceAlphaMod(from, U8(c.a));
    SDL_BlitSurface(from, nullptr, out, nullptr);
    SDL_SetSurfaceBlendMode(out, SDL_BLENDMODE_BLEND);
    // Flat art is mostly fully clear or fully solid: coded runs copy the solid parts and skip the
    // clear ones, blending only the soft edges.
    SDL_SetSurfaceRLE(out, 1);
    coded_[key] = std::shared_ptr<void>(out, [](void* p) { SDL_FreeSurface(static_cast<SDL_Surface*>(p)); });
  }
  SDL_FreeSurface(from);
  return out;
}

bool SdlRenderer::BlitCoded(const Sprite& s, bool mirrored, int w, int h, Color c, SDL_Rect at, SDL_FRect dst) {
  if (!target_) return false;
  // Tints that change every frame (fades) would make a new copy each frame: those stay on the
  // renderer's path.
  uint32_t tint = (U8(c.r) << 24) | (U8(c.g) << 16) | (U8(c.b) << 8) | U8(c.a);
  if (tint != 0xffffffffu) {
    TintState& st = tinted_[CodedKey{{&s, mirrored, w, h}, tint}];
    bool same = st.tint == tint && st.lastFrame >= frame_ - 1;
    st.lastFrame = frame_;
    st.tint = tint;
    if (!same) return false;
  }
  SDL_Surface* coded = Coded(s, mirrored, w, h, c);
  if (!coded) return false;
  SDL_RenderFlush(r_);  // what the renderer queued so far lies underneath
  SDL_Rect d{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)), at.w, at.h};
  // The renderer keeps its own clip on the target; ours holds for this copy only.
  SDL_Rect kept;
  SDL_GetClipRect(target_, &kept);
  SDL_SetClipRect(target_, clipOn_ ? &clip_ : nullptr);
  SDL_BlitSurface(coded, &at, target_, &d);
  SDL_SetClipRect(target_, &kept);
  return true;
}

void SdlRenderer::Blit(const Sprite& s, bool mirrored, SDL_Rect src, SDL_FRect dst, Color c) {
  if (src.w <= 0 || src.h <= 0) return;
  // Whole pixels decide whether a copy at the drawn size is needed.
  float kx = dst.w / src.w, ky = dst.h / src.h;
  int fw = static_cast<int>(std::lround(s.width * kx)), fh = static_cast<int>(std::lround(s.height * ky));
  bool resized = fw != s.width || fh != s.height;
  SDL_Rect at = src;
  if (resized)
    at = {static_cast<int>(std::lround(src.x * kx)), static_cast<int>(std::lround(src.y * ky)),
          static_cast<int>(std::lround(src.w * kx)), static_cast<int>(std::lround(src.h * ky))};
  if (BlitCoded(s, mirrored, fw, fh, c, at, dst)) return;
  bool plain = U8(c.r) == 255 && U8(c.g) == 255 && U8(c.b) == 255 && U8(c.a) == 255;
  // A graphics card resizes and tints for free; the copies below are for drawing in software.
  if (!software_) resized = false, plain = true;
  if (!plain) {
    if (SDL_Texture* baked = Tinted(s, mirrored, fw, fh, c)) {
      SDL_SetTextureColorMod(baked, 255, 255, 255);
      SDL_SetTextureAlphaMod(baked, 255);
      SDL_SetTextureBlendMode(baked, SDL_BLENDMODE_BLEND);
      SDL_RenderCopyF(r_, baked, &at, &dst);
      return;
    }
  }
  SDL_Texture* t = resized ? Scaled(s, mirrored, fw, fh) : nullptr;
  if (!t) {
    t = Texture(s, mirrored);
    at = src;
  }
  if (!t) return;
  SDL_SetTextureColorMod(t, U8(c.r), U8(c.g), U8(c.b));
  SDL_SetTextureAlphaMod(t, U8(c.a));
  SetBlend(t, s, c.a);
  SDL_RenderCopyF(r_, t, &at, &dst);
}

void SdlRenderer::FillAround(SDL_FRect f, const Rect& hidden) {
  const float x0 = std::clamp(hidden.x, f.x, f.x + f.w), x1 = std::clamp(hidden.x + hidden.w, f.x, f.x + f.w);
  const float y0 = std::clamp(hidden.y, f.y, f.y + f.h), y1 = std::clamp(hidden.y + hidden.h, f.y, f.y + f.h);
  if (software_ || hidden.w <= 0 || hidden.h <= 0 || x1 <= x0 || y1 <= y0) {
    SDL_RenderFillRectF(r_, &f);
    return;
  }
  for (const SDL_FRect& piece : {SDL_FRect{f.x, f.y, f.w, y0 - f.y}, SDL_FRect{f.x, y1, f.w, f.y + f.h - y1},
                                 SDL_FRect{f.x, y0, x0 - f.x, y1 - y0}, SDL_FRect{x1, y0, f.x + f.w - x1, y1 - y0}})
    if (piece.w > 0 && piece.h > 0) SDL_RenderFillRectF(r_, &piece);
}

void SdlRenderer::SetBlend(SDL_Texture* t, const Sprite& s, float alpha) {
  SDL_SetTextureBlendMode(
      t, s.shape.Opaque(s.width, s.height) && alpha >= 0.999f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

SDL_Texture* SdlRenderer::Dissolved(const Sprite& s, float amount) {
  int step = static_cast<int>(amount * 48);
  auto& c = dissolve_[&s];
  if (c.tex && c.step == step) return static_cast<SDL_Texture*>(c.tex.get());
  // A dissolve makes a new copy every few frames: it keeps the decoded picture while it runs.
  if (!c.pixels) c.pixels = ResourceStore::Pixels(s);
  auto* src = static_cast<SDL_Surface*>(c.pixels.get());
  if (!src) return nullptr;
  SDL_Surface* copy = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ABGR8888, 0);
  if (!copy) return nullptr;
  float cut = step / 48.f;
  auto* px = static_cast<Uint32*>(copy->pixels);
  for (int y = 0; y < copy->h; ++y)
    for (int x = 0; x < copy->w; ++x) {
      float n = DissolveNoise(x, y);
      Uint32& p = px[y * (copy->pitch / 4) + x];
      if (n < cut) {
        p &= 0x00ffffffu;
      } else if (n < cut + 0.04f) {  // a warm glowing edge where the picture burns away
        p = (p & 0xff000000u) | 0x0060c8ffu;
      }
    }
  SDL_Texture* t = SDL_CreateTextureFromSurface(r_, copy);
  SDL_FreeSurface(copy);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  c.tex = std::shared_ptr<void>(t, [](void* p) { SDL_DestroyTexture(static_cast<SDL_Texture*>(p)); });
  c.step = step;
  return t;
}

// The copies of a picture that goes are of no use to anyone, and a new picture may take its address.
void SdlRenderer::SpriteGone(const Sprite* sprite) {
  if (still_) still_->Forget();
  dissolve_.erase(sprite);
  std::erase_if(scaled_, [&](const auto& kv) { return kv.first.sprite == sprite; });
  std::erase_if(tinted_, [&](const auto& kv) { return kv.first.at.sprite == sprite; });
  std::erase_if(coded_, [&](const auto& kv) { return kv.first.at.sprite == sprite; });
}

void SdlRenderer::Draw(const DrawList& list) {
  ++frame_;
  if (still_)
    still_->Draw(list, [&](const Rect* part) { DrawLayers(list, part); });
  else
    DrawLayers(list, nullptr);
  if (dissolve_.size() > 8) dissolve_.clear();
}

void SdlRenderer::DrawLayers(const DrawList& list, const Rect* part) {
  SDL_SetRenderDrawColor(r_, U8(list.background.r), U8(list.background.g), U8(list.background.b), 255);
  if (part) {
    // Whole pixels that the part touches, and one more: a clear would ignore the clip.
    int x0 = static_cast<int>(std::floor(part->x)) - 1, y0 = static_cast<int>(std::floor(part->y)) - 1;
    int x1 = static_cast<int>(std::ceil(part->x + part->w)) + 1,
        y1 = static_cast<int>(std::ceil(part->y + part->h)) + 1;
    part_ = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(r_, &*part_);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(r_, nullptr);
  } else {
    SDL_RenderClear(r_);
  }
  for (const DrawItem& item : list.items) std::visit([this](const auto& d) { DrawOne(d); }, item);
  if (clipOn_) DrawOne(ClipDraw{false, {}});
  part_.reset();
  SDL_RenderSetClipRect(r_, nullptr);
}

void SdlRenderer::DrawOne(const ClipDraw& d) {
  clipOn_ = d.on;
  if (!d.on) {
    SDL_RenderSetClipRect(r_, part_ ? &*part_ : nullptr);
    return;
  }
  // Whole pixels that the rectangle touches at all, inside the part drawn.
  int x0 = static_cast<int>(std::floor(d.rect.x)), y0 = static_cast<int>(std::floor(d.rect.y));
  int x1 = static_cast<int>(std::ceil(d.rect.x + d.rect.w)), y1 = static_cast<int>(std::ceil(d.rect.y + d.rect.h));
  clip_ = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  if (part_ && !SDL_IntersectRect(&clip_, &*part_, &clip_)) clip_ = {};
  if (clip_.w == 0 || clip_.h == 0) clip_ = {-1, -1, 1, 1};  // SDL takes an empty rectangle as none
  SDL_RenderSetClipRect(r_, &clip_);
}

void SdlRenderer::DrawOne(const SpriteDraw& d) {
  const Sprite& sp = *d.sprite;
  // Flipping through the renderer costs a temporary copy per draw in software; a mirrored texture
  // made once does not.
  bool rotated = d.rotation != 0;
  SDL_Texture* t = Texture(sp, d.flip && !rotated);
  if (!t) return;
  SDL_FRect dst{d.rect.x, d.rect.y, d.rect.w, d.rect.h};
  const PixelBox& seen = sp.shape.visible;
  if (rotated || !sp.shape.known) {
    SDL_FPoint pivot{d.rect.w / 2, d.rect.h};
    SDL_SetTextureColorMod(t, U8(d.color.r), U8(d.color.g), U8(d.color.b));
    SDL_SetTextureAlphaMod(t, U8(d.color.a));
    SetBlend(t, sp, d.color.a);
    SDL_RenderCopyExF(r_, t, nullptr, &dst, -d.rotation, &pivot, d.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  } else if (!seen.empty()) {
    // Only the visible box, placed where it sits in the full canvas (mirrored when flipped).
    float kx = d.rect.w / sp.width, ky = d.rect.h / sp.height;
    int tx = d.flip ? sp.width - seen.x - seen.w : seen.x;
    SDL_Rect src{tx, seen.y, seen.w, seen.h};
    SDL_FRect part{dst.x + tx * kx, dst.y + seen.y * ky, seen.w * kx, seen.h * ky};
    Blit(sp, d.flip, src, part, d.color);
  }
}

void SdlRenderer::DrawOne(const WorldTextDraw& d) {
  const Color ring{0.2f, 0.1f, 0.05f, 1};
  for (const auto& line : text_.layout().ArrangeCentered(d.text, d.fontSize, d.center))
    text_.DrawLine(line.text, d.fontSize, true, line.x, line.y, d.color, d.outline ? &ring : nullptr, 2);
}

void SdlRenderer::DrawOne(const ImageDraw& d) {
  const Rect& r = d.rect;
  const Color& c = d.color;
  if (!d.sprite) {
    const Rect filled = d.Filled();
    SDL_FRect f{filled.x, filled.y, filled.w, filled.h};
    if (f.w <= 0 || f.h <= 0) return;
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, U8(c.r), U8(c.g), U8(c.b), U8(c.a));
    FillAround(f, d.hidden);
    return;
  }
  const Sprite& sp = *d.sprite;
  bool dissolving = d.dissolve > 0.001f;
  SDL_Texture* t = dissolving ? Dissolved(sp, d.dissolve) : Texture(sp);
  if (!t) return;
  float sw = static_cast<float>(sp.width), sh = static_cast<float>(sp.height);
  SDL_Rect src{0, 0, sp.width, sp.height};
  SDL_FRect dst{r.x, r.y, r.w, r.h};
  if (d.fillMethod == Image::FillMethod::Horizontal) {
    src.w = static_cast<int>(sw * d.fillAmount);
    dst.w = r.w * d.fillAmount;
    if (d.fillOrigin == 1) {
      src.x = sp.width - src.w;
      dst.x = r.x + r.w - dst.w;
    }
  } else if (d.fillMethod == Image::FillMethod::Vertical) {
    src.h = static_cast<int>(sh * d.fillAmount);
    dst.h = r.h * d.fillAmount;
    if (d.fillOrigin == 0) {  // from the bottom up
      src.y = sp.height - src.h;
      dst.y = r.y + r.h - dst.h;
    }
  }
  if (src.w <= 0 || src.h <= 0) return;
  if (dissolving) {  // the dissolving copy is made at the picture's own size
    SDL_SetTextureColorMod(t, U8(c.r), U8(c.g), U8(c.b));
    SDL_SetTextureAlphaMod(t, U8(c.a));
    SDL_RenderCopyF(r_, t, &src, &dst);
    return;
  }
  Blit(sp, false, src, dst, c);
}

void SdlRenderer::DrawOne(const TextDraw& t) {
  int px = t.outline
               ? std::max(1, static_cast<int>(std::lround(std::max(t.outline->distance.x, t.outline->distance.y))))
               : 0;
  for (const auto& line : text_.layout().Arrange(t)) {
    if (t.shadow)
      text_.DrawLine(line.text, line.size, t.bold, line.x + t.shadow->distance.x, line.y + t.shadow->distance.y,
                     {t.shadow->color.r, t.shadow->color.g, t.shadow->color.b, t.shadow->color.a * t.color.a});
    text_.DrawLine(line.text, line.size, t.bold, line.x, line.y, t.color, t.outline ? &t.outline->color : nullptr, px);
  }
}
