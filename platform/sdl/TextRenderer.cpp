#include "platform/sdl/TextRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <filesystem>

#include "platform/Log.h"

namespace {
constexpr int kTraditionalChineseFace = 3;  // face index of "Noto Sans CJK TC" in Debian's .ttc
constexpr size_t kCacheLines = 400;

std::string FirstExisting(std::initializer_list<const char*> files) {
  for (const char* f : files)
    if (std::filesystem::exists(f)) return f;
  return "";
}

// Splits UTF-8 into code points.
std::vector<std::string> Units(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    out.push_back(s.substr(i, len));
    i += len;
  }
  return out;
}

bool NoLineStart(const std::string& u) {
  static const char* marks[] = {"，", "。", "、", "！", "？", "」", "』", "）", "：",
                                "；", "…",  "—",  "～", ",",  ".",  "!",  "?",  ")"};
  for (const char* m : marks)
    if (u == m) return true;
  return false;
}

bool IsWordChar(const std::string& u) {
  return u.size() == 1 && (std::isalnum(static_cast<unsigned char>(u[0])) || u[0] == '\'' || u[0] == '-');
}
}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* r) : r_(r) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error(std::string("cannot start the font engine: ") + TTF_GetError());
    return;
  }
  fontFile_ = FirstExisting({"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"});
  boldFile_ = FirstExisting({"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"});
  if (boldFile_.empty()) boldFile_ = fontFile_;
  if (fontFile_.empty()) Log::Error("Noto Sans CJK is not installed (package fonts-noto-cjk); text will not show");
}

TextRenderer::~TextRenderer() {
  for (auto& [k, c] : cache_) SDL_DestroyTexture(c.tex);
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
}

TTF_Font* TextRenderer::Font(int size, bool bold, int outlinePx) {
  if (fontFile_.empty()) return nullptr;
  size = std::max(4, std::min(size, 400));
  auto key = std::make_tuple(size, bold, outlinePx);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFontIndex((bold ? boldFile_ : fontFile_).c_str(), size, kTraditionalChineseFace);
  if (!f) Log::Error(std::string("cannot open font: ") + TTF_GetError());
  if (f && outlinePx > 0) TTF_SetFontOutline(f, outlinePx);
  fonts_[key] = f;
  return f;
}

int TextRenderer::LineWidth(const std::string& line, int size, bool bold) {
  TTF_Font* f = Font(size, bold);
  int w = 0, h = 0;
  if (f && !line.empty()) TTF_SizeUTF8(f, line.c_str(), &w, &h);
  return w;
}

int TextRenderer::LineHeight(int size, bool bold) {
  TTF_Font* f = Font(size, bold);
  return f ? TTF_FontLineSkip(f) : size;
}

TextMeasure TextRenderer::Measure() {
  return {[this](const std::string& t, int size, bool bold, float w) { return Layout(t, size, bold, w); },
          [this](const std::string& line, int size, bool bold) { return LineWidth(line, size, bold); },
          [this](int size, bool bold) { return LineHeight(size, bold); }};
}

std::vector<std::string> TextRenderer::Layout(const std::string& text, int size, bool bold, float maxWidth) {
  std::string key = std::to_string(size) + (bold ? "b" : "r") + std::to_string(static_cast<int>(maxWidth)) + "|" + text;
  if (auto it = layouts_.find(key); it != layouts_.end()) return it->second;
  std::vector<std::string> lines;
  std::string para;
  auto flushPara = [&](const std::string& p) {
    if (maxWidth <= 0) {
      lines.push_back(p);
      return;
    }
    auto units = Units(p);
    std::string line;
    size_t i = 0;
    while (i < units.size()) {
      // Take a whole ASCII word, or a single character.
      size_t j = i + 1;
      if (IsWordChar(units[i]))
        while (j < units.size() && IsWordChar(units[j])) ++j;
      std::string piece;
      for (size_t k = i; k < j; ++k) piece += units[k];
      if (!line.empty() && LineWidth(line + piece, size, bold) > maxWidth && !NoLineStart(units[i])) {
        lines.push_back(line);
        line.clear();
        if (piece == " ") {
          i = j;
          continue;
        }
      }
      line += piece;
      i = j;
    }
    lines.push_back(line);
  };
  for (char c : text) {
    if (c == '\n') {
      flushPara(para);
      para.clear();
    } else {
      para += c;
    }
  }
  flushPara(para);
  if (layouts_.size() > 2000) layouts_.clear();
  layouts_[key] = lines;
  return lines;
}

SDL_Texture* TextRenderer::Remember(const std::string& key, SDL_Surface* s, int& w, int& h) {
  SDL_Texture* t = SDL_CreateTextureFromSurface(r_, s);
  w = s->w;
  h = s->h;
  SDL_FreeSurface(s);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  cache_[key] = {t, w, h};
  lru_.push_back(key);
  if (lru_.size() > kCacheLines) {
    auto old = cache_.find(lru_.front());
    if (old != cache_.end()) {
      SDL_DestroyTexture(old->second.tex);
      cache_.erase(old);
    }
    lru_.pop_front();
  }
  return t;
}

SDL_Texture* TextRenderer::LineTexture(const std::string& line, int size, bool bold, int& w, int& h) {
  return StyledTexture(line, size, bold, {1, 1, 1, 1}, nullptr, 0, w, h);
}

namespace {
SDL_Color ToSdl(Color c) {
  auto u = [](float v) { return static_cast<Uint8>(std::lround(std::max(0.f, std::min(1.f, v)) * 255)); };
  return {u(c.r), u(c.g), u(c.b), 255};
}
std::string ColorKey(Color c) {
  SDL_Color s = ToSdl(c);
  return std::to_string(s.r) + "," + std::to_string(s.g) + "," + std::to_string(s.b);
}
}  // namespace

SDL_Texture* TextRenderer::StyledTexture(const std::string& line, int size, bool bold, Color c, const Color* outline,
                                         int px, int& w, int& h) {
  std::string key = std::to_string(size) + (bold ? "b" : "r") + ColorKey(c) +
                    (outline ? "o" + std::to_string(px) + ColorKey(*outline) : "") + "|" + line;
  if (auto it = cache_.find(key); it != cache_.end()) {
    w = it->second.w;
    h = it->second.h;
    return it->second.tex;
  }
  TTF_Font* f = Font(size, bold);
  if (!f) return nullptr;
  SDL_Surface* fill = TTF_RenderUTF8_Blended(f, line.c_str(), ToSdl(c));
  if (!fill) return nullptr;
  if (!outline || px <= 0) return Remember(key, fill, w, h);
  // The ring first, in the outline colour, then the letters on top of it.
  TTF_Font* of = Font(size, bold, px);
  SDL_Surface* ring = of ? TTF_RenderUTF8_Blended(of, line.c_str(), ToSdl(*outline)) : nullptr;
  if (!ring) return Remember(key, fill, w, h);
  SDL_SetSurfaceAlphaMod(ring, static_cast<Uint8>(std::max(0.f, std::min(1.f, outline->a)) * 255));
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, ring->w, ring->h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_SetSurfaceBlendMode(ring, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(ring, nullptr, out, nullptr);
  SDL_SetSurfaceBlendMode(out, SDL_BLENDMODE_BLEND);
  SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
  SDL_Rect at{px, px, fill->w, fill->h};
  SDL_BlitSurface(fill, nullptr, out, &at);
  SDL_FreeSurface(ring);
  SDL_FreeSurface(fill);
  return Remember(key, out, w, h);
}

int TextRenderer::DrawnWidth(const std::string& line, int size, bool bold) {
  if (line.empty()) return 0;
  int w = 0, h = 0;
  return LineTexture(line, size, bold, w, h) ? w : LineWidth(line, size, bold);
}

void TextRenderer::DrawLine(const std::string& line, int size, bool bold, float x, float y, Color c,
                            const Color* outline, int outlinePx) {
  if (line.empty()) return;
  int w = 0, h = 0;
  SDL_Texture* t = StyledTexture(line, size, bold, c, outline, outlinePx, w, h);
  if (!t) return;
  SDL_SetTextureAlphaMod(t, static_cast<Uint8>(std::max(0.f, std::min(1.f, c.a)) * 255));
  float o = outline ? static_cast<float>(outlinePx) : 0.f;
  SDL_FRect dst{x - o, y - o, static_cast<float>(w), static_cast<float>(h)};
  SDL_RenderCopyF(r_, t, nullptr, &dst);
}
