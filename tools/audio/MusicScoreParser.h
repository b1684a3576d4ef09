#pragma once
#include <map>
#include <string>
#include <vector>

#include "tools/audio/Chord.h"
#include "tools/audio/MusicScore.h"
#include "tools/audio/Random.h"
#include "tools/audio/ScoreReader.h"

namespace synth {

// Turns the lines of a music score into notes. The words a score may use are
// described in assets/audio/FORMAT.md.
class MusicScoreParser {
 public:
  explicit MusicScoreParser(std::uint64_t seed) : rng_(seed) {}
  MusicScore parse(const std::vector<ScoreLine>& lines);

 private:
  struct TimedChord {
    double beat;
    Chord chord;
  };
  struct BarRange {
    int first;  // 1-based, inclusive
    int last;
  };

  void readHeader(const ScoreLine& line);
  void readChords(const ScoreLine& line);
  void startTrack(const ScoreLine& line);
  void readNotes(const ScoreLine& line);
  void readHold(const ScoreLine& line);
  void readSteps(const ScoreLine& line, bool bassLine);
  void readBeat(const ScoreLine& line);

  std::vector<std::string> expandPhrases(const std::vector<std::string>& tokens, const ScoreLine& line,
                                         int depth = 0) const;
  const Chord& chordAt(double beat) const;
  BarRange bars(const ScoreLine& line) const;
  // Adds a note given in beats; applies swing and a little human looseness.
  void emit(double beat, double beats, double key, double velocity);
  double warp(double beat) const;

  Random rng_;
  MusicScore score_;
  double swing_ = 0.5;
  int transpose_ = 0;
  std::vector<TimedChord> chords_;
  double chordBeats_ = 0.0;
  std::map<std::string, std::vector<std::string>> phrases_;
  MusicTrack* track_ = nullptr;
  double cursor_ = 0.0;  // next beat for a notes line without at=
};

}  // namespace synth
