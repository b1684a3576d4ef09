/*
 * Turns text into lines and positions by adding up whole-pixel glyph advances. Layout splits at
 * line feeds, hands each paragraph to BreakParagraph and keeps the result; Arrange and
 * ArrangeCentered give each of those lines a top-left corner, and Glyphs gives the pen positions
 * within one line. Measuring and Glyphs must round advances alike, or lines would be drawn wider
 * or narrower than they were broken for. The private helpers expect a size that ClampSize has
 * already brought into range.
 */
#include "platform/soft/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/DrawList.h"
#include "platform/soft/Utf8.h"

namespace {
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

// Font units to whole pixels the way a hinting rasteriser rounds outward.
int Ceil(int units, float scale) { return static_cast<int>(std::ceil(units * scale - 1e-4f)); }
}  // namespace

int TextLayout::ClampSize(int size) { return std::max(4, std::min(size, 400)); }

int TextLayout::Advance(char32_t c, int size, bool bold) {
  FontSet::Found f = fonts_.Find(c, bold);
  // A code point without a face takes no width, matching Glyphs, which skips it. Rounding is per
  // glyph: three advances of 10.4 make 30, not 31.
  if (!f.face) return 0;
  // Whole pixels per glyph, as the hinted glyphs of a rasteriser advance.
  return static_cast<int>(std::lround(f.face->Advance(f.glyph) * f.face->Scale(size)));
}

int TextLayout::ClusterWidth(const std::string& cluster, int size, bool bold) {
  int w = 0;
  for (char32_t c : Utf8::Decode(cluster)) w += Advance(c, size, bold);
  return w;
}

int TextLayout::LineWidth(const std::string& line, int size, bool bold) {
  return ClusterWidth(line, ClampSize(size), bold);
}

int TextLayout::LineHeight(int size, bool bold) {
  const FontFace* f = fonts_.Main(bold);
  size = ClampSize(size);
  if (!f) return size;
  return Ceil(f->ascent() - f->descent() + f->lineGap(), f->Scale(size));
}

int TextLayout::DrawnHeight(int size, bool bold) {
  const FontFace* f = fonts_.Main(bold);
  size = ClampSize(size);
  if (!f) return size;
  return Ceil(f->ascent() - f->descent(), f->Scale(size));
}

int TextLayout::Baseline(int size, bool bold) {
  const FontFace* f = fonts_.Main(bold);
  size = ClampSize(size);
  return f ? Ceil(f->ascent(), f->Scale(size)) : size;
}

std::vector<TextLayout::Glyph> TextLayout::Glyphs(const std::string& line, int size, bool bold) {
  size = ClampSize(size);
  std::vector<Glyph> out;
  int x = 0;
  for (char32_t c : Utf8::Decode(line)) {
    FontSet::Found f = fonts_.Find(c, bold);
    if (!f.face) continue;
    out.push_back({f.face, f.glyph, x});
    x += static_cast<int>(std::lround(f.face->Advance(f.glyph) * f.face->Scale(size)));
  }
  return out;
}

void TextLayout::BreakParagraph(const std::string& p, int size, bool bold, float maxWidth,
                                std::vector<std::string>& lines) {
  if (maxWidth <= 0) {
    lines.push_back(p);
    return;
  }
  auto units = Utf8::Clusters(p);
  std::string line;
  int width = 0;  // of line: glyphs advance independently (no kerning), so widths add up
  size_t i = 0;
  while (i < units.size()) {
    // Take a whole ASCII word, or a single character.
    size_t j = i + 1;
    // Apostrophes and hyphens count as word characters, so "don't" and "well-known" are never
    // split, even when wider than maxWidth.
    if (IsWordChar(units[i]))
      while (j < units.size() && IsWordChar(units[j])) ++j;
    std::string piece;
    for (size_t k = i; k < j; ++k) piece += units[k];
    int pieceWidth = ClusterWidth(piece, size, bold);
    // A closing mark stays on the full line and may stick out: with maxWidth 40 and 16-pixel
    // glyphs, a third ideograph (48) starts a new line, but "！" in its place does not. An empty
    // line takes any piece, so the loop always advances.
    if (!line.empty() && width + pieceWidth > maxWidth && !NoLineStart(units[i])) {
      lines.push_back(line);
      line.clear();
      width = 0;
      // The space that caused the break is dropped, or the new line would start indented.
      if (piece == " ") {
        i = j;
        continue;
      }
    }
    line += piece;
    width += pieceWidth;
    i = j;
  }
  // Runs for an empty paragraph too, so blank lines keep their place and Layout returns at least
  // one line.
  lines.push_back(line);
}

std::vector<std::string> TextLayout::Layout(const std::string& text, int size, bool bold, float maxWidth) {
  size = ClampSize(size);
  // Size 20, bold, width 300 and "Hi" give "20b300|Hi"; the bar keeps digits at the start of the
  // text apart from the width.
  std::string key = std::to_string(size) + (bold ? "b" : "r") + std::to_string(static_cast<int>(maxWidth)) + "|" + text;
  if (auto it = layouts_.find(key); it != layouts_.end()) return it->second;
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', start)) {
    BreakParagraph(text.substr(start, nl - start), size, bold, maxWidth, lines);
    start = nl + 1;
  }
  BreakParagraph(text.substr(start), size, bold, maxWidth, lines);
  // Emptying the whole map bounds its growth; the result is still held in lines.
  if (layouts_.size() > 2000) layouts_.clear();
  layouts_[key] = lines;
  return lines;
}

TextMeasure TextLayout::Measure() {
  // The functions capture this, so they must not outlive the layout.
  return {[this](const std::string& t, int size, bool bold, float w) { return Layout(t, size, bold, w); },
          [this](const std::string& line, int size, bool bold) { return LineWidth(line, size, bold); },
          [this](int size, bool bold) { return LineHeight(size, bold); }};
}

std::vector<TextLayout::PlacedLine> TextLayout::Arrange(const TextDraw& t) {
  const Rect& r = t.rect;
  FittedText fit =
      t.bestFit ? TextFit::Fit(t.text, {r.w, r.h, t.fontSize, t.minFontSize, t.bold, t.wrap, t.lineSpacing}, Measure())
                : FittedText{t.fontSize, Layout(t.text, t.fontSize, t.bold, t.wrap ? r.w : 0)};
  const int size = fit.fontSize;
  const auto& lines = fit.lines;
  // Spacing multiplies the font size, not the font's own line height, which counts once for the
  // last line: three lines at size 20 and spacing 1.2 take 48 plus one LineHeight.
  float lh = size * t.lineSpacing;
  float total = lh * (lines.size() - 1) + LineHeight(size, t.bold);
  int a = static_cast<int>(t.alignment);
  // Alignment runs row by row from the top left: 5 gives column 2, row 1, so right and middle.
  int col = a % 3, row = a / 3;
  float y = row == 0 ? r.y : row == 1 ? r.y + (r.h - total) / 2 : r.y + r.h - total;
  std::vector<PlacedLine> out;
  for (auto& line : lines) {
    float w = static_cast<float>(LineWidth(line, size, t.bold));
    float x = col == 0 ? r.x : col == 1 ? r.x + (r.w - w) / 2 : r.x + r.w - w;
    out.push_back({line, x, y, size});
    y += lh;
  }
  return out;
}

std::vector<TextLayout::PlacedLine> TextLayout::ArrangeCentered(const std::string& text, int size, Vector2 center) {
  auto lines = Layout(text, size, true, 0);
  float lh = static_cast<float>(LineHeight(size, true));
  float y = center.y - lh * lines.size() / 2;
  std::vector<PlacedLine> out;
  for (auto& line : lines) {
    out.push_back({line, center.x - LineWidth(line, size, true) / 2.f, y, size});
    y += lh;
  }
  return out;
}
