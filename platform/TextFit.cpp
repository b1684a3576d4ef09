/*
 * Picks a font size and line breaks by laying the text out through the caller's measuring
 * functions and testing the result against the box. The asked size is tried first, then a binary
 * search runs down to the floor, and last comes forced wrapping at the floor.
 */
#include "platform/TextFit.h"

#include <algorithm>

namespace TextFit {
namespace {
constexpr float kSlack = 0.5f;  // a line measured at exactly the box's width still fits

std::vector<std::string> Lines(const std::string& text, const TextBox& box, int size, bool wrap, const TextMeasure& m) {
  return m.Layout(text, size, box.bold, wrap ? box.width : 0);
}

// The width is tested even after wrapping, since the layout may return a line wider than the box.
bool Fits(const std::vector<std::string>& lines, const TextBox& box, int size, const TextMeasure& m) {
  if (Height(lines.size(), size, box.bold, box.lineSpacing, m) > box.height + kSlack) return false;
  return std::all_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return m.LineWidth(l, size, box.bold) <= box.width + kSlack; });
}
}  // namespace

// Three lines at size 20 with spacing 1.25 give 20 * 1.25 * 2 = 50 plus one line height.
float Height(size_t lines, int size, bool bold, float lineSpacing, const TextMeasure& m) {
  if (lines == 0) return 0;
  return size * lineSpacing * static_cast<float>(lines - 1) + static_cast<float>(m.LineHeight(size, bold));
}

FittedText Fit(const std::string& text, const TextBox& box, const TextMeasure& m) {
  FittedText best{box.fontSize, Lines(text, box, box.fontSize, box.wrap, m)};
  if (Fits(best.lines, box, box.fontSize, m)) return best;
  // The floor is at least 1, so found == 0 can mean that nothing fitted. With a minimum at or
  // above fontSize the range is empty and the loop is skipped.
  const int floor = std::clamp(box.minFontSize, 1, std::max(1, box.fontSize));
  // Smaller never measures wider, so the largest size that fits is found by halving the range.
  int lo = floor, hi = box.fontSize - 1, found = 0;
  // For sizes 16 to 31 the first try is 23; if it fits, 24 to 31 remain and 27 is next.
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    auto lines = Lines(text, box, mid, box.wrap, m);
    if (Fits(lines, box, mid, m)) {
      found = mid;
      best = {mid, std::move(lines)};
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  if (found) return best;
  return {floor, Lines(text, box, floor, true, m)};
}
}  // namespace TextFit
