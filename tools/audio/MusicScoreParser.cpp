/*
 * Turns score lines into a MusicScore whose patterns are spelled out as timed notes. A first pass
 * gathers header settings, chords and phrases; a second walks the tracks and expands each line
 * against them. Positions are counted in beats until emit(), which applies swing, converts to
 * seconds and adds small random variation. Chords, phrases and the score build up in members, so
 * each score needs a fresh parser.
 */
#include "tools/audio/MusicScoreParser.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "tools/audio/Drums.h"

namespace synth {

namespace {
// Accepts a plain number or a fraction of beats: "3/4" gives 0.75.
double parseBeats(const std::string& s, const ScoreLine& line) {
  try {
    auto slash = s.find('/');
    if (slash == std::string::npos) return std::stod(s);
    return std::stod(s.substr(0, slash)) / std::stod(s.substr(slash + 1));
  } catch (const std::exception&) {
    line.fail("bad duration '" + s + "'");
  }
}

// A trailing separator adds no empty part, so "C4:" splits into one part and readNotes rejects it.
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(s);
  while (std::getline(in, part, sep)) parts.push_back(part);
  return parts;
}

std::vector<std::string> words(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// Step-pattern velocity marks: "!" accents, "?" ghosts.
double stepVelocity(std::string& token) {
  // Marks multiply, so two accents give 1.25 * 1.25 = 1.5625. They are stripped from the token in
  // place, leaving the caller just the step itself.
  double v = 1.0;
  while (!token.empty() && (token.back() == '!' || token.back() == '?')) {
    v *= token.back() == '!' ? 1.25 : 0.55;
    token.pop_back();
  }
  return v;
}
}  // namespace

MusicScore MusicScoreParser::parse(const std::vector<ScoreLine>& lines) {
  // Chords and phrases may be written anywhere, so gather them first.
  bool inTracks = false;
  // Header words count only before the first track, but chords and phrases are picked up at any
  // point.
  for (const ScoreLine& line : lines) {
    if (line.word == "track") inTracks = true;
    if (line.word == "chords") {
      readChords(line);
    } else if (line.word == "phrase") {
      if (line.args.empty()) line.fail("phrase needs a name");
      // A second line with the same phrase name extends the phrase.
      auto& body = phrases_[line.args[0]];
      body.insert(body.end(), line.args.begin() + 1, line.args.end());
    } else if (!inTracks) {
      readHeader(line);
    }
  }
  for (const ScoreLine& line : lines) {
    const std::string& w = line.word;
    if (w == "chords" || w == "phrase") continue;
    if (w == "track") {
      startTrack(line);
    } else if (!track_) {
      continue;  // header, read above
    } else if (w == "notes") {
      readNotes(line);
    } else if (w == "hold") {
      readHold(line);
    } else if (w == "comp") {
      readSteps(line, false);
    } else if (w == "bass") {
      readSteps(line, true);
    } else if (w == "beat") {
      readBeat(line);
    } else {
      line.fail("unknown word inside a track");
    }
  }
  // A track without notes is treated as a mistake in the score and stops the parse.
  for (const auto& t : score_.tracks)
    if (t.notes.empty()) throw std::runtime_error("track " + t.name + " has no notes");
  return score_;
}

void MusicScoreParser::readHeader(const ScoreLine& line) {
  auto arg = [&](std::size_t i) {
    if (line.args.size() <= i) line.fail("missing value");
    return std::stod(line.args[i]);
  };
  const std::string& w = line.word;
  if (w == "music") return;
  if (w == "tempo")
    score_.tempo = arg(0);
  else if (w == "meter")
    score_.meter = static_cast<int>(arg(0));
  else if (w == "bars")
    score_.bars = static_cast<int>(arg(0));
  else if (w == "swing")
    swing_ = arg(0);
  else if (w == "transpose")
    transpose_ = static_cast<int>(arg(0));
  else if (w == "tail")
    score_.tail = arg(0);
  else if (w == "loudness")
    score_.loudness = arg(0);
  else if (w == "reverb") {
    score_.room = {line.real("size", 0.7), line.real("damp", 0.5), line.real("level", 1.0)};
  } else if (w == "delay") {
    // Uses the tempo read so far, so a tempo line has to come before the delay line. At tempo 90,
    // 0.75 beats become 0.5 s.
    score_.echo = {line.real("beats", 0.75) * 60.0 / score_.tempo, line.real("feedback", 0.3), line.real("level", 1.0)};
  } else {
    line.fail("unknown header word");
  }
  // Checked after each header line because tempo is a divisor and the bar arithmetic builds on
  // meter. A meter of 0.5 is cut to 0 by the cast and fails here.
  if (score_.tempo <= 0 || score_.meter <= 0 || score_.bars <= 0) line.fail("tempo, meter and bars must be positive");
}

void MusicScoreParser::readChords(const ScoreLine& line) {
  // "|" ends a bar; the chords inside one bar share it equally; "%" repeats the last chord.
  std::vector<std::vector<std::string>> barsOfChords(1);
  for (const std::string& a : line.args) {
    if (a == "|") {
      // A leading or doubled "|" opens no empty bar, and a trailing one is dropped after the loop,
      // so bar.size() below is never zero.
      if (!barsOfChords.back().empty()) barsOfChords.emplace_back();
    } else {
      barsOfChords.back().push_back(a);
    }
  }
  if (barsOfChords.back().empty()) barsOfChords.pop_back();
  for (const auto& bar : barsOfChords) {
    // In a meter of 4, "C Am | F" places C at beat 0, Am at 2 and F at 4. The meter must already
    // be set when a chords line is read.
    double each = static_cast<double>(score_.meter) / bar.size();
    for (std::size_t i = 0; i < bar.size(); ++i) {
      Chord c;
      if (bar[i] == "%") {
        if (chords_.empty()) line.fail("% needs a chord before it");
        // The repeat becomes an entry of its own, which makes readHold strike the chord again
        // instead of holding it through.
        c = chords_.back().chord;
      } else {
        try {
          c = Chord::parse(bar[i]);
        } catch (const std::exception& e) {
          line.fail(e.what());
        }
      }
      chords_.push_back({chordBeats_ + each * i, c});
    }
    // The running total carries over, so a further chords line continues the progression. It is
    // also the length at which chordAt wraps.
    chordBeats_ += score_.meter;
  }
}

void MusicScoreParser::startTrack(const ScoreLine& line) {
  if (line.args.size() < 2) line.fail("track needs a name and an instrument");
  // Builds the instrument just to check its name, so the error points at the track line.
  try {
    (void)Instrument::create(line.args[1]);
  } catch (const std::exception& e) {
    line.fail(e.what());
  }
  MusicTrack t;
  t.name = line.args[0];
  t.instrument = line.args[1];
  t.mix = {line.real("vol", 0.5), line.real("pan", 0.0), line.real("rev", 0.2), line.real("dly", 0.0)};
  score_.tracks.push_back(t);
  // Taken anew for each track, since push_back may move the vector's elements and leave an older
  // pointer dangling.
  track_ = &score_.tracks.back();
  cursor_ = 0.0;
}

std::vector<std::string> MusicScoreParser::expandPhrases(const std::vector<std::string>& tokens, const ScoreLine& line,
                                                         int depth) const {
  // Stops a phrase that contains itself, directly or through others, from recursing without end.
  if (depth > 8) line.fail("phrases nest too deeply");
  std::vector<std::string> out;
  for (const std::string& tok : tokens) {
    if (tok.empty() || tok[0] != '@') {
      out.push_back(tok);
      continue;
    }
    // "@A" inserts phrase A; "@A/-12" transposes it.
    auto slash = tok.find('/');
    std::string name = tok.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
    auto it = phrases_.find(name);
    if (it == phrases_.end()) line.fail("no phrase named " + name);
    auto body = expandPhrases(it->second, line, depth + 1);
    if (slash != std::string::npos) {
      std::string shift = tok.substr(slash + 1);
      // The shift is written in front of each token, so "@A/-12" turns C4:1 into ^-12^C4:1. Nested
      // phrases stack their marks, and readNotes adds them up.
      for (std::string& b : body) b = "^" + shift + "^" + b;
    }
    out.insert(out.end(), body.begin(), body.end());
  }
  return out;
}

void MusicScoreParser::readNotes(const ScoreLine& line) {
  // Bars are numbered from 1: at=3 in a meter of 4 moves to beat 8. Without it the line carries on
  // where the track's previous notes line ended.
  if (line.has("at")) cursor_ = (line.real("at", 1.0) - 1.0) * score_.meter;
  const double velScale = line.real("vel", 0.8);
  const double legato = line.real("legato", 0.92);
  for (std::string tok : expandPhrases(line.args, line)) {
    int shift = 0;
    while (tok.size() > 1 && tok[0] == '^') {  // transposition marks from phrases
      auto end = tok.find('^', 1);
      shift += std::stoi(tok.substr(1, end - 1));
      tok = tok.substr(end + 1);
    }
    // Tested after the marks are removed, because a bar line inside a transposed phrase carries
    // them too.
    if (tok == "|") continue;
    auto parts = split(tok, ':');
    if (parts.size() < 2 || parts.size() > 3) line.fail("note '" + tok + "' should be PITCH:BEATS[:VELOCITY%]");
    double beats = parseBeats(parts[1], line);
    // The third part is a percentage: C4:1:50 plays at half the line's velocity.
    double vel = parts.size() == 3 ? std::stod(parts[2]) / 100.0 : 1.0;
    if (parts[0] != "r") {
      for (const std::string& p : split(parts[0], '+')) {
        int key = 0;
        try {
          key = parseNoteName(p);
        } catch (const std::exception& e) {
          line.fail(e.what());
        }
        // Legato shortens only the sounding length. The cursor still moves by the full beats, so
        // the rhythm is unchanged; a rest moves the cursor and emits nothing.
        emit(cursor_, beats * legato, key + shift + transpose_, vel * velScale);
      }
    }
    cursor_ += beats;
  }
}

// Both ends are included and count from 1. A single number means that one bar, and no setting
// means the whole loop. With meter 4, the callers turn 3-4 into beats 8 to 16.
MusicScoreParser::BarRange MusicScoreParser::bars(const ScoreLine& line) const {
  std::string range = line.text("bars", "1-" + std::to_string(score_.bars));
  auto dash = range.find('-');
  BarRange r{};
  try {
    r.first = std::stoi(range.substr(0, dash));
    r.last = dash == std::string::npos ? r.first : std::stoi(range.substr(dash + 1));
  } catch (const std::exception&) {
    line.fail("bars= wants FIRST-LAST");
  }
  if (r.first < 1 || r.last > score_.bars || r.first > r.last) line.fail("bars= lies outside the loop");
  return r;
}

// Repeats the progression when it is shorter than the loop, then takes the last chord starting at
// or before the beat. This relies on chords_ being in time order. The small margin keeps rounding
// from picking the chord before a change.
const Chord& MusicScoreParser::chordAt(double beat) const {
  if (chords_.empty()) throw std::runtime_error("this score has no chords line");
  double b = std::fmod(beat, chordBeats_);
  const Chord* found = &chords_.front().chord;
  for (const auto& tc : chords_) {
    if (tc.beat <= b + 1e-9) found = &tc.chord;
  }
  return *found;
}

void MusicScoreParser::readHold(const ScoreLine& line) {
  const BarRange r = bars(line);
  const int low = parseNoteName(line.text("range", "G3"));
  const double vel = line.real("vel", 0.7);
  // One held voicing per chord change inside the bars.
  double from = (r.first - 1) * score_.meter, to = r.last * score_.meter;
  double b = from;
  while (b < to - 1e-9) {
    const Chord& c = chordAt(b);
    // Looks for a change every quarter of a bar. Entries are compared by address, not by content,
    // so two equal chords in a row are still two holds.
    double end = b + score_.meter / 4.0;
    while (end < to - 1e-9 && &chordAt(end) == &c) end += score_.meter / 4.0;
    end = std::min(end, to);
    for (int key : c.voicing(low)) emit(b, end - b, key + transpose_, vel);
    b = end;
  }
}

void MusicScoreParser::readSteps(const ScoreLine& line, bool bassLine) {
  const BarRange r = bars(line);
  const int low = parseNoteName(line.text("range", bassLine ? "E1" : "G3"));
  const double vel = line.real("vel", 0.75);
  const double legato = line.real("legato", 0.9);
  const double span = line.real("len", 1.0) * score_.meter;  // beats the pattern covers
  auto steps = words(line.text("steps", ""));
  if (steps.empty()) line.fail("steps= is empty");
  // Eight steps over one bar of 4 beats last half a beat each.
  const double step = span / steps.size();

  // Repeats the pattern until the bars run out; the check inside the loop cuts off a last repeat
  // that would pass the end.
  for (double start = (r.first - 1) * score_.meter; start < r.last * score_.meter - 1e-9; start += span) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
      std::string tok = steps[i];
      // A "-" is skipped here because the note before it has already counted it as a tie.
      if (tok == "." || tok == "-") continue;
      double v = stepVelocity(tok);
      double beat = start + i * step;
      if (beat >= r.last * score_.meter - 1e-9) break;
      std::size_t ties = 0;
      while (i + 1 + ties < steps.size() && steps[i + 1 + ties] == "-") ++ties;
      // A step of 1 beat followed by two ties at legato 0.9 lasts 2.9 beats. Ties stop at the end
      // of the pattern and do not reach into its next repeat.
      double len = step * (ties + legato);
      const Chord& c = chordAt(beat);
      std::vector<int> keys;
      if (bassLine) {
        for (const std::string& d : split(tok, '+')) {
          int deg = std::stoi(d);
          int pc = deg == 1 ? c.bass : c.root + c.degree(deg);
          // Finds the lowest key at or above low that matches the chord's bass. The second modulo
          // is needed because % can be negative: low 28 and bass 0 give -4, then 8, so key 36.
          int rootKey = low + ((c.bass - low) % 12 + 12) % 12;
          // Other degrees are placed within the octave above that key; degree 8 is lifted by a
          // further 12 semitones.
          keys.push_back(deg == 1 ? rootKey : rootKey + ((pc - c.bass) % 12 + 12) % 12 + (deg == 8 ? 12 : 0));
        }
      } else {
        auto voiced = c.voicing(low);
        if (tok == "x") {
          keys = voiced;
        } else {
          for (const std::string& d : split(tok, '+')) {
            int idx = std::stoi(d);
            int n = static_cast<int>(voiced.size());
            // Numbers count from 0 and climb an octave past the top of the voicing: with three
            // notes, 4 gives the second note plus 12.
            keys.push_back(voiced[idx % n] + 12 * (idx / n));
          }
        }
      }
      for (int k : keys) emit(beat, len, k + transpose_, vel * v);
    }
  }
}

void MusicScoreParser::readBeat(const ScoreLine& line) {
  const BarRange r = bars(line);
  const double vel = line.real("vel", 0.8);
  const double span = line.real("len", 1.0) * score_.meter;
  for (const auto& [lane, pattern] : line.options) {
    // Options hold both drum lanes and ordinary settings. A negative key means no such lane, so
    // the known settings are passed over and other names are reported.
    int key = Drums::lane(lane);
    if (key < 0) {
      if (lane == "bars" || lane == "vel" || lane == "len") continue;
      line.fail("unknown drum lane " + lane);
    }
    // Spaces only group the steps for reading and must not count towards the step length.
    std::string hits;
    for (char c : pattern)
      if (c != ' ') hits += c;
    if (hits.empty()) continue;
    const double step = span / hits.size();
    for (double start = (r.first - 1) * score_.meter; start < r.last * score_.meter - 1e-9; start += span) {
      for (std::size_t i = 0; i < hits.size(); ++i) {
        double v = hits[i] == 'x' ? 1.0 : hits[i] == 'X' ? 1.25 : hits[i] == 'o' ? 0.65 : hits[i] == 'g' ? 0.35 : 0.0;
        if (hits[i] != '.' && v == 0.0) line.fail(std::string("drum steps use x X o g . , not ") + hits[i]);
        // No transposition is added, since the key selects a drum sound and not a pitch.
        if (v > 0.0) emit(start + i * step, step, key, vel * v);
      }
    }
  }
}

double MusicScoreParser::warp(double beat) const {
  // Swing pushes every off-beat eighth later; 0.5 is straight.
  double whole = std::floor(beat), p = beat - whole;
  // Whole beats stay put, and each half is stretched or squeezed to fit. With swing at 0.6, beat
  // 2.5 moves to 2.6, 2.25 to 2.3 and 2.75 to 2.8.
  double moved = p < 0.5 ? p * 2.0 * swing_ : swing_ + (p - 0.5) * 2.0 * (1.0 - swing_);
  return whole + moved;
}

// Needs a current track. Start and end are both warped, so a note's length follows the swing as
// well as its position.
void MusicScoreParser::emit(double beat, double beats, double key, double velocity) {
  const double sec = score_.beatSeconds();
  NoteEvent n;
  double start = warp(beat) * sec;
  double end = warp(beat + beats) * sec;
  n.start = start + rng_.range(0.0f, 0.006f);  // players are never exactly on the grid
  // Keeps very short notes at 20 ms or longer. The random delay moves the start without changing
  // the length.
  n.length = std::max(0.02, end - start);
  n.key = key;
  n.velocity = static_cast<float>(std::clamp(velocity * (1.0 + 0.07 * rng_.bipolar()), 0.05, 1.3));
  track_->notes.push_back(n);
}

}  // namespace synth
