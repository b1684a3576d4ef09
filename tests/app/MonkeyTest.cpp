// The soak's random input: the same seed plays the same game, so a soak's finding can be played
// again; another seed plays another one.
#include <gtest/gtest.h>

#include "app/Scenes.h"
#include "app/ScriptRunner.h"
#include "platform/Json.h"
#include "tests/support/TestWorld.h"

namespace {
struct Played {
  std::string scene;
  std::map<std::string, PrefValue> save;
};

// Every call builds its own world and save, and the seed is the one thing that differs between
// calls, so a difference in outcome comes from the seed.
Played Play(uint64_t seed) {
  TestWorld w;
  w.prefs.SetString("PlayerData", R"({"Name":"阿明","Money":500,"Tutorial_Index":2,"WorkTime":"1767225600"})");
  RegisterScenes(*w.rt);
  w.rt->LoadScene("Logo");
  w.Frame();
  ScriptRunner runner(*w.rt, w.clock, 1.0 / 60, nullptr);
  std::string error;
  const Json steps =
      Json::parse(R"([{"wait": 6.5}, {"monkey": {"seed": )" + std::to_string(seed) + R"(, "steps": 300}}])");
  EXPECT_EQ(runner.Run(steps, ".", error), 0) << error;
  return {w.rt->sceneName(), w.prefs.values};
}

// Equal sizes plus every key of a found in b mean the same key set, so a key held only by b cannot
// slip through. The type flag is compared too: the integer 7 and the text "7" differ.
bool Same(const Played& a, const Played& b) {
  if (a.scene != b.scene || a.save.size() != b.save.size()) return false;
  for (const auto& [key, v] : a.save) {
    auto it = b.save.find(key);
    if (it == b.save.end() || it->second.isInt != v.isInt || it->second.i != v.i || it->second.s != v.s) return false;
  }
  return true;
}
}  // namespace

TEST(Monkey, SameSeedPlaysTheSameGame) {
  const Played first = Play(7), again = Play(7), other = Play(8);
  EXPECT_TRUE(Same(first, again));
  // Without this a monkey that did nothing would pass, since its runs would all end alike.
  EXPECT_FALSE(Same(first, other));
}
