/*
 * Reads the lines of one effect score into an EffectScore holding layers, notes and mix settings.
 * EffectScore::parse walks the lines in order and hands each layer or note line to its reader,
 * which fills in defaults for keys left out. Curves are read here as text and sampled later
 * through at(). The checks on channels, length and peak wait until the last line has been read, so
 * those settings may come in any order.
 */
#include "tools/audio/EffectScore.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "tools/audio/Chord.h"

namespace synth {

// Splits on '>', so "800>200>400" gives three points. Empty text gives none, and a part that is
// not a number throws from std::stod.
Curve Curve::parse(const std::string& text, bool logarithmic) {
  Curve c;
  c.logarithmic = logarithmic;
  std::istringstream in(text);
  std::string part;
  while (std::getline(in, part, '>')) {
    double v = std::stod(part);
    // at() divides neighbouring points and raises the ratio to a power, which has no meaning for
    // zero or negative values.
    if (logarithmic && v <= 0.0) throw std::runtime_error("frequencies must be above zero");
    c.points.push_back(v);
  }
  return c;
}

// Needs at least one point. On a log scale the move is by equal ratios: for "800>200>400" at u =
// 0.25, pos is 0.5, halfway from 800 to 200, and the result is 800 * 0.25^0.5 = 400.
double Curve::at(double u) const {
  if (points.size() == 1) return points[0];
  double pos = std::clamp(u, 0.0, 1.0) * (points.size() - 1);
  // At u = 1 pos lands on the last point; holding i one below it keeps points[i + 1] in range, and
  // f becomes 1.
  std::size_t i = std::min(static_cast<std::size_t>(pos), points.size() - 2);
  double f = pos - i;
  if (logarithmic) return points[i] * std::pow(points[i + 1] / points[i], f);
  return points[i] + (points[i + 1] - points[i]) * f;
}

namespace {
EffectLayer readLayer(const ScoreLine& line) {
  EffectLayer l;
  // Empty text yields a curve without points, which empty() reports. Parse errors are passed to
  // line.fail with the key, since the exception alone would not say which curve was bad.
  auto curve = [&](const char* key, bool log, const char* fallback) {
    std::string t = line.text(key, fallback);
    if (t.empty()) return Curve{};
    try {
      return Curve::parse(t, log);
    } catch (const std::exception&) {
      line.fail(std::string("bad curve ") + key + "=" + t);
    }
  };
  l.start = line.real("t", 0.0);
  l.duration = line.real("dur", 0.2);
  try {
    l.wave = parseWave(line.text("wave", "sine"));
  } catch (const std::exception& e) {
    line.fail(e.what());
  }
  l.freq = curve("f", true, "440");
  l.amp = curve("amp", false, "1");
  l.lowpass = curve("lp", true, "");
  l.highpass = curve("hp", true, "");
  l.bandpass = curve("bp", true, "");
  l.fmIndex = curve("index", false, "0");
  l.q = line.real("q", 1.0);
  l.attack = line.real("att", 0.002);
  l.decay = line.real("decay", 0.0);
  l.release = line.real("rel", 0.01);
  l.shape = line.real("shape", 1.0);
  l.fmRatio = line.real("fm", 0.0);
  l.vibRate = line.real("vibrate", 0.0);
  l.vibDepth = line.real("vibdepth", 0.0);
  l.pan = line.real("pan", 0.0);
  l.drive = line.real("drive", 0.0);
  // The cast drops any fraction, so 2.9 repeats count as 2.
  l.repeat = static_cast<int>(line.real("repeat", 1));
  l.every = line.real("every", 0.1);
  l.scatter = static_cast<int>(line.real("scatter", 0));
  l.span = line.real("span", 0.0);
  l.freqJitter = line.real("fjit", 0.0);
  l.ampJitter = line.real("ajit", 0.0);
  if (l.duration <= 0.0) line.fail("dur must be positive");
  return l;
}

EffectNote readNote(const ScoreLine& line) {
  EffectNote n;
  n.instrument = line.text("inst", "bell");
  // The instrument is built only to test its name and is then dropped. A bad name or key is thus
  // reported against its own line, not at render time.
  try {
    (void)Instrument::create(n.instrument);
    n.note.key = parseNoteName(line.text("key", "C5"));
  } catch (const std::exception& e) {
    line.fail(e.what());
  }
  n.note.start = line.real("t", 0.0);
  n.note.length = line.real("dur", 0.2);
  n.note.velocity = static_cast<float>(line.real("vel", 0.8));
  n.pan = line.real("pan", 0.0);
  return n;
}
}  // namespace

EffectScore EffectScore::parse(const std::vector<ScoreLine>& lines) {
  EffectScore s;
  for (const ScoreLine& line : lines) {
    const std::string& w = line.word;
    auto arg = [&] {
      if (line.args.empty()) line.fail("missing value");
      return std::stod(line.args[0]);
    };
    if (w == "effect") continue;
    if (w == "length")
      s.length = arg();
    else if (w == "channels")
      s.channels = static_cast<int>(arg());
    else if (w == "peak")
      s.peakDb = arg();
    else if (w == "reverb") {
      // The room's return level stays at 1.0; the score's "level" goes into wet instead.
      s.room = {line.real("size", 0.5), line.real("damp", 0.5), 1.0};
      s.wet = line.real("level", 0.3);
    } else if (w == "layer")
      s.layers.push_back(readLayer(line));
    else if (w == "note")
      s.notes.push_back(readNote(line));
    else
      line.fail("unknown word in an effect");
  }
  if (s.channels != 1 && s.channels != 2) throw std::runtime_error("channels must be 1 or 2");
  if (s.length <= 0.0) throw std::runtime_error("length must be positive");
  // Encoding can lift a peak a little, so keep clear of -1 dBFS.
  if (s.peakDb > -1.5) throw std::runtime_error("peak must be -1.5 dBFS or lower");
  return s;
}

}  // namespace synth
