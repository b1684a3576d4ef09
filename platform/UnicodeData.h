#pragma once
// The character properties that grapheme clusters and line breaking read, from Unicode's own data
// (the table in UnicodeTables.cpp is written by tools/unicode_tables.py; run it again for a new
// Unicode version). One lookup gives all of them: a binary search over runs of code points.
#include <cstddef>
#include <cstdint>

// UAX #14 line-break classes as rule LB1 resolves them (AI, SG, XX as AL; SA as CM or AL; CJ as NS).
// clang-format off
enum class LineBreakClass : uint8_t {
  BK, CR, LF, NL, SP, ZW, ZWJ, CM, WJ, GL, BA, HY, CB, BB, B2, CL, CP, EX, IS, SY,
  OP, QU, NS, IN, NU, PR, PO, AL, HL, ID, EB, EM, JL, JV, JT, H2, H3, RI,
};
// clang-format on

// UAX #29 Grapheme_Cluster_Break values.
enum class GraphemeBreak : uint8_t {
  Other,
  CR,
  LF,
  Control,
  Extend,
  ZWJ,
  Regional_Indicator,
  Prepend,
  SpacingMark,
  L,
  V,
  T,
  LV,
  LVT
};

namespace UnicodeData {
using LB = LineBreakClass;
using GB = GraphemeBreak;
enum Flag : uint8_t { kPictographic = 1, kWide = 2, kUnassigned = 4 };  // East Asian Width F, W or H is wide

struct Range {
  uint32_t first;  // this run lasts until the next row's first code point
  LineBreakClass lineBreak;
  GraphemeBreak grapheme;
  uint8_t flags;
};
extern const Range kRanges[];
extern const size_t kRangeCount;

struct Properties {
  LineBreakClass lineBreak;
  GraphemeBreak grapheme;
  uint8_t flags;
  bool pictographic() const { return flags & kPictographic; }
  bool wide() const { return flags & kWide; }
  bool unassigned() const { return flags & kUnassigned; }
};
// A value past U+10FFFF reads as unassigned.
Properties Of(char32_t c);
}  // namespace UnicodeData
