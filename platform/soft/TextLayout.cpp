#include "platform/soft/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/DrawList.h"
#include "platform/Grapheme.h"
#include "platform/LineBreak.h"
#include "platform/LineBreakTailoring.h"
#include "platform/Utf8.h"

namespace {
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

int TextLayout::LineWidth(const std::string& line, int size, bool bold) {
  size = ClampSize(size);
  int w = 0;
  for (char32_t c : Utf8::Decode(line)) w += Advance(c, size, bold);
  return w;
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

std::vector<TextLayout::Cluster> TextLayout::Clusters(const std::string& p, int size, bool bold) {
  std::vector<char32_t> cps;
  std::vector<size_t> starts;  // byte offset of each code point
  for (size_t i = 0; i < p.size();) {
    const Utf8::Decoded d = Utf8::Next(p, i);
    cps.push_back(d.codePoint);
    starts.push_back(i);
    i += d.length;
  }
  auto breaks = LineBreak::Opportunities(cps);
  LineBreakTailoring::Apply(cps, breaks);
  std::vector<Cluster> out;
  Grapheme::Breaker grapheme;
  for (size_t k = 0; k < cps.size(); ++k) {
    // A line breaks only where a character starts: never inside a flag or an accented letter.
    if (grapheme.BreakBefore(cps[k])) out.push_back({starts[k], starts[k], 0, breaks[k], cps[k] == U' '});
    out.back().end = k + 1 < cps.size() ? starts[k + 1] : p.size();
    out.back().width += Advance(cps[k], size, bold);
  }
  return out;
}

void TextLayout::BreakParagraph(const std::string& p, int size, bool bold, float maxWidth,
                                std::vector<std::string>& lines) {
  if (maxWidth <= 0) {
    lines.push_back(p);
    return;
  }
  const auto clusters = Clusters(p, size, bold);
  // A line from clusters [from, to), without the spaces it ends on (they hang past the edge).
  const auto emit = [&](size_t from, size_t to) {
    while (to > from + 1 && clusters[to - 1].space) --to;
    lines.push_back(from == to ? "" : p.substr(clusters[from].begin, clusters[to - 1].end - clusters[from].begin));
  };
  size_t start = 0, lastBreak = 0;  // the line's first cluster; the last place it may break (0: none)
  int width = 0;                    // of the line so far: glyphs advance independently (no kerning), so widths add up
  for (size_t k = 0; k < clusters.size();) {
    const Cluster& c = clusters[k];
    if (k > start && c.before == LineBreak::Break::Mandatory) {
      emit(start, k);
      start = k, lastBreak = 0, width = 0;
    } else if (k > start && !c.space && width + c.width > maxWidth) {
      // Back to the last opportunity; where there is none (a long word, a run of closing marks)
      // the line breaks here anyway rather than run past its box.
      const size_t at = lastBreak > start ? lastBreak : k;
      emit(start, at);
      start = at, lastBreak = 0, width = 0;
      for (size_t j = at; j < k; ++j) width += clusters[j].width;
      continue;
    }
    width += c.width;
    ++k;
    if (k < clusters.size() && clusters[k].before != LineBreak::Break::Prohibited) lastBreak = k;
  }
  emit(start, clusters.size());
}

std::vector<std::string> TextLayout::Layout(const std::string& text, int size, bool bold, float maxWidth) {
  size = ClampSize(size);
  std::string key = std::to_string(size) + (bold ? "b" : "r") + std::to_string(static_cast<int>(maxWidth)) + "|" + text;
  if (auto it = layouts_.find(key); it != layouts_.end()) return it->second;
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', start)) {
    BreakParagraph(text.substr(start, nl - start), size, bold, maxWidth, lines);
    start = nl + 1;
  }
  BreakParagraph(text.substr(start), size, bold, maxWidth, lines);
  // Bounded in count and in bytes: a long page of text laid out at many widths adds up.
  if (layouts_.size() > 2000 || layoutBytes_ > (size_t{1} << 20)) {
    layouts_.clear();
    layoutBytes_ = 0;
  }
  layoutBytes_ += key.size();
  for (const auto& l : lines) layoutBytes_ += l.size() + sizeof(std::string);
  layouts_[key] = lines;
  return lines;
}

TextMeasure TextLayout::Measure() {
  // The functions capture this, so they must not outlive the layout.
  return {[this](const std::string& t, int size, bool bold, float w) { return Layout(t, size, bold, w); },
          [this](const std::string& line, int size, bool bold) { return LineWidth(line, size, bold); },
          [this](int size, bool bold) { return LineHeight(size, bold); }};
}

namespace {
// The rectangle a text is laid out in: its drawn one without the object's scale, same centre.
// Rounded to 1/64 unit: size times scale over scale is the size only to within a rounding, and a
// line that fills its box exactly must break the same way on every frame of a pop.
Rect Unscaled(const Rect& r, float k) {
  if (k == 1 || k <= 0) return r;
  const float w = std::round(r.w / k * 64) / 64, h = std::round(r.h / k * 64) / 64;
  return {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
}
}  // namespace

std::vector<TextLayout::PlacedLine> TextLayout::Lay(const TextDraw& t, int& size) {
  const Rect r = Unscaled(t.rect, t.scale);
  FittedText fit =
      t.bestFit ? TextFit::Fit(t.text, {r.w, r.h, t.fontSize, t.minFontSize, t.bold, t.wrap, t.lineSpacing}, Measure())
                : FittedText{t.fontSize, Layout(t.text, t.fontSize, t.bold, t.wrap ? r.w : 0)};
  size = fit.fontSize;
  const auto& lines = fit.lines;
  float lh = size * t.lineSpacing;
  float total = lh * (lines.size() - 1) + LineHeight(size, t.bold);
  int a = static_cast<int>(t.alignment);
  int col = a % 3, row = a / 3;
  float y = row == 0 ? r.y : row == 1 ? r.y + (r.h - total) / 2 : r.y + r.h - total;
  const float drawn = static_cast<float>(DrawnHeight(size, t.bold));
  std::vector<PlacedLine> out;
  size_t at = 0;  // where the line starts in the text: lines are pieces of it, in order
  for (auto& line : lines) {
    float w = static_cast<float>(LineWidth(line, size, t.bold));
    float x = col == 0 ? r.x : col == 1 ? r.x + (r.w - w) / 2 : r.x + r.w - w;
    at = std::min(t.text.find(line, at), t.text.size());
    // Typing shows the start of each line where the whole line will stand.
    if (at < t.shown) out.push_back({line.substr(0, t.shown - at), x, y, size, w, drawn});
    at += line.size();
    y += lh;
  }
  return out;
}

std::vector<TextLayout::PlacedLine> TextLayout::Arrange(const TextDraw& t) {
  int size = 0;
  std::vector<PlacedLine> lines = Lay(t, size);
  const float k = t.scale;
  if (k == 1) return lines;
  const float cx = t.rect.x + t.rect.w / 2, cy = t.rect.y + t.rect.h / 2;
  std::vector<PlacedLine> out;
  for (auto& l : lines) {
    const int drawn = static_cast<int>(std::lround(l.size * k));
    if (drawn < ClampSize(0)) continue;  // smaller than any size glyphs are drawn at
    out.push_back({l.text, cx + (l.x - cx) * k, cy + (l.y - cy) * k, drawn, l.w * k, l.h * k});
  }
  return out;
}

TextLayout::Facts TextLayout::FactsOf(const TextDraw& t) {
  // The whole text's lines, typed so far or not: what the text will take once shown.
  TextDraw whole = t;
  whole.shown = std::string::npos;
  int size = 0;
  std::vector<PlacedLine> lines = Lay(whole, size);
  const float k = t.scale;
  const float cx = t.rect.x + t.rect.w / 2, cy = t.rect.y + t.rect.h / 2;
  Facts f{size * k, lines.size(), {}};
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (auto& l : lines) {
    if (l.text.empty()) continue;
    x0 = std::min(x0, l.x), y0 = std::min(y0, l.y);
    x1 = std::max(x1, l.x + l.w), y1 = std::max(y1, l.y + l.h);
  }
  if (x1 >= x0) f.ink = {cx + (x0 - cx) * k, cy + (y0 - cy) * k, (x1 - x0) * k, (y1 - y0) * k};
  return f;
}

// Under the bytes [underlineFrom, underlineTo) of the text, line by line: each placed line is a
// piece of the text, found in order (a break drops at most the spaces between pieces).
std::vector<Rect> TextLayout::Underlines(const TextDraw& t) {
  std::vector<Rect> bars;
  if (t.underlineTo <= t.underlineFrom) return bars;
  size_t at = 0;
  const auto from = static_cast<size_t>(t.underlineFrom), to = static_cast<size_t>(t.underlineTo);
  for (const auto& line : Arrange(t)) {
    const size_t start = t.text.find(line.text, at);
    if (start == std::string::npos) break;
    at = start + line.text.size();
    const size_t a = std::max(from, start), b = std::min(to, at);
    if (a >= b) continue;
    const int x0 = LineWidth(line.text.substr(0, a - start), line.size, t.bold);
    const int x1 = LineWidth(line.text.substr(0, b - start), line.size, t.bold);
    const int thick = std::max(2, line.size / 16);
    const int y = static_cast<int>(std::lround(line.y)) + Baseline(line.size, t.bold) + thick;
    bars.push_back({static_cast<float>(std::lround(line.x) + x0), static_cast<float>(y), static_cast<float>(x1 - x0),
                    static_cast<float>(thick)});
  }
  return bars;
}

std::vector<TextLayout::PlacedLine> TextLayout::ArrangeCentered(const std::string& text, int size, Vector2 center) {
  auto lines = Layout(text, size, true, 0);
  float lh = static_cast<float>(LineHeight(size, true));
  float y = center.y - lh * lines.size() / 2;
  std::vector<PlacedLine> out;
  for (auto& line : lines) {
    const float w = static_cast<float>(LineWidth(line, size, true));
    out.push_back({line, center.x - w / 2, y, size, w, static_cast<float>(DrawnHeight(size, true))});
    y += lh;
  }
  return out;
}
