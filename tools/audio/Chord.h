#pragma once
#include <string>
#include <vector>

namespace synth {

// Note names ("C4" = MIDI 60, "F#3", "Bb5") to key numbers; throws if malformed.
int parseNoteName(const std::string& name);

// A chord symbol such as "Fmaj7", "Dm7", "G7sus4", "C/E" or "Am(add9)".
struct Chord {
  int root = 0;                         // pitch class 0..11
  int bass = 0;                         // pitch class sounded by the bass (differs for slash chords)
  std::vector<int> intervals{0, 4, 7};  // semitones above the root

  static Chord parse(const std::string& symbol);
  // Chord tones placed in the octave starting at key `low`, lowest first.
  std::vector<int> voicing(int low) const;
  // Interval above the root for a bass degree 1..8 ("3" is this chord's third).
  int degree(int number) const;
};

}  // namespace synth
