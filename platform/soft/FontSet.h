#pragma once
// The faces text is drawn with: the main face (regular and bold) and fallback faces for the
// characters it lacks (emoji in a player's name), tried in order. A character no face has is drawn
// with the main face's missing-glyph box.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/soft/FontFace.h"

struct FontFiles {
  struct Face {
    std::string file;
    int index = 0;  // face index inside a collection
  };
  Face regular, bold;           // bold with an empty file: the regular face
  std::vector<Face> fallbacks;  // monochrome outline faces (stb_truetype draws no colour emoji)
  // Debian's Noto Sans CJK TC (fonts-noto-cjk) and Symbola (fonts-symbola).
  static FontFiles Installed();
};

class FontSet {
 public:
  explicit FontSet(const FontFiles& files);  // a face that cannot be opened is logged with its path
  bool ok() const { return regular_ != nullptr; }
  const FontFace* Main(bool bold) const { return bold && bold_ ? bold_.get() : regular_.get(); }
  struct Found {
    const FontFace* face;  // null: an invisible mark (joiner, variation selector), drawn as nothing
    int glyph;             // 0 with the main face: no face has the character
  };
  Found Find(char32_t codePoint, bool bold);
  // A face that arrived after the start (the browser fetches the bold and the fallback faces after
  // the first frame): the bold face, or one more fallback. Characters are looked up again.
  bool AddLate(const FontFiles::Face& face, bool bold);

 private:
  std::unique_ptr<FontFace> regular_, bold_;
  std::vector<std::unique_ptr<FontFace>> fallbacks_;
  std::unordered_map<char32_t, Found> found_[2];
};
