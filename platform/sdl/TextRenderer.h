#pragma once
// Draws UTF-8 text with the Traditional Chinese face of Noto Sans CJK. Lines break at any
// character (Chinese has no spaces), never before closing punctuation; ASCII words stay whole.
#include <list>
#include <map>
#include <string>
#include <vector>

#include "platform/Vec.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

class TextRenderer {
 public:
  explicit TextRenderer(SDL_Renderer* r);
  ~TextRenderer();
  bool ok() const { return !fontFile_.empty(); }
  // Breaks text into lines no wider than maxWidth (<= 0: no wrapping).
  std::vector<std::string> Layout(const std::string& text, int size, bool bold, float maxWidth);
  int LineWidth(const std::string& line, int size, bool bold);
  int LineHeight(int size, bool bold);
  // Draws one line with its top-left corner at (x, y).
  void DrawLine(const std::string& line, int size, bool bold, float x, float y, Color c);

 private:
  TTF_Font* Font(int size, bool bold);
  SDL_Texture* LineTexture(const std::string& line, int size, bool bold, int& w, int& h);
  SDL_Renderer* r_;
  std::string fontFile_, boldFile_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  struct Cached {
    SDL_Texture* tex;
    int w, h;
  };
  std::map<std::string, Cached> cache_;
  std::list<std::string> lru_;
  std::map<std::string, std::vector<std::string>> layouts_;
};
