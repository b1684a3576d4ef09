// The anchor for the window's CPU use: a bare SDL program that redraws one full-screen 720 x 1280
// texture at 60 frames a second into a window, with the renderer flags and frame cap the game uses.
// usage: bare_sdl [--window WxH] [--seconds S]
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// "WxH" with both sides from 1 to 10000; false leaves w and h as they were.
bool ParseSize(const char* text, int& w, int& h) {
  // strtol leaves end at the first character it did not use. For "450x800" that is the "x" after
  // the first call and the terminator after the second.
  char* end = nullptr;
  const long pw = std::strtol(text, &end, 10);
  if (end == text || *end != 'x') return false;
  const char* rest = end + 1;
  const long ph = std::strtol(rest, &end, 10);
  // Rejects a missing height, trailing characters as in "450x800a", and sides out of range. The
  // range is checked while the values are still long, so the casts below cannot lose anything.
  if (end == rest || *end || pw < 1 || ph < 1 || pw > 10000 || ph > 10000) return false;
  w = static_cast<int>(pw);
  h = static_cast<int>(ph);
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  int w = 450, h = 800;
  double seconds = 20;
  // Options are read as pairs of name and value; the bound keeps argv[i + 1] a real argument.
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--window") && !ParseSize(argv[i + 1], w, h))
      return std::fprintf(stderr, "bare_sdl: --window wants WxH, not %s\n", argv[i + 1]), 2;
    if (!std::strcmp(argv[i], "--seconds")) {
      char* end = nullptr;
      seconds = std::strtod(argv[i + 1], &end);
      // Written as !(seconds > 0) so that "nan", which strtod accepts, is refused as well.
      if (end == argv[i + 1] || *end || !(seconds > 0))
        return std::fprintf(stderr, "bare_sdl: --seconds wants a positive number, not %s\n", argv[i + 1]), 2;
    }
  }
  // SDL reads this hint when a texture is created, so it has to be set before the one below.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError()), 1;
  SDL_Window* win = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* r = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  // Falls back to software drawing when no accelerated renderer can be had. If the window failed,
  // r stays null, so the next check covers both failures.
  if (win && !r) r = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
  if (!r) return std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError()), 1;
  // Drawing stays in 720 x 1280 units and SDL scales it to the window, by 0.625 for the default
  // 450 x 800.
  SDL_RenderSetLogicalSize(r, 720, 1280);
  SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
  // The pitch is in bytes, so a quarter of it is the row length in pixels, padding included. The
  // largest values, 719 / 3 = 239 and 1279 / 5 = 255, each fit their eight-bit channel.
  for (int y = 0; y < 1280; ++y)
    for (int x = 0; x < 720; ++x)
      static_cast<Uint32*>(pic->pixels)[y * pic->pitch / 4 + x] = 0xff000000u | (x / 3) << 16 | (y / 5) << 8 | 0x60;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(r, pic);
  // The texture holds its own copy of the pixels, so the surface can go before the loop starts.
  SDL_FreeSurface(pic);
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  const Uint64 start = SDL_GetPerformanceCounter();
  long frames = 0;
  for (bool running = true; running;) {
    Uint64 now = SDL_GetPerformanceCounter();
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) running = false;
    SDL_RenderClear(r);
    SDL_RenderCopy(r, tex, nullptr, nullptr);
    SDL_RenderPresent(r);
    ++frames;
    double spent = (SDL_GetPerformanceCounter() - now) / freq;
    // Sleeps for what is left of a sixtieth of a second, cut to whole milliseconds: 4 ms spent
    // leaves 12.67, so it waits 12. When waiting for vertical sync has already used up the time,
    // no delay is added.
    if (spent < 1 / 60.0) SDL_Delay(static_cast<Uint32>((1 / 60.0 - spent) * 1000));
    // Checked after drawing, so even a very short run shows at least one frame.
    if ((SDL_GetPerformanceCounter() - start) / freq >= seconds) running = false;
  }
  std::printf("bare_sdl: %ld frames in %.1f s\n", frames, (SDL_GetPerformanceCounter() - start) / freq);
  SDL_DestroyTexture(tex);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(win);
  SDL_Quit();
  return 0;
}
