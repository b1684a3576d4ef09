#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/FrameLoop.h"
#include "platform/Host.h"
#include "tests/support/TestWorld.h"

namespace {
// A host on an injected clock. Its loop calls Frame() again as soon as one returns, or, for a
// display-driven host (a browser), once per refresh of a display of the given rate.
struct ClockedHost : RealTimeHost {
  double t = 100;
  bool attended = true;
  bool canSleep = true;
  double vsyncHz = 0;  // presenting waits for the next refresh of this rate; 0: no vsync
  std::vector<double> presents;

  int Run(const GameSetup&) override { return 0; }
  void Fatal(const std::string&) override {}
  double Now() override { return t; }
  void SleepUntil(double until) override {
    if (canSleep) t = std::max(t, until);
  }
  void PumpInput(Runtime&) override {}
  bool Attended() override { return attended; }
  void Present(const DrawList&) override {
    if (vsyncHz > 0) t = (std::floor(t * vsyncHz + 1e-9) + 1) / vsyncHz;
    presents.push_back(t);
  }
};

struct Case {
  const char* name;
  bool attended, canSleep;
  double vsyncHz;
  double displayHz;  // display-driven hosts: calls per second; 0: the loop calls at once
  int minDraws, maxDraws;
};

// Ten seconds of frames; the game must update about 60 times a second whatever the host does, and
// draw through the display (at most 60 a second) when attended, at most 5 a second when not.
TEST(FrameLoop, UpdatesSixtyTimesASecondAndDrawsLessWhenUnattended) {
  const Case cases[] = {
      {"focused window, 60 Hz vsync", true, true, 60, 0, 595, 602},
      {"focused window, no vsync", true, true, 0, 0, 595, 602},
      {"unfocused window, 60 Hz vsync", false, true, 60, 0, 48, 51},
      {"unfocused window, no vsync", false, true, 0, 0, 48, 51},
      {"browser on a 144 Hz display", true, false, 0, 144, 595, 602},
      {"hidden browser tab at 144 Hz", false, false, 0, 144, 48, 51},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld w;
    ClockedHost host;
    host.attended = c.attended;
    host.canSleep = c.canSleep;
    host.vsyncHz = c.vsyncHz;
    FrameLoop loop(host, *w.rt);
    const double start = host.t, end = start + 10;
    for (int calls = 0; host.t < end; ++calls) {
      ASSERT_LT(calls, 100000) << "the loop spins without waiting";
      double before = host.t;
      ASSERT_TRUE(loop.Frame());
      if (c.displayHz > 0) host.t = std::max(host.t, before + 1 / c.displayHz);
    }
    EXPECT_GE(loop.updates(), 595);
    EXPECT_LE(loop.updates(), 602);  // both ends of the ten seconds
    EXPECT_NEAR(w.rt->time.time, 10, 0.05) << "game time follows the clock";
    EXPECT_GE(static_cast<int>(host.presents.size()), c.minDraws);
    EXPECT_LE(static_cast<int>(host.presents.size()), c.maxDraws);
    // In no second are there more drawings than the cap allows.
    size_t cap = c.attended ? 60 : 5;
    for (size_t i = 0; i < host.presents.size(); ++i) {
      auto next = std::lower_bound(host.presents.begin() + static_cast<std::ptrdiff_t>(i), host.presents.end(),
                                   host.presents[i] + 1 - 1e-6);
      ASSERT_LE(static_cast<size_t>(next - host.presents.begin()) - i, cap) << "the second from drawing " << i;
    }
  }
}

TEST(FrameLoop, StopsOnceTheGameQuits) {
  TestWorld w;
  ClockedHost host;
  FrameLoop loop(host, *w.rt);
  EXPECT_TRUE(loop.Frame());
  w.rt->Quit();
  EXPECT_FALSE(loop.Frame());
  EXPECT_EQ(loop.updates(), 1);
}
}  // namespace
