/*
 * Opens the regular, bold and fallback faces and finds, for a character, the face and glyph number
 * that draw it. Find asks the main face first, then the fallbacks in order, and remembers the
 * answer separately for each weight. The answers hold plain pointers to faces the set owns.
 */
#include "platform/soft/FontSet.h"

#include <filesystem>

#include "platform/Log.h"

namespace {
constexpr int kTraditionalChineseFace = 3;  // face index of "Noto Sans CJK TC" in Debian's .ttc

std::unique_ptr<FontFace> OpenLogged(const FontFiles::Face& f) {
  if (f.file.empty()) return nullptr;
  std::string error;
  auto face = FontFace::Open(f.file, f.index, error);
  if (!face) Log::Error("cannot open font " + f.file + ": " + error);
  return face;
}

// Marks that change how their neighbour looks and have no shape of their own.
bool Invisible(char32_t c) {
  return c == 0x200B || c == 0x200C || c == 0x200D || c == 0x2060 || c == 0xFEFF || (c >= 0xFE00 && c <= 0xFE0F) ||
         (c >= 0xE0000 && c <= 0xE01EF) || c == '\r';
}
}  // namespace

FontFiles FontFiles::Installed() {
  FontFiles f;
  const std::string noto = "/usr/share/fonts/opentype/noto/";
  f.regular = {noto + "NotoSansCJK-Regular.ttc", kTraditionalChineseFace};
  f.bold = {noto + "NotoSansCJK-Bold.ttc", kTraditionalChineseFace};
  std::error_code ec;
  // With the entry emptied, OpenLogged skips it without logging an error, and Main gives the
  // regular face for bold text.
  if (!std::filesystem::exists(f.bold.file, ec)) f.bold = {};
  f.fallbacks = {{"/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf", 0}};
  return f;
}

FontSet::FontSet(const FontFiles& files) {
  regular_ = OpenLogged(files.regular);
  if (!regular_) Log::Error("Noto Sans CJK is not installed (package fonts-noto-cjk); text will not show");
  bold_ = OpenLogged(files.bold);
  for (const auto& f : files.fallbacks)
    if (auto face = OpenLogged(f)) fallbacks_.push_back(std::move(face));
}

bool FontSet::AddLate(const FontFiles::Face& f, bool bold) {
  auto face = OpenLogged(f);
  if (!face) return false;
  if (bold)
    bold_ = std::move(face);
  else
    fallbacks_.push_back(std::move(face));
  // A replaced bold face is destroyed, so remembered pointers to it must go. A new fallback may
  // also draw characters remembered as missing.
  for (auto& memo : found_) memo.clear();
  return true;
}

FontSet::Found FontSet::Find(char32_t codePoint, bool bold) {
  auto& memo = found_[bold ? 1 : 0];
  if (auto it = memo.find(codePoint); it != memo.end()) return it->second;
  Found found{Main(bold), 0};
  if (Invisible(codePoint)) {
    found.face = nullptr;
  } else if (found.face) {
    found.glyph = found.face->Glyph(codePoint);
    // Stops at the first fallback with a nonzero glyph. When none has one, found keeps the main
    // face with glyph 0.
    for (size_t i = 0; found.glyph == 0 && i < fallbacks_.size(); ++i)
      if (int g = fallbacks_[i]->Glyph(codePoint)) found = {fallbacks_[i].get(), g};
  }
  // Bounds the memory; a forgotten character is just looked up again.
  if (memo.size() > 20000) memo.clear();
  memo[codePoint] = found;
  return found;
}
