/*
 * Tightens line breaks already worked out for a text, using a table of punctuation that may not
 * begin or may not end a line. Apply asks about the code points on both sides of each allowed
 * break, and both questions go through Find, a binary search over kMarks. It only ever turns
 * Allowed into Prohibited, so breaks must be filled in beforehand.
 */
#include "platform/LineBreakTailoring.h"

#include <algorithm>
#include <iterator>

namespace {
// A range of code points, both ends included, that share the same flags.
struct Mark {
  char32_t first, last;
  bool noStart, noEnd;
};
// In code point order, for the binary search.
constexpr Mark kMarks[] = {
    {U'!', U'!', true, false},   {U'(', U'(', false, true},   {U')', U')', true, false},   {U',', U',', true, false},
    {U'.', U'.', true, false},   {U':', U';', true, false},   {U'?', U'?', true, false},   {U'[', U'[', false, true},
    {U']', U']', true, false},   {U'{', U'{', false, true},   {U'}', U'}', true, false},   {U'·', U'·', true, false},
    {U'‐', U'―', true, false},  // hyphens and dashes, the em dash of ——
    {U'‘', U'‘', false, true},   {U'’', U'’', true, false},   {U'“', U'“', false, true},   {U'”', U'”', true, false},
    {U'‥', U'…', true, false},  // the ellipsis of ……
    {U'‧', U'‧', true, false},   {U'、', U'。', true, false}, {U'〃', U'〃', true, false}, {U'〈', U'〈', false, true},
    {U'〉', U'〉', true, false}, {U'《', U'《', false, true}, {U'》', U'》', true, false}, {U'「', U'「', false, true},
    {U'」', U'」', true, false}, {U'『', U'『', false, true}, {U'』', U'』', true, false}, {U'【', U'【', false, true},
    {U'】', U'】', true, false}, {U'〔', U'〔', false, true}, {U'〕', U'〕', true, false}, {U'〖', U'〖', false, true},
    {U'〗', U'〗', true, false}, {U'〜', U'〜', true, false}, {U'﹐', U'﹒', true, false}, {U'﹔', U'﹗', true, false},
    {U'﹙', U'﹙', false, true}, {U'﹚', U'﹚', true, false}, {U'！', U'！', true, false}, {U'（', U'（', false, true},
    {U'）', U'）', true, false}, {U'，', U'，', true, false}, {U'．', U'．', true, false}, {U'：', U'；', true, false},
    {U'？', U'？', true, false}, {U'［', U'［', false, true}, {U'］', U'］', true, false}, {U'｛', U'｛', false, true},
    {U'｝', U'｝', true, false}, {U'～', U'～', true, false},
};

// Ranges must ascend without overlapping, or the search could step back to the wrong one. Being
// constexpr, a misplaced row stops the build.
constexpr bool Sorted() {
  for (size_t i = 1; i < std::size(kMarks); ++i)
    if (kMarks[i - 1].last >= kMarks[i].first || kMarks[i].first > kMarks[i].last) return false;
  return true;
}
static_assert(Sorted(), "the marks are searched by code point");

const Mark* Find(char32_t c) {
  // These bounds follow the table: a row added below '!' or between '〜' and '﹐' would never be
  // found unless they change too.
  if (c < U'!' || (c > U'〜' && c < U'﹐')) return nullptr;  // letters, ideographs, kana, Hangul
  const Mark* end = std::end(kMarks);
  // Gives the first range starting after c, so only the one before it can hold c. For 'A' that is
  // '?', which ends too early, hence null.
  const Mark* m = std::upper_bound(std::begin(kMarks), end, c, [](char32_t v, const Mark& k) { return v < k.first; });
  if (m == std::begin(kMarks)) return nullptr;
  --m;
  return c <= m->last ? m : nullptr;
}
}  // namespace

namespace LineBreakTailoring {
bool MayNotStartLine(char32_t c) {
  const Mark* m = Find(c);
  return m && m->noStart;
}

bool MayNotEndLine(char32_t c) {
  const Mark* m = Find(c);
  return m && m->noEnd;
}

// Entry i is the break between text[i - 1] and text[i], so the loop starts at 1. Mandatory breaks
// stay even beside a mark.
void Apply(const std::vector<char32_t>& text, std::vector<LineBreak::Break>& breaks) {
  for (size_t i = 1; i < text.size() && i < breaks.size(); ++i)
    if (breaks[i] == LineBreak::Break::Allowed && (MayNotStartLine(text[i]) || MayNotEndLine(text[i - 1])))
      breaks[i] = LineBreak::Break::Prohibited;
}
}  // namespace LineBreakTailoring
