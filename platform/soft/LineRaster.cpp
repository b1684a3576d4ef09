/*
 * Turns a line of text into an image, with an optional ring around its letters. Draw gathers the
 * coverage of the glyphs in one buffer, lets Dilate widen that into the ring, and colours the
 * pixels last. Glyph bitmaps therefore hold no colour, and one cached by face, glyph and size
 * serves any fill.
 */
#include "platform/soft/LineRaster.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
constexpr size_t kMaxGlyphs = 6000;  // a few scenes' worth of characters at their sizes
// and a bound in bytes, for large sizes (a title's glyphs are a hundred times a caption's)
constexpr size_t kMaxGlyphBytes = size_t{4} << 20;

// Each coverage value becomes the largest one within radius px around it, softened at the rim:
// the ring an outline of px pixels draws around the letters.
std::vector<uint8_t> Dilate(const std::vector<uint8_t>& cov, int w, int h, int px) {
  struct Tap {
    int dx, dy, weight;  // weight 0..256
  };
  std::vector<Tap> taps;
  for (int dy = -px - 1; dy <= px + 1; ++dy)
    for (int dx = -px - 1; dx <= px + 1; ++dx) {
      // With px 2, an offset 1 away weighs 256, one 2 away 128, and one 3 away falls to 0 and is
      // left out.
      float wgt = std::clamp(px + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.f, 1.f);
      if (wgt > 0) taps.push_back({dx, dy, static_cast<int>(wgt * 256)});
    }
  std::vector<uint8_t> out(cov.size(), 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int best = 0;
      for (const Tap& t : taps) {
        int sx = x + t.dx, sy = y + t.dy;
        if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
        // Weight 256 passes a coverage on unchanged; 255 at weight 128 becomes 127.
        best = std::max(best, cov[static_cast<size_t>(sy) * w + sx] * t.weight >> 8);
        if (best == 255) break;
      }
      out[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(best);
    }
  return out;
}
std::string ColorKey(Color c) {
  uint32_t p = Rgba::FromColor(c.r, c.g, c.b, 1);
  return std::to_string(p & 0xffffff);
}
}  // namespace

// The text goes last, behind the bar, as it may hold any characters. The fill's alpha is left out
// because Draw makes letters opaque; the outline's alpha changes the ring, so it is in.
std::string LineRaster::Key(const std::string& line, int size, bool bold, Color fill, const Color* outline,
                            int outlinePx) {
  std::string ring;
  if (outline)
    ring = "o" + std::to_string(outlinePx) + ColorKey(*outline) +
           std::to_string(Rgba::Alpha(Rgba::FromColor(outline->r, outline->g, outline->b, outline->a)));
  return std::to_string(size) + (bold ? "b" : "r") + ColorKey(fill) + ring + "|" + line;
}

// The reference holds only until the next call, which may empty the cache.
const GlyphBitmap& LineRaster::Glyph(const FontFace* face, int glyph, int size) {
  auto key = std::make_tuple(face, glyph, size);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  // Checked before adding, so the cache can pass either limit by one glyph.
  if (glyphs_.size() > kMaxGlyphs || glyphBytes_ > kMaxGlyphBytes) {
    glyphs_.clear();
    glyphBytes_ = 0;
  }
  GlyphBitmap& made = glyphs_[key] = face->Rasterize(glyph, size);
  glyphBytes_ += made.coverage.size() + sizeof(GlyphBitmap);
  return made;
}

LineRaster::Line LineRaster::Draw(const std::string& text, int size, bool bold, Color fill, const Color* outline,
                                  int outlinePx) {
  size = TextLayout::ClampSize(size);
  // No outline, or a negative width, means no ring.
  int ring = outline ? std::max(0, outlinePx) : 0;
  Line out;
  out.pad = ring + 2;  // room for the ring and for glyphs that reach past their advance
  int w = layout_.LineWidth(text, size, bold) + 2 * out.pad;
  int h = layout_.DrawnHeight(size, bold) + 2 * out.pad;
  int baseline = out.pad + layout_.Baseline(size, bold);
  std::vector<uint8_t> cov(static_cast<size_t>(w) * h, 0);
  for (const TextLayout::Glyph& g : layout_.Glyphs(text, size, bold)) {
    const GlyphBitmap& b = Glyph(g.face, g.glyph, size);
    // Bitmap offsets count from the pen on the baseline: with the baseline at row 30, a top of -20
    // starts the glyph at row 10.
    int ox = out.pad + g.x + b.left, oy = baseline + b.top;
    for (int y = 0; y < b.height; ++y) {
      int ty = oy + y;
      // Whatever reaches past the padding is cut off, as it would land outside the buffer.
      if (ty < 0 || ty >= h) continue;
      for (int x = 0; x < b.width; ++x) {
        int tx = ox + x;
        if (tx < 0 || tx >= w) continue;
        uint8_t& c = cov[static_cast<size_t>(ty) * w + tx];
        // Where neighbouring glyphs overlap the larger coverage wins; a sum could wrap past 255.
        c = std::max(c, b.coverage[static_cast<size_t>(y) * b.width + x]);
      }
    }
  }
  uint32_t letters = Rgba::FromColor(fill.r, fill.g, fill.b, 1);
  out.image = PixelImage(w, h);
  if (ring > 0) {
    std::vector<uint8_t> halo = Dilate(cov, w, h, ring);
    uint32_t rim = Rgba::FromColor(outline->r, outline->g, outline->b, outline->a);
    // The letters lie over the ring, which gets only the weight they leave: 55 where their
    // coverage is 200, none where it is 255.
    for (size_t i = 0; i < cov.size(); ++i)
      out.image.pixels[i] = Rgba::Scale(letters, cov[i]) + Rgba::Scale(Rgba::Scale(rim, halo[i]), 255 - cov[i]);
  } else {
    for (size_t i = 0; i < cov.size(); ++i) out.image.pixels[i] = Rgba::Scale(letters, cov[i]);
  }
  return out;
}
