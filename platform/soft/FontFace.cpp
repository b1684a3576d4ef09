/*
 * Maps a font file into memory and answers glyph lookups, metrics and bitmaps from it through
 * stb_truetype. Open goes in a fixed order: map the file, check where the face starts, parse its
 * tables, read the vertical metrics. The parsed info points into the mapped bytes, so data_ has to
 * live as long as info_ is used.
 */
#include "platform/soft/FontFace.h"

#include <fcntl.h>
#include <stb/stb_truetype.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace {
// The whole file, mapped read-only (or read, where mapping fails).
std::shared_ptr<const uint8_t> MapFile(const std::string& file, size_t& size, std::string& error) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = std::string("cannot open: ") + std::strerror(errno);
    return nullptr;
  }
  struct stat st {};
  // The count of faces in a collection is read from the first 12 bytes, so a shorter file is
  // turned away here.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 12) {
    ::close(fd);
    error = "not a font file";
    return nullptr;
  }
  size = static_cast<size_t>(st.st_size);
  void* p = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  if (p != MAP_FAILED) {
    ::close(fd);
    // A mapping outlives its descriptor, which is why that is closed already. munmap needs the
    // length, so the deleter carries it.
    return {static_cast<const uint8_t*>(p), [size](const uint8_t* q) { ::munmap(const_cast<uint8_t*>(q), size); }};
  }
  auto* copy = new uint8_t[size];
  size_t got = 0;
  // read may give fewer bytes than asked for; an error or an early end leaves got short, and that
  // fails below.
  while (got < size) {
    ssize_t n = ::read(fd, copy + got, size - got);
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  if (got != size) {
    delete[] copy;
    error = "cannot read the whole file";
    return nullptr;
  }
  return {copy, [](const uint8_t* q) { delete[] q; }};
}
}  // namespace

FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::Open(const std::string& file, int faceIndex, std::string& error) {
  std::unique_ptr<FontFace> face(new FontFace);
  face->file_ = file;
  face->data_ = MapFile(file, face->size_, error);
  if (!face->data_) return nullptr;
  const unsigned char* bytes = face->data_.get();
  // stb_truetype trusts its offsets; check the collection's face table lies inside the file.
  int faces = stbtt_GetNumberOfFonts(bytes);
  int offset = stbtt_GetFontOffsetForIndex(bytes, faceIndex);
  // Bytes that are no font count 0 faces, so even face 0 is refused here.
  if (faces <= faceIndex || offset < 0 || static_cast<size_t>(offset) + 12 > face->size_) {
    error = "no face " + std::to_string(faceIndex) + " in the file";
    return nullptr;
  }
  face->info_ = std::make_unique<stbtt_fontinfo>();
  if (!stbtt_InitFont(face->info_.get(), bytes, offset)) {
    error = "not a font stb_truetype can read";
    return nullptr;
  }
  stbtt_GetFontVMetrics(face->info_.get(), &face->ascent_, &face->descent_, &face->lineGap_);
  return face;
}

int FontFace::Glyph(char32_t codePoint) const { return stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codePoint)); }

// Pixels per em over font units per em: 20 pixels with 1000 units give 0.02.
float FontFace::Scale(int pixelsPerEm) const {
  return stbtt_ScaleForMappingEmToPixels(info_.get(), static_cast<float>(pixelsPerEm));
}

int FontFace::Advance(int glyph) const {
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(info_.get(), glyph, &advance, &bearing);
  return advance;
}

GlyphBitmap FontFace::Rasterize(int glyph, int pixelsPerEm) const {
  GlyphBitmap g;
  float s = Scale(pixelsPerEm);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(info_.get(), glyph, s, s, &x0, &y0, &x1, &y1);
  // A glyph without an outline, such as a space, has an empty box and returns a bitmap of size
  // zero.
  if (x1 <= x0 || y1 <= y0) return g;
  g.width = x1 - x0, g.height = y1 - y0, g.left = x0, g.top = y0;
  g.coverage.assign(static_cast<size_t>(g.width) * g.height, 0);
  stbtt_MakeGlyphBitmap(info_.get(), g.coverage.data(), g.width, g.height, g.width, s, s, glyph);
  return g;
}
