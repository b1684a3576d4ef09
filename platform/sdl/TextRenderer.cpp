/*
 * Puts lines of text in the window by keeping one SDL texture for each look of a line. DrawLine
 * builds a key from everything baked into the picture; on a miss the line is rasterised, converted
 * to straight alpha and uploaded, and on a hit its place in the age list is renewed. Position and
 * fill alpha are applied at copy time, so moving or fading text reuses its texture.
 */
#include "platform/sdl/TextRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/soft/PixelImage.h"

namespace {
constexpr size_t kCacheLines = 400;

std::string ColorKey(Color c) { return std::to_string(Rgba::FromColor(c.r, c.g, c.b, 1) & 0xffffff); }
}  // namespace

// raster_ keeps a reference to layout_, so the members must stay declared in the order fonts_,
// layout_, raster_.
TextRenderer::TextRenderer(SDL_Renderer* r, const FontFiles& files)
    : r_(r), fonts_(files), layout_(fonts_), raster_(layout_) {}

TextRenderer::~TextRenderer() {
  for (auto& [k, c] : cache_) SDL_DestroyTexture(c.tex);
}

void TextRenderer::DrawLine(const std::string& line, int size, bool bold, float x, float y, Color c,
                            const Color* outline, int outlinePx) {
  if (line.empty()) return;
  // The fill's alpha is missing from the key because it is applied later; the outline's alpha is
  // baked into the pixels and has to be part of it.
  std::string key = std::to_string(size) + (bold ? "b" : "r") + ColorKey(c) +
                    (outline ? "o" + std::to_string(outlinePx) + ColorKey(*outline) +
                                   std::to_string(Rgba::Alpha(Rgba::FromColor(1, 1, 1, outline->a)))
                             : "") +
                    "|" + line;
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    LineRaster::Line drawn = raster_.Draw(line, size, bold, c, outline, outlinePx);
    // SDL blends straight colour, in every renderer (the software one takes no other blend mode).
    Rgba::Unpremultiply(drawn.image);
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(drawn.image.pixels.data(), drawn.image.width, drawn.image.height, 32,
                                           drawn.image.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* t = s ? SDL_CreateTextureFromSurface(r_, s) : nullptr;
    // The surface only borrows drawn's pixels; the texture has its own copy by now.
    if (s) SDL_FreeSurface(s);
    if (!t) return;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    ages_.push_back(key);
    it = cache_.emplace(key, Cached{t, drawn.image.width, drawn.image.height, drawn.pad, std::prev(ages_.end())}).first;
    // The new line sits at the back of ages_, so the front one dropped here is never the line
    // about to be drawn.
    if (cache_.size() > kCacheLines) {
      auto old = cache_.find(ages_.front());
      SDL_DestroyTexture(old->second.tex);
      cache_.erase(old);
      ages_.pop_front();
    }
  } else {
    ages_.splice(ages_.end(), ages_, it->second.age);
  }
  const Cached& cl = it->second;
  SDL_SetTextureAlphaMod(cl.tex, static_cast<Uint8>(std::lround(std::clamp(c.a, 0.f, 1.f) * 255)));
  SDL_FRect dst{std::floor(x) - cl.pad, std::floor(y) - cl.pad, static_cast<float>(cl.w), static_cast<float>(cl.h)};
  SDL_RenderCopyF(r_, cl.tex, nullptr, &dst);
}
