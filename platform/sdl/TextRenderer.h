#pragma once
// Text in the window: laid out by the one text layout every backend shares (platform/soft), each
// line drawn once by its rasteriser and uploaded as a texture, so lines break and look the same
// in the window, in screenshots and in the browser.
#include <list>
#include <map>
#include <string>
#include <vector>

#include "platform/Vec.h"
#include "platform/soft/FontSet.h"
#include "platform/soft/LineRaster.h"
#include "platform/soft/TextLayout.h"

struct SDL_Renderer;
struct SDL_Texture;

class TextRenderer {
 public:
  explicit TextRenderer(SDL_Renderer* r, const FontFiles& files = FontFiles::Installed());
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;
  bool ok() const { return fonts_.ok(); }
  TextLayout& layout() { return layout_; }
  // Draws one line with its top-left corner at (x, y), optionally ringed by an outline of
  // outlinePx pixels. Each look of a line is drawn once into a texture and reused.
  void DrawLine(const std::string& line, int size, bool bold, float x, float y, Color c, const Color* outline = nullptr,
                int outlinePx = 0);

 private:
  SDL_Renderer* r_;
  FontSet fonts_;
  TextLayout layout_;
  LineRaster raster_;
  struct Cached {
    SDL_Texture* tex;
    int w, h, pad;
    std::list<std::string>::iterator age;
  };
  std::map<std::string, Cached> cache_;
  std::list<std::string> ages_;  // least recently drawn first
};
