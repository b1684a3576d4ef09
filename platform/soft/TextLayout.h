#pragma once
// Measures and breaks UTF-8 text the same way for every backend (window, screenshots, browser).
// Lines break where Unicode's line breaking rules allow (between Chinese characters, after the
// spaces between words) and the game's marks for Chinese text do not forbid (LineBreakTailoring),
// never inside a character (Grapheme); what cannot break and does not fit (a word or a run of
// closing marks wider than the box) breaks between characters, so no line runs past its box. Sizes are pixels per em;
// widths and heights whole pixels.
#include <map>
#include <string>
#include <vector>

#include "platform/LineBreak.h"
#include "platform/RectTransform.h"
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
    float w, h;  // the laid-out line's width and drawn height, scaled as drawn
  };
  // The lines of a UI text placed inside its rectangle by its alignment and line spacing (a text
  // that fits its box shrinks first, by TextFit's rule). A typed text is placed whole and only
  // the part typed so far returned. A scaled text is laid out at its resting size and scaled
  // about its rectangle's centre; lines too small to draw are left out.
  std::vector<PlacedLine> Arrange(const TextDraw& t);
  // What a dump and the layout check read of a UI text: the size it is drawn at (canvas units),
  // its laid-out line count and the bounds of its laid-out lines.
  struct Facts {
    float fontSize = 0;
    size_t lines = 0;
    Rect ink{};
  };
  Facts FactsOf(const TextDraw& t);
  // The bars under a text's underlined bytes (an input method's composition), whole canvas units.
  std::vector<Rect> Underlines(const TextDraw& t);
  // The lines of a world text (bold, unwrapped), centred on a point.
  std::vector<PlacedLine> ArrangeCentered(const std::string& text, int size, Vector2 center);

  static int ClampSize(int size);
  // The faces changed: every line is broken again.
  void Forget() { layouts_.clear(); }

 private:
  // The lines laid out in the text's unscaled rectangle, and the size they are laid out at.
  std::vector<PlacedLine> Lay(const TextDraw& t, int& size);
  int Advance(char32_t c, int size, bool bold);
  struct Cluster {            // one character of a paragraph
    size_t begin, end;        // bytes
    int width;                // pixels
    LineBreak::Break before;  // whether a line may break before it
    bool space;
  };
  std::vector<Cluster> Clusters(const std::string& paragraph, int size, bool bold);
  void BreakParagraph(const std::string& p, int size, bool bold, float maxWidth, std::vector<std::string>& lines);
  FontSet& fonts_;
  std::map<std::string, std::vector<std::string>> layouts_;
  size_t layoutBytes_ = 0;  // text held by layouts_, keys and lines
};
