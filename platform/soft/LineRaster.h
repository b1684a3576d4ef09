#pragma once
// Draws one line of text into a picture: the glyphs of the layout (rasterised once each and kept),
// in one colour, optionally ringed by an outline. Backends keep the pictures of lines they show.
#include <map>
#include <string>
#include <tuple>

#include "platform/Vec.h"
#include "platform/soft/PixelImage.h"
#include "platform/soft/TextLayout.h"

class LineRaster {
 public:
  explicit LineRaster(TextLayout& layout) : layout_(layout) {}
  struct Line {
    PixelImage image;  // premultiplied; its alpha is the letters' and the ring's coverage
    int pad = 0;       // the picture's corner lies pad pixels left of and above the line's corner
  };
  // fill's alpha is left out (the drawer applies it, so a fading line is drawn once); the ring
  // keeps its own alpha. outlinePx <= 0 or no outline: letters only.
  Line Draw(const std::string& line, int size, bool bold, Color fill, const Color* outline = nullptr,
            int outlinePx = 0);
  // What tells two drawn lines apart (a fill's alpha does not), for the renderers' caches of lines.
  static std::string Key(const std::string& line, int size, bool bold, Color fill, const Color* outline, int outlinePx);

 private:
  const GlyphBitmap& Glyph(const FontFace* face, int glyph, int size);
  TextLayout& layout_;
  std::map<std::tuple<const FontFace*, int, int>, GlyphBitmap> glyphs_;
  size_t glyphBytes_ = 0;  // coverage held by glyphs_
};
