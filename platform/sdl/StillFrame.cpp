#include "platform/sdl/StillFrame.h"

#include <SDL2/SDL.h>

void StillFrame::Forget() {
  valid_ = false;
  same_ = 0;
  last_.clear();  // its picture addresses may be reused
}

void StillFrame::Draw(const DrawList& list, const std::function<void()>& drawLayers) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r_, &w, &h);
  if (!last_.empty() && list.background == background_ && list.items == last_) {
    ++same_;
  } else {
    valid_ = false;
    same_ = 0;
    background_ = list.background;
    last_ = list.items;
  }
  if (w != keptW_ || h != keptH_) valid_ = false;
  copied_ = valid_;
  if (valid_) {
    Show();
    return;
  }
  drawLayers();
  if (usable_ && same_ >= kSameFrames) valid_ = Keep(w, h);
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
  std::vector<Uint32> pixels(static_cast<size_t>(w) * h);
  int lw = 0, lh = 0;
  SDL_RenderGetLogicalSize(r_, &lw, &lh);
  SDL_RenderSetLogicalSize(r_, 0, 0);  // reads the whole window, not the logical viewport
  const bool read = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) == 0;
  SDL_RenderSetLogicalSize(r_, lw, lh);
  if (!read || SDL_UpdateTexture(kept_.get(), nullptr, pixels.data(), w * 4) != 0) return usable_ = false;
  return true;
}

// The kept frame onto the whole window, pixel for pixel.
void StillFrame::Show() {
  int lw = 0, lh = 0;
  SDL_RenderGetLogicalSize(r_, &lw, &lh);
  SDL_RenderSetLogicalSize(r_, 0, 0);
  SDL_RenderCopy(r_, kept_.get(), nullptr, nullptr);
  SDL_RenderSetLogicalSize(r_, lw, lh);
}
