// A headless script as a test author (or a typo) may write it, read the way the game reads one and
// run by the real script runner on the whole game from its start. Every outcome is a status, 0, 1
// or 2, never a crash. Scripts that would run more than a few seconds of frames are skipped, and
// files are written only as plain names inside a scratch folder.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

#include "app/ScriptRunner.h"
#include "fuzz/FuzzWorld.h"
#include "platform/Json.h"

namespace {
constexpr double kDt = 1.0 / 60;
constexpr double kMostFrames = 600;

// Frames the script asks for in counts the runner takes; a count it must refuse (2.5, 1e10, -1)
// is left in, for the runner to refuse.
double FramesAskedFor(const Json& steps) {
  double frames = 0;
  for (const Json& s : steps) {
    if (!s.is_object()) continue;
    for (const char* key : {"frames", "wait"}) {
      auto it = s.find(key);
      if (it == s.end() || !it->is_number()) continue;
      const double n = it->get<double>() / (key[0] == 'w' ? kDt : 1);
      if (n >= 0 && n <= std::numeric_limits<int>::max() && (key[0] == 'w' || n == std::floor(n))) frames += n;
    }
  }
  return frames;
}

bool WritesOnlyPlainNames(const Json& steps) {
  for (const Json& s : steps) {
    if (!s.is_object()) continue;
    for (const char* key : {"dump", "screenshot"}) {
      auto it = s.find(key);
      if (it == s.end() || !it->is_string()) continue;
      const std::string name = it->get<std::string>();
      if (name.empty() || name[0] == '.' || name.find('/') != std::string::npos) return false;
    }
  }
  return true;
}

const std::string& Scratch() {
  static const std::string dir = [] {
    std::string d = ProcessDir("script");
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(
          std::filesystem::temp_directory_path() / ("starshop-fuzz-script-" + std::to_string(getpid())), ec);
    });
    return d;
  }();
  return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Json steps;
  std::string error;
  if (!JsonCodec::Parse(std::string(reinterpret_cast<const char*>(data), size), steps, "fuzz", error) ||
      !steps.is_array())
    return 0;
  if (FramesAskedFor(steps) > kMostFrames || !WritesOnlyPlainNames(steps)) return -1;
  FuzzWorld w;
  Require(w.Start(), "start-up never left the logo");
  ScriptRunner runner(*w.rt, w.clock, kDt, [](const std::string&, std::string& why) {
    why = "no renderer in this run";
    return false;
  });
  const int status = runner.Run(steps, Scratch(), error);
  Require(status >= 0 && status <= 2, "status " + std::to_string(status));
  Require(status == 0 || !error.empty(), "a failed script without a reason");
  return 0;
}
