/*
 * Wraps the pixels StbImageDecoder loads in an SDL surface without copying them, and hands both
 * out under one shared owner.
 */
#include "platform/sdl/SdlImageDecoder.h"

#include <SDL2/SDL.h>
#include <stb/stb_image.h>

#include "platform/soft/StbImageDecoder.h"

std::shared_ptr<void> SdlImageDecoder::Decode(const std::string& file, int& width, int& height, PictureShape& shape,
                                              std::string& error) {
  int w = 0, h = 0, channels = 0;
  unsigned char* data = StbImageDecoder::Load(file, true, w, h, channels, error);
  if (!data) return nullptr;
  // Alpha is every fourth byte from data + 3, so a row 100 pixels wide spans 400 bytes.
  shape = channels == 3 ? PictureShape::Solid(w, h)
                        : PictureShape::Measure(data + 3, w, h, 4, static_cast<std::ptrdiff_t>(w) * 4);
  // The surface borrows stb's pixels; the two go together.
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(
      data, w, h, channels * 8, channels * w, channels == 3 ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32);
  if (!surf) {
    error = SDL_GetError();
    // No deleter exists yet, so the pixels are freed here; shape is already written, width and
    // height are not.
    stbi_image_free(data);
    return nullptr;
  }
  width = w;
  height = h;
  // SDL_FreeSurface leaves borrowed pixels alone, so the deleter captures data and frees it last.
  return {surf, [data](void* p) {
            SDL_FreeSurface(static_cast<SDL_Surface*>(p));
            stbi_image_free(data);
          }};
}
