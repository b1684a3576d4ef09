#pragma once
// One face of a font file (TrueType or CFF outlines, a collection by face index), read through
// stb_truetype. The file is mapped, not read: the CJK collections are 19 MB each and a line of
// text touches a few of their pages.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct stbtt_fontinfo;

struct GlyphBitmap {  // the coverage of one glyph at one size, 0..255 a pixel
  int width = 0, height = 0;
  int left = 0, top = 0;  // offset of the bitmap from the pen on the baseline (top < 0: above)
  std::vector<uint8_t> coverage;
};

class FontFace {
 public:
  // Null with the reason in error when the file is missing or is not a font.
  static std::unique_ptr<FontFace> Open(const std::string& file, int faceIndex, std::string& error);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const std::string& file() const { return file_; }
  int Glyph(char32_t codePoint) const;  // 0: the face cannot draw it
  float Scale(int pixelsPerEm) const;   // font units to pixels
  // Vertical metrics in font units (descent is negative).
  int ascent() const { return ascent_; }
  int descent() const { return descent_; }
  int lineGap() const { return lineGap_; }
  int Advance(int glyph) const;  // font units
  GlyphBitmap Rasterize(int glyph, int pixelsPerEm) const;

 private:
  FontFace() = default;
  std::string file_;
  std::shared_ptr<const uint8_t> data_;
  size_t size_ = 0;
  std::unique_ptr<stbtt_fontinfo> info_;
  int ascent_ = 0, descent_ = 0, lineGap_ = 0;
};
