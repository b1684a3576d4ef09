#pragma once
// Measures and breaks UTF-8 text the same way for every backend (window, screenshots, browser).
// Lines break at any character (Chinese has no spaces), never before closing punctuation; ASCII
// words stay whole. Sizes are pixels per em; widths and heights whole pixels.
#include <map>
#include <string>
#include <vector>

#include "platform/TextFit.h"
#include "platform/Vec.h"
#include "platform/soft/FontSet.h"

struct TextDraw;

class TextLayout {
 public:
  explicit TextLayout(FontSet& fonts) : fonts_(fonts) {}
  FontSet& fonts() { return fonts_; }
  // Breaks text into lines no wider than maxWidth (<= 0: only at line feeds).
  std::vector<std::string> Layout(const std::string& text, int size, bool bold, float maxWidth);
  int LineWidth(const std::string& line, int size, bool bold);
  // From one line's top to the next one's, as the font sets it.
  int LineHeight(int size, bool bold);
  // The height of a drawn line and where its baseline lies below the line's top.
  int DrawnHeight(int size, bool bold);
  int Baseline(int size, bool bold);
  // Layout, LineWidth and LineHeight, for TextFit.
  TextMeasure Measure();

  struct Glyph {
    const FontFace* face;
    int glyph;
    int x;  // pen position from the line's start, pixels
  };
  // The glyphs a line is drawn with (invisible marks left out).
  std::vector<Glyph> Glyphs(const std::string& line, int size, bool bold);

  struct PlacedLine {
    std::string text;
    float x, y;  // top-left corner of the line
    int size;    // pixels per em it is drawn at
  };
  // The lines of a UI text placed inside its rectangle by its alignment and line spacing (a text
  // that fits its box shrinks first, by TextFit's rule).
  std::vector<PlacedLine> Arrange(const TextDraw& t);
  // The lines of a world text (bold, unwrapped), centred on a point.
  std::vector<PlacedLine> ArrangeCentered(const std::string& text, int size, Vector2 center);

  static int ClampSize(int size);
  // The faces changed: every line is broken again.
  void Forget() { layouts_.clear(); }

 private:
  int Advance(char32_t c, int size, bool bold);
  int ClusterWidth(const std::string& cluster, int size, bool bold);
  void BreakParagraph(const std::string& p, int size, bool bold, float maxWidth, std::vector<std::string>& lines);
  FontSet& fonts_;
  std::map<std::string, std::vector<std::string>> layouts_;
};
