// The shape of a script step: one action a step, "optional" on any step, "frames" on a drag and the
// space key; a step with no action or two is a bad script (status 2), not a step that passes.
#include <gtest/gtest.h>

#include "app/ScriptRunner.h"
#include "platform/Json.h"
#include "tests/support/TestWorld.h"

namespace {
struct Case {
  const char* step;
  int status;
  const char* message;  // a piece of the error, "" when the step holds
};

class ScriptStep : public testing::TestWithParam<Case> {};

TEST_P(ScriptStep, Status) {
  TestWorld w;
  w.rt->RegisterScene("Main", 3, [](Runtime& r) { r.CreateObject("Home"); });
  w.rt->LoadScene("Main");
  w.Frame();
  ScriptRunner runner(*w.rt, w.clock, 1.0 / 60, nullptr);
  std::string error;
  const Case c = GetParam();
  EXPECT_EQ(runner.Run(Json::parse(std::string("[") + c.step + "]"), ".", error), c.status) << error;
  EXPECT_NE(error.find(c.message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ScriptStep,
    testing::Values(
        // One action, with the keys that may stand beside it.
        Case{R"({"frames": 2})", 0, ""}, Case{R"({"wait": 0.1, "optional": true})", 0, ""},
        Case{R"({"drag": [[10, 10], [200, 10]], "frames": 3})", 0, ""},
        Case{R"({"key": "space", "frames": 2, "optional": false})", 0, ""},
        Case{R"({"expect": {"scene": "Main"}, "optional": true})", 0, ""},
        // Optional: a step that does not hold is passed over; one that is malformed is still bad.
        Case{R"({"tap_object": "NoSuchObject", "optional": true})", 0, ""},
        Case{R"({"expect": {"scene": "Work"}, "optional": true})", 0, ""},
        Case{R"({"expect_log": "never written", "optional": true})", 0, ""},
        Case{R"({"tap_object": "NoSuchObject"})", 1, "no active object named NoSuchObject"},
        Case{R"({"expect": {"scene": "Work"}})", 1, "expected scene Work"},
        Case{R"({"tap": [1], "optional": true})", 2, "tap needs [X, Y]"},
        Case{R"({"wait": 0.1, "optional": "yes"})", 2, "optional needs true or false"},
        // No action, or two.
        Case{R"({})", 2, "a step needs an action"}, Case{R"({"optional": true})", 2, "a step needs an action"},
        Case{R"({"wait": 0.1, "tap_object": "NoSuchObject"})", 2, "this one has 2: wait, tap_object"},
        Case{R"({"tap": [10, 10], "frames": 3})", 2, "this one has 2"},
        Case{R"({"wait": 0.1, "fly": true})", 2, "this one has 2"},
        Case{R"({"frames": 1, "quit": true, "focus": true})", 2, "this one has 3"},
        Case{R"("wait")", 2, "a step is an object"}, Case{R"({"fly": true})", 2, "unknown step fly"}));
}  // namespace
