/*
 * Walks the text once with a stack of open marks, popping those a closer matches, then cuts
 * whatever is left out of a copy.
 */
#include "platform/BidiControls.h"

#include <algorithm>
#include <vector>

#include "platform/Utf8.h"

namespace {
struct Open {
  size_t begin, length;
  bool isolate;
};
bool IsIsolate(char32_t c) { return c >= 0x2066 && c <= 0x2068; }
bool IsEmbedding(char32_t c) { return c == 0x202A || c == 0x202B || c == 0x202D || c == 0x202E; }
constexpr char32_t kPdf = 0x202C, kPdi = 0x2069;
}  // namespace

namespace BidiControls {
std::string DropUnclosed(const std::string& utf8) {
  std::vector<Open> open;
  for (size_t i = 0; i < utf8.size();) {
    const Utf8::Decoded d = Utf8::Next(utf8, i);
    const char32_t c = d.codePoint;
    if (IsIsolate(c) || IsEmbedding(c)) {
      open.push_back({i, d.length, IsIsolate(c)});
    } else if (c == kPdf && !open.empty() && !open.back().isolate) {
      open.pop_back();  // a PDF does not reach out of an isolate
    } else if (c == kPdi) {
      const auto isolate = std::find_if(open.rbegin(), open.rend(), [](const Open& o) { return o.isolate; });
      // A reverse iterator's base lies one past its element, hence prev. Embeddings opened inside
      // the isolate go too: LRE, LRI, RLE then PDI leaves only LRE.
      if (isolate != open.rend()) open.erase(std::prev(isolate.base()), open.end());
    }
    i += d.length;
  }
  std::string out = utf8;
  // Back to front, so each cut leaves the earlier offsets valid.
  for (auto o = open.rbegin(); o != open.rend(); ++o) out.erase(o->begin, o->length);
  return out;
}
}  // namespace BidiControls
