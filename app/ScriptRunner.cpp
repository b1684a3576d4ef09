#include "app/ScriptRunner.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>

#include "app/Gesture.h"
#include "app/LayoutCheck.h"
#include "app/Monkey.h"
#include "app/ObjectPoint.h"
#include "app/StateDump.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/headless/ManualClock.h"
#include "platform/soft/SoftRenderer.h"

ScriptRunner::ScriptRunner(Runtime& rt, ManualClock& clock, double dt, Shooter shoot)
    : rt_(rt), clock_(clock), dt_(dt), shoot_(std::move(shoot)) {}

// The clock moves before the step, so anything reading wall time during the update already sees
// this frame's time.
void ScriptRunner::Frame() {
  clock_.Advance(dt_);
  rt_.Step(static_cast<float>(dt_));
}

namespace {
// A step the runner cannot even carry out (wrong shape, a file it cannot write): the script is at
// fault, not the game, so the run ends with status 2.
struct BadStep : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// A value of the wrong shape or range, found before anything of the step ran.
struct Malformed : BadStep {
  using BadStep::BadStep;
};

Vector2 Point(const Json& t, const char* what) {
  if (!t.is_array() || t.size() != 2 || !t[0].is_number() || !t[1].is_number() || !std::isfinite(t[0].get<float>()) ||
      !std::isfinite(t[1].get<float>()))
    throw Malformed(std::string(what) + " needs [X, Y], two numbers");
  return {t[0].get<float>(), t[1].get<float>()};
}

// A number of frames under key (fallback when absent): a whole number an int holds, from 0 up.
// 1e10 or 2.5 frames is a typo, not a run of some other length.
int Frames(const Json& s, const char* key, int fallback) {
  auto it = s.find(key);
  if (it == s.end()) return fallback;
  const double d = it->is_number() ? it->get<double>() : -1;
  if (d < 0 || d != std::floor(d) || d > std::numeric_limits<int>::max())
    throw Malformed(std::string(key) + " needs a whole number of frames from 0");
  return static_cast<int>(d);
}

// Seconds of a wait or a clock move; beyond these the frame count or the clock's stamps overflow.
double Seconds(const Json& v, const char* what, double lowest, double highest) {
  const double d = v.is_number() ? v.get<double>() : std::nan("");
  if (!(d >= lowest && d <= highest)) throw Malformed(std::string(what) + " needs a number of seconds in range");
  return d;
}

std::string Resolve(const std::string& base, const std::string& file) {
  std::filesystem::path p(file);
  return p.is_absolute() ? file : (std::filesystem::path(base) / p).string();
}

// The keys that modify a step rather than act: "optional" on any step, "frames" on a drag or the
// space key (alone, "frames" is the action). Every other key is the step's one action.
std::string ActionOf(const Json& s) {
  if (!s.is_object()) throw Malformed("a step is an object with one action");
  std::string found;
  int actions = 0;
  for (const auto& [key, value] : s.items()) {
    if (key == "optional") {
      if (!value.is_boolean()) throw Malformed("optional needs true or false");
      continue;
    }
    if (key == "frames" && (s.contains("drag") || s.contains("key"))) continue;
    found += (actions++ ? ", " : "") + key;
  }
  if (actions == 0) throw Malformed("a step needs an action");
  if (actions > 1) throw Malformed("a step has one action, this one has " + std::to_string(actions) + ": " + found);
  return found;
}
}  // namespace

bool ScriptRunner::RunStep(const Json& s, const std::string& base, std::string& error) {
  const std::string a = ActionOf(s);
  if (a == "frames") {
    for (int i = 0, n = Frames(s, "frames", 0); i < n; ++i) Frame();
  } else if (a == "wait") {
    const long n = std::lround(Seconds(s["wait"], "wait", 0, std::numeric_limits<int>::max() * dt_) / dt_);
    for (long i = 0; i < n; ++i) Frame();
  } else if (a == "tap") {
    Gesture::Tap(rt_, Point(s["tap"], "tap"), [this] { Frame(); });
  } else if (a == "drag") {
    // Down at the first point, moved in equal steps over the frames, up at the second.
    auto& d = s["drag"];
    if (!d.is_array() || d.size() != 2) throw Malformed("drag needs [[X0, Y0], [X1, Y1]]");
    Gesture::Drag(rt_, Point(d[0], "drag"), Point(d[1], "drag"), Frames(s, "frames", 1), [this] { Frame(); });
  } else if (a == "tap_object") {
    std::string name = s["tap_object"];
    GameObject* o = rt_.FindObject(name);
    Vector2 p;
    if (!o || !ObjectPoint::Of(rt_, o, p)) return error = "no active object named " + name, false;
    Gesture::Tap(rt_, p, [this] { Frame(); });
  } else if (a == "text") {
    rt_.TextInput(s["text"].get<std::string>());
    Frame();
  } else if (a == "key") {
    if (s["key"] == "back") {
      // The system's back, as a phone's back gesture gives it: taken in the next frame.
      rt_.input.back = true;
      for (int i = 0, n = Frames(s, "frames", 1); i < n; ++i) Frame();
      return true;
    }
    if (s["key"] != "space") return error = "unknown key " + JsonCodec::Dump(s["key"]), false;
    int n = Frames(s, "frames", 1);
    rt_.input.space = true;
    for (int i = 0; i < n; ++i) Frame();
    rt_.input.space = false;
    Frame();
  } else if (a == "focus") {
    rt_.Focus(s["focus"].get<bool>());
  } else if (a == "monkey") {
    const Json& m = s["monkey"];
    if (!m.is_object()) throw Malformed(R"(monkey needs {"seed": N, "steps": N})");
    Monkey monkey(
        rt_, clock_, [this] { Frame(); }, static_cast<uint64_t>(Frames(m, "seed", 1)));
    for (int i = 0, n = Frames(m, "steps", 0); i < n; ++i) monkey.Step();
  } else if (a == "quit") {
    rt_.Quit();
  } else if (a == "advance_clock") {
    // About 30,000 years either way: far past 2038, and every stamp still fits 64 bits.
    clock_.Advance(Seconds(s["advance_clock"], "advance_clock", -1e12, 1e12));
  } else if (a == "screenshot") {
    std::string file = Resolve(base, s["screenshot"]);
    if (!shoot_ || !shoot_(file, error)) throw BadStep("screenshot " + file + ": " + error);
  } else if (a == "dump") {
    std::string file = Resolve(base, s["dump"]);
    std::ofstream out(file);
    SoftRenderer* r = renderer_ ? renderer_() : nullptr;
    out << JsonCodec::Dump(StateDump::All(rt_, r ? &r->layout() : nullptr), 2) << '\n';
    if (!out) throw BadStep("cannot write " + file);
  } else if (a == "check_layout") {
    return CheckLayout(s["check_layout"].get<std::string>(), error);
  } else if (a == "expect") {
    auto& e = s["expect"];
    if (e.contains("scene") && e["scene"] != rt_.sceneName())
      return error = "expected scene " + e["scene"].get<std::string>() + ", scene is " + rt_.sceneName(), false;
  } else if (a == "expect_log") {
    std::string t = s["expect_log"];
    if (!Log::Contains(t)) return error = "no log line contains " + t, false;
  } else if (a == "expect_no_log") {
    std::string t = s["expect_no_log"];
    if (Log::Contains(t)) return error = "a log line contains " + t, false;
  } else {
    throw BadStep("unknown step " + a);
  }
  return true;
}

bool ScriptRunner::CheckLayout(const std::string& page, std::string& error) {
  SoftRenderer* r = renderer_ ? renderer_() : nullptr;
  if (!r) throw BadStep("no renderer to check the layout with");
  // Every frame while a panel pops in, then the panel at rest.
  std::vector<std::string> faults;
  for (int frame = 0; frame < kPopFrames && LayoutCheck::Popping(rt_) && faults.empty(); ++frame) {
    faults = LayoutCheck::Faults(rt_, *r, false);
    for (auto& f : faults) f = "popping frame " + std::to_string(frame) + ": " + f;
    if (faults.empty()) Frame();
  }
  if (faults.empty()) faults = LayoutCheck::Faults(rt_, *r, !LayoutCheck::Popping(rt_));
  if (faults.empty()) return true;
  for (const auto& f : faults) Log::Warning("layout " + page + ": " + f);
  error = page + ": " + std::to_string(faults.size()) + " layout faults, the first: " + faults.front();
  return false;
}

int ScriptRunner::Run(const Json& steps, const std::string& base, std::string& error) {
  for (size_t i = 0; i < steps.size(); ++i) {
    std::string why;
    bool ok = false;
    const std::string step = "step " + std::to_string(i + 1) + " " + JsonCodec::Dump(steps[i]);
    try {
      ok = RunStep(steps[i], base, why);
    } catch (const Json::exception& e) {
      error = step + " is malformed: " + e.what();
      return 2;
    } catch (const Malformed& e) {
      error = step + " is malformed: " + e.what();
      return 2;
    } catch (const BadStep& e) {
      error = step + " cannot run: " + e.what();
      return 2;
    }
    // An optional step that does not hold is passed over: what it needed was not there.
    if (!ok && !steps[i].value("optional", false)) {
      error = step + " failed: " + why;
      return 1;
    }
  }
  return 0;
}
