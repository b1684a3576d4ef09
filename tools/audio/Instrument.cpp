/*
 * Turns the instrument names used in scores into newly built objects that the caller owns. Some
 * names share a class and differ only in the preset passed to it, as the bell and pad families do.
 */
#include "tools/audio/Instrument.h"

#include <stdexcept>

#include "tools/audio/Bass.h"
#include "tools/audio/Bell.h"
#include "tools/audio/Drums.h"
#include "tools/audio/EPiano.h"
#include "tools/audio/Erhu.h"
#include "tools/audio/Flute.h"
#include "tools/audio/Pad.h"
#include "tools/audio/Piano.h"
#include "tools/audio/Pluck.h"

namespace synth {

// Names must match exactly, including case. The score readers call this just to check a name, so
// the throw at the end is what rejects a misspelt one before rendering starts.
std::unique_ptr<Instrument> Instrument::create(const std::string& name) {
  if (name == "piano") return std::make_unique<Piano>();
  if (name == "epiano") return std::make_unique<EPiano>();
  if (name == "pluck") return std::make_unique<Pluck>();
  if (name == "flute") return std::make_unique<Flute>();
  if (name == "pad") return std::make_unique<Pad>(Pad::warm());
  if (name == "strings") return std::make_unique<Pad>(Pad::strings());
  if (name == "bass") return std::make_unique<Bass>();
  if (name == "bell") return std::make_unique<Bell>(Bell::church());
  if (name == "glock") return std::make_unique<Bell>(Bell::glockenspiel());
  if (name == "celesta") return std::make_unique<Bell>(Bell::celesta());
  if (name == "marimba") return std::make_unique<Bell>(Bell::marimba());
  if (name == "erhu") return std::make_unique<Erhu>();
  if (name == "drums") return std::make_unique<Drums>();
  throw std::runtime_error("unknown instrument '" + name + "'");
}

}  // namespace synth
