/*
 * Turns note names and chord symbols into numbers. Both parsers share pitchClass, which reads a
 * letter with its accidentals and moves the position past them, leaving the octave or the chord
 * quality to be read next. A parsed chord keeps intervals relative to its root, which voicing
 * folds into one octave of keys and degree searches for bass notes. Malformed text throws.
 */
#include "tools/audio/Chord.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace synth {

namespace {
int pitchClass(const std::string& s, std::size_t& pos) {
  static const std::map<char, int> letters = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
  if (pos >= s.size() || !letters.count(s[pos])) throw std::runtime_error("bad note name '" + s + "'");
  int pc = letters.at(s[pos++]);
  while (pos < s.size() && (s[pos] == '#' || s[pos] == 'b')) pc += s[pos++] == '#' ? 1 : -1;
  // Wraps across the octave: Cb gives -1 and becomes 11, B# gives 12 and becomes 0.
  return (pc + 12) % 12;
}

const std::map<std::string, std::vector<int>>& qualities() {
  static const std::map<std::string, std::vector<int>> table = {
      {"", {0, 4, 7}},           {"m", {0, 3, 7}},
      {"7", {0, 4, 7, 10}},      {"maj7", {0, 4, 7, 11}},
      {"m7", {0, 3, 7, 10}},     {"dim", {0, 3, 6}},
      {"dim7", {0, 3, 6, 9}},    {"m7b5", {0, 3, 6, 10}},
      {"aug", {0, 4, 8}},        {"sus2", {0, 2, 7}},
      {"sus4", {0, 5, 7}},       {"7sus4", {0, 5, 7, 10}},
      {"6", {0, 4, 7, 9}},       {"m6", {0, 3, 7, 9}},
      {"add9", {0, 4, 7, 14}},   {"madd9", {0, 3, 7, 14}},
      {"9", {0, 4, 7, 10, 14}},  {"maj9", {0, 4, 7, 11, 14}},
      {"m9", {0, 3, 7, 10, 14}}, {"5", {0, 7}},
      {"mmaj7", {0, 3, 7, 11}},
  };
  return table;
}
}  // namespace

int parseNoteName(const std::string& name) {
  std::size_t pos = 0;
  // This also rejects a bad first letter, so the search below finds its match; the index in that
  // string is the letter's semitone.
  int pc = pitchClass(name, pos);
  // Octave follows the letter; B#/Cb cross the octave line the musical way.
  int letterPc = std::string("C D EF G A B").find(name[0]);
  int shift = 0;
  int raw = letterPc;
  for (std::size_t i = 1; i < pos; ++i) raw += name[i] == '#' ? 1 : -1;
  // The wrapped pitch class has lost the octave crossing, so it is put back here: B#3 gives raw 12
  // and (3 + 1 + 1) * 12 + 0 = 60, the same key as C4.
  if (raw < 0) shift = -1;
  if (raw > 11) shift = 1;
  std::string rest = name.substr(pos);
  if (rest.empty()) throw std::runtime_error("note '" + name + "' needs an octave");
  int octave = 0;
  try {
    std::size_t used = 0;
    octave = std::stoi(rest, &used);
    // stoi stops at the first character it can't use, so "4x" would pass as 4 without this check.
    // The empty message is replaced in the handler.
    if (used != rest.size()) throw std::runtime_error("");
  } catch (const std::exception&) {
    throw std::runtime_error("bad octave in note '" + name + "'");
  }
  return (octave + 1 + shift) * 12 + pc;
}

Chord Chord::parse(const std::string& symbol) {
  Chord c;
  std::size_t pos = 0;
  // Accidentals are taken greedily: "Cb5" is the chord "5" on Cb, not C with a flat fifth.
  c.root = pitchClass(symbol, pos);
  c.bass = c.root;
  std::string rest = symbol.substr(pos);
  auto slash = rest.find('/');
  if (slash != std::string::npos) {
    std::size_t bpos = slash + 1;
    c.bass = pitchClass(rest, bpos);
    if (bpos != rest.size()) throw std::runtime_error("bad bass note in chord '" + symbol + "'");
    rest = rest.substr(0, slash);
  }
  // Brackets are decoration: "Am(add9)" leaves "madd9", which is the spelling in the table.
  rest.erase(std::remove(rest.begin(), rest.end(), '('), rest.end());
  rest.erase(std::remove(rest.begin(), rest.end(), ')'), rest.end());
  auto it = qualities().find(rest);
  if (it == qualities().end()) throw std::runtime_error("unknown chord quality in '" + symbol + "'");
  c.intervals = it->second;
  return c;
}

std::vector<int> Chord::voicing(int low) const {
  std::vector<int> keys;
  for (int iv : intervals) {
    int pc = (root + iv) % 12;
    // The remainder of a negative number is negative in C++, hence the second wrap. With low = 55
    // the notes of Am land on 57, 60 and 64, all within low..low + 11.
    int key = low + ((pc - low) % 12 + 12) % 12;
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

int Chord::degree(int number) const {
  // Returns the first option the chord contains, else the fallback. A plain triad has no 10 or 11,
  // so its seventh becomes the octave, 12.
  auto find = [&](std::initializer_list<int> options, int fallback) {
    for (int o : options)
      if (std::find(intervals.begin(), intervals.end(), o) != intervals.end()) return o;
    return fallback;
  };
  switch (number) {
    case 1:
      return 0;
    case 2:
      return 2;
    case 3:
      return find({3, 4}, 4);
    case 4:
      return 5;
    case 5:
      return find({7, 6, 8}, 7);
    case 6:
      return 9;
    case 7:
      return find({10, 11}, 12);
    case 8:
      return 12;
    default:
      throw std::runtime_error("bass degree must be 1..8");
  }
}

}  // namespace synth
