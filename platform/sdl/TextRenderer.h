#pragma once
// Draws UTF-8 text with the Traditional Chinese face of Noto Sans CJK. Lines break at any
// character (Chinese has no spaces), never before closing punctuation; ASCII words stay whole.
#include <list>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/TextFit.h"
#include "platform/Vec.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

class TextRenderer {
 public:
  explicit TextRenderer(SDL_Renderer* r);
  ~TextRenderer();
  bool ok() const { return !fontFile_.empty(); }
  // Breaks text into lines no wider than maxWidth (<= 0: no wrapping).
  std::vector<std::string> Layout(const std::string& text, int size, bool bold, float maxWidth);
  int LineWidth(const std::string& line, int size, bool bold);
  // The width of a line as drawn, from the drawn copy (cheap after the first call).
  int DrawnWidth(const std::string& line, int size, bool bold);
  int LineHeight(int size, bool bold);
  // The three measuring calls above, for TextFit.
  TextMeasure Measure();
  // Draws one line with its top-left corner at (x, y), optionally ringed by an outline of
  // outlinePx pixels. Each look of a line is drawn once into a copy and reused.
  void DrawLine(const std::string& line, int size, bool bold, float x, float y, Color c, const Color* outline = nullptr,
                int outlinePx = 0);

 private:
  TTF_Font* Font(int size, bool bold, int outlinePx = 0);
  SDL_Texture* LineTexture(const std::string& line, int size, bool bold, int& w, int& h);
  SDL_Texture* StyledTexture(const std::string& line, int size, bool bold, Color c, const Color* outline, int px,
                             int& w, int& h);
  SDL_Texture* Remember(const std::string& key, SDL_Surface* s, int& w, int& h);
  SDL_Renderer* r_;
  std::string fontFile_, boldFile_;
  std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
  struct Cached {
    SDL_Texture* tex;
    int w, h;
  };
  std::map<std::string, Cached> cache_;
  std::list<std::string> lru_;
  std::map<std::string, std::vector<std::string>> layouts_;
};
