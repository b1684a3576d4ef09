// starshop_synth: renders the game's music and sound effects from their scores.
//   starshop_synth SCORE_DIR OUT_DIR      render every stale clip into OUT_DIR/Audio/{BGM,SE}
//   starshop_synth --measure FILE.ogg...  print level, DC and loop-seam figures

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "tools/audio/ClipBuilder.h"
#include "tools/audio/Measure.h"

namespace {
int usage() {
  std::cerr << "usage: starshop_synth SCORE_DIR OUT_DIR\n"
               "       starshop_synth --measure FILE.ogg...\n";
  return 2;
}

int measure(int argc, char** argv) {
  std::cout << synth::Measure::header() << '\n';
  int bad = 0;
  for (int i = 2; i < argc; ++i) {
    std::filesystem::path file = argv[i];
    try {
      std::cout << synth::Measure::row(file.stem().string(), synth::Measure::decode(file)) << '\n';
    } catch (const std::exception& e) {
      std::cerr << "error: " << e.what() << '\n';
      ++bad;
    }
  }
  return bad ? 1 : 0;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--measure") return measure(argc, argv);
  if (argc != 3) return usage();
  try {
    std::filesystem::path self = std::filesystem::canonical("/proc/self/exe");
    synth::ClipBuilder builder(argv[1], argv[2], self);
    // Each music clip holds about 80 MB of buffers while it renders; a few
    // threads are plenty and keep the build's memory modest.
    unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    return builder.run(threads) ? 1 : 0;
  } catch (const std::exception& e) {
    std::cerr << "error: " << e.what() << '\n';
    return 1;
  }
}
