/*
 * Loads a picture file into an SDL surface, owned by a shared pointer that frees it through SDL.
 */
#include "platform/sdl/SdlImageDecoder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

SdlImageDecoder::SdlImageDecoder() { IMG_Init(IMG_INIT_PNG); }
SdlImageDecoder::~SdlImageDecoder() { IMG_Quit(); }

std::shared_ptr<void> SdlImageDecoder::Decode(const std::string& file, int& width, int& height, std::string& error) {
  SDL_Surface* surf = IMG_Load(file.c_str());
  // On failure only error is written; width and height keep their values.
  if (!surf) {
    error = IMG_GetError();
    return nullptr;
  }
  width = surf->w;
  height = surf->h;
  return {surf, [](void* p) { SDL_FreeSurface(static_cast<SDL_Surface*>(p)); }};
}
