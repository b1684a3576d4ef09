#pragma once
// The game's own line-breaking marks for Chinese text, applied on top of Unicode's rules
// (LineBreak.h): closing marks that may not start a line (a comma, a full stop, a closing
// bracket, an ellipsis or a dash at a line's head reads as a mistake) and opening marks that may
// not end one. Unicode keeps most of these already; the table holds what the game adds, and says
// it once for all of them.
#include <vector>

#include "platform/LineBreak.h"

namespace LineBreakTailoring {
bool MayNotStartLine(char32_t c);
bool MayNotEndLine(char32_t c);
// Takes back the opportunities the marks forbid (a mandatory break stays).
void Apply(const std::vector<char32_t>& text, std::vector<LineBreak::Break>& breaks);
}  // namespace LineBreakTailoring
