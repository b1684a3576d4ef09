#include "platform/LineBreak.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "platform/UnicodeData.h"

namespace {
using LB = LineBreakClass;
using LineBreak::Break;

// A set of classes as bits, built when compiling: the rules test sets at every code point.
struct Set {
  uint64_t bits = 0;
  consteval Set(std::initializer_list<LB> classes) {
    for (LB c : classes) bits |= uint64_t{1} << static_cast<int>(c);
  }
};
bool Any(LB c, Set set) { return (set.bits >> static_cast<int>(c)) & 1; }

// The text as the rules see it: each code point's class, with combining marks and joiners folded
// into the character they ride on (LB9) or read as letters where there is none (LB10).
struct Classes {
  struct Unit {
    LB raw, cls;
    uint8_t flags;  // UnicodeData's
    uint32_t base;  // index of the character whose class the code point carries
  };
  std::vector<Unit> units;
  explicit Classes(const std::vector<char32_t>& text) {
    units.resize(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
      const UnicodeData::Properties p = UnicodeData::Of(text[i]);
      Unit& u = units[i];
      u = {p.lineBreak, p.lineBreak, p.flags, static_cast<uint32_t>(i)};
      if (u.raw != LB::CM && u.raw != LB::ZWJ) continue;
      if (i > 0 && !Any(units[i - 1].cls, {LB::BK, LB::CR, LB::LF, LB::NL, LB::SP, LB::ZW})) {
        u.cls = units[i - 1].cls;
        u.base = units[i - 1].base;
      } else {
        u.cls = LB::AL;
      }
    }
  }
  LB cls(size_t i) const { return units[i].cls; }
  LB raw(size_t i) const { return units[i].raw; }
  size_t base(size_t i) const { return units[i].base; }
  bool Has(size_t i, uint8_t flag) const { return units[i].flags & flag; }
  bool Absorbed(size_t i) const { return base(i) != i; }
  // The character before the one at base index b, or npos.
  size_t Before(size_t b) const { return b == 0 ? npos : base(b - 1); }
  // Going back from the character at b over spaces: the first that is not one, or npos.
  size_t SkipSpaces(size_t b) const {
    while (b != npos && cls(b) == LB::SP) b = Before(b);
    return b;
  }
  // The next character after the code point at i, or npos.
  size_t After(size_t i) const {
    for (size_t k = i + 1; k < units.size(); ++k)
      if (!Absorbed(k)) return k;
    return npos;
  }
  LB At(size_t i) const { return i == npos ? LB::BK : cls(i); }
  static constexpr size_t npos = static_cast<size_t>(-1);
};

// Numbers stay whole (LB25 as the tailoring of UAX #14's Example 7): going back from b over
// digits and their separators, is there a digit?
bool AfterNumber(const Classes& t, size_t b) {
  while (b != Classes::npos && Any(t.cls(b), {LB::SY, LB::IS})) b = t.Before(b);
  return b != Classes::npos && t.cls(b) == LB::NU;
}

// The rules from LB4 on, in order, between the character at b (base index) and the code point i.
Break Between(const Classes& t, size_t b, size_t i) {
  const LB a = t.cls(b), c = t.cls(i), rawBefore = t.raw(i - 1);
  if (a == LB::BK) return Break::Mandatory;                  // LB4
  if (a == LB::CR && c == LB::LF) return Break::Prohibited;  // LB5
  if (Any(a, {LB::CR, LB::LF, LB::NL})) return Break::Mandatory;
  if (Any(c, {LB::BK, LB::CR, LB::LF, LB::NL})) return Break::Prohibited;          // LB6
  if (c == LB::SP || c == LB::ZW) return Break::Prohibited;                        // LB7
  if (t.At(t.SkipSpaces(b)) == LB::ZW) return Break::Allowed;                      // LB8
  if (rawBefore == LB::ZWJ) return Break::Prohibited;                              // LB8a
  if (t.Absorbed(i)) return Break::Prohibited;                                     // LB9
  if (a == LB::WJ || c == LB::WJ) return Break::Prohibited;                        // LB11
  if (a == LB::GL) return Break::Prohibited;                                       // LB12
  if (c == LB::GL && !Any(a, {LB::SP, LB::BA, LB::HY})) return Break::Prohibited;  // LB12a
  if (Any(c, {LB::CL, LB::CP, LB::EX, LB::IS, LB::SY})) return Break::Prohibited;  // LB13
  const LB beforeSpaces = t.At(t.SkipSpaces(b));
  if (beforeSpaces == LB::OP) return Break::Prohibited;                                   // LB14
  if (beforeSpaces == LB::QU && c == LB::OP) return Break::Prohibited;                    // LB15
  if (Any(beforeSpaces, {LB::CL, LB::CP}) && c == LB::NS) return Break::Prohibited;       // LB16
  if (beforeSpaces == LB::B2 && c == LB::B2) return Break::Prohibited;                    // LB17
  if (a == LB::SP) return Break::Allowed;                                                 // LB18
  if (a == LB::QU || c == LB::QU) return Break::Prohibited;                               // LB19
  if (a == LB::CB || c == LB::CB) return Break::Allowed;                                  // LB20
  if (Any(c, {LB::BA, LB::HY, LB::NS}) || a == LB::BB) return Break::Prohibited;          // LB21
  if (Any(a, {LB::HY, LB::BA}) && t.At(t.Before(b)) == LB::HL) return Break::Prohibited;  // LB21a
  if (a == LB::SY && c == LB::HL) return Break::Prohibited;                               // LB21b
  if (c == LB::IN) return Break::Prohibited;                                              // LB22
  const bool letter = Any(a, {LB::AL, LB::HL}), toLetter = Any(c, {LB::AL, LB::HL});
  if ((letter && c == LB::NU) || (a == LB::NU && toLetter)) return Break::Prohibited;  // LB23
  if (a == LB::PR && Any(c, {LB::ID, LB::EB, LB::EM})) return Break::Prohibited;       // LB23a
  if (Any(a, {LB::ID, LB::EB, LB::EM}) && c == LB::PO) return Break::Prohibited;
  if ((Any(a, {LB::PR, LB::PO}) && toLetter) || (letter && Any(c, {LB::PR, LB::PO}))) return Break::Prohibited;  // LB24
  // LB25: (PR|PO) × (OP|HY)? NU; (OP|HY) × NU; NU (NU|SY|IS)* × (NU|SY|IS|CL|CP);
  // NU (NU|SY|IS)* (CL|CP)? × (PO|PR).
  if (Any(a, {LB::PR, LB::PO}) && (c == LB::NU || (Any(c, {LB::OP, LB::HY}) && t.At(t.After(i)) == LB::NU)))
    return Break::Prohibited;
  if (Any(a, {LB::OP, LB::HY}) && c == LB::NU) return Break::Prohibited;
  if (Any(c, {LB::NU, LB::SY, LB::IS, LB::CL, LB::CP}) && AfterNumber(t, b)) return Break::Prohibited;
  if (Any(c, {LB::PO, LB::PR}) && AfterNumber(t, Any(a, {LB::CL, LB::CP}) ? t.Before(b) : b)) return Break::Prohibited;
  const bool jamo = Any(a, {LB::JL, LB::JV, LB::JT, LB::H2, LB::H3});
  if (a == LB::JL && Any(c, {LB::JL, LB::JV, LB::H2, LB::H3})) return Break::Prohibited;  // LB26
  if (Any(a, {LB::JV, LB::H2}) && Any(c, {LB::JV, LB::JT})) return Break::Prohibited;
  if (Any(a, {LB::JT, LB::H3}) && c == LB::JT) return Break::Prohibited;
  if ((jamo && c == LB::PO) || (a == LB::PR && Any(c, {LB::JL, LB::JV, LB::JT, LB::H2, LB::H3})))
    return Break::Prohibited;                             // LB27
  if (letter && toLetter) return Break::Prohibited;       // LB28
  if (a == LB::IS && toLetter) return Break::Prohibited;  // LB29
  if ((Any(a, {LB::AL, LB::HL, LB::NU}) && c == LB::OP && !t.Has(i, UnicodeData::kWide)) ||
      (a == LB::CP && !t.Has(b, UnicodeData::kWide) && Any(c, {LB::AL, LB::HL, LB::NU})))
    return Break::Prohibited;        // LB30
  if (a == LB::RI && c == LB::RI) {  // LB30a
    int run = 0;
    for (size_t k = b; k != Classes::npos && t.cls(k) == LB::RI; k = t.Before(k)) ++run;
    if (run % 2 == 1) return Break::Prohibited;
  }
  if (c == LB::EM && (a == LB::EB || (t.Has(b, UnicodeData::kPictographic) && t.Has(b, UnicodeData::kUnassigned))))
    return Break::Prohibited;  // LB30b
  return Break::Allowed;       // LB31
}
}  // namespace

namespace LineBreak {
std::vector<Break> Opportunities(const std::vector<char32_t>& text) {
  std::vector<Break> out(text.size(), Break::Prohibited);
  if (text.empty()) return out;
  const Classes t(text);
  for (size_t i = 1; i < text.size(); ++i) out[i] = Between(t, t.base(i - 1), i);
  return out;
}
}  // namespace LineBreak
