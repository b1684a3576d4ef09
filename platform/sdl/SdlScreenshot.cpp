/*
 * Draws the runtime's current frame in software onto an off-screen surface, resizes it when
 * another size is asked for, and saves it as PNG.
 */
#include "platform/sdl/SdlScreenshot.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>

#include "platform/DrawList.h"
#include "platform/Runtime.h"
#include "platform/sdl/SdlRenderer.h"

namespace SdlScreenshot {
bool Write(Runtime& rt, int w, int h, const std::string& file, std::string& error) {
  // Drawn at the canvas size, one pixel per canvas unit, then scaled to the picture asked for.
  const int cw = rt.screen.width, ch = rt.screen.height;
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, cw, ch, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = canvas ? SDL_CreateSoftwareRenderer(canvas) : nullptr;
  if (!r) {
    error = SDL_GetError();
    if (canvas) SDL_FreeSurface(canvas);
    return false;
  }
  {
    // The block ends the SdlRenderer, and with it the textures it caches, while r still exists.
    DrawList list;
    list.Build(rt);
    SdlRenderer renderer(r, canvas);
    renderer.Draw(list);
    SDL_RenderPresent(r);
  }
  rt.resources().ReleaseUploads();  // they belong to this renderer, which goes now
  SDL_Surface* out = canvas;
  // The whole canvas fills the new size, so other proportions stretch it: 720 x 1280 saved as 720
  // x 640 is squashed to half height.
  if (w != cw || h != ch) {
    out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_BlitScaled(canvas, nullptr, out, nullptr);
  }
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::path(file).parent_path();
  // A folder that already exists leaves ec clear, so only real failures count.
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  bool ok = !ec && IMG_SavePNG(out, file.c_str()) == 0;
  if (!ok) error = ec ? "cannot create " + folder.string() + ": " + ec.message() : IMG_GetError();
  if (out != canvas) SDL_FreeSurface(out);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(canvas);
  return ok;
}
}  // namespace SdlScreenshot
