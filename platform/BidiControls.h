#pragma once
// The invisible marks that set the direction of the text after them (isolates LRI, RLI, FSI up to
// a PDI; embeddings and overrides LRE, RLE, LRO, RLO up to a PDF). One left open turns the rest of
// every line it is put into: a player's name substituted into the story must close all it opens.
#include <string>

namespace BidiControls {
// The text without the opening marks it never closes, matched as Unicode's bidirectional
// algorithm matches them (a PDI closes the embeddings inside its isolate too).
std::string DropUnclosed(const std::string& utf8);
}  // namespace BidiControls
