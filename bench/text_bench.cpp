// Text layout costs on the frame path: breaking every line of the story into the dialog box
// (what a text that changes costs the frame it first shows), and one typing frame's arrangement.
// Prints figures only.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/BuildSettings.h"
#include "platform/DrawList.h"
#include "platform/Json.h"
#include "platform/soft/FontSet.h"
#include "platform/soft/TextLayout.h"

namespace {
FontSet& Fonts() {
  static FontSet fonts(FontFiles::Installed());
  return fonts;
}

// Every dialog line of the staged story, the player's name in place.
const std::vector<std::string>& StoryLines() {
  static std::vector<std::string> lines = [] {
    std::vector<std::string> out;
    const auto root = std::filesystem::path(BuildSettings::kDefaultContent) / "TextAsset" / "Story";
    for (const auto& f : std::filesystem::recursive_directory_iterator(root)) {
      if (f.path().extension() != ".json") continue;
      std::ifstream in(f.path());
      for (const auto& line : Json::parse(in, nullptr, false))
        if (line.contains("text") && line["text"] != "n") {
          std::string t = line["text"].get<std::string>();
          for (size_t at = t.find('@'); at != std::string::npos; at = t.find('@', at + 9)) t.replace(at, 1, "阿明星");
          out.push_back(t);
        }
    }
    return out;
  }();
  return lines;
}

// Each iteration lays out the whole story into a fresh layout (no cached lines).
void BreakEveryStoryLine(benchmark::State& state) {
  const auto& lines = StoryLines();
  size_t count = 0;
  for (auto _ : state) {
    TextLayout layout(Fonts());
    for (const auto& text : lines) count += layout.Layout(text, 32, false, 600).size();
  }
  state.counters["story_lines"] = static_cast<double>(lines.size());
  state.counters["lines_per_s"] =
      benchmark::Counter(static_cast<double>(lines.size()), benchmark::Counter::kIsIterationInvariantRate);
  benchmark::DoNotOptimize(count);
}
BENCHMARK(BreakEveryStoryLine)->Unit(benchmark::kMillisecond);

// What the dialog box costs a frame while a line types out: its lines placed in the box, the
// whole line laid out and its start shown (each shown start was a layout of its own before).
void ArrangeTypedDialog(benchmark::State& state) {
  const auto& lines = StoryLines();
  TextLayout layout(Fonts());
  TextDraw t{"", {60, 900, 600, 210}, 32, false, true, 1.25f, TextAnchor::UpperLeft, {}, {}, {}};
  size_t line = 0;
  t.shown = 0;
  for (auto _ : state) {
    t.text = lines[line];
    if (++t.shown >= lines[line].size()) line = (line + 1) % lines.size(), t.shown = 0;
    benchmark::DoNotOptimize(layout.Arrange(t));
  }
}
BENCHMARK(ArrangeTypedDialog)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
