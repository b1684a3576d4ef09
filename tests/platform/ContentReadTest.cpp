// Broken templates and animation sets: each wrong value logs one line naming the file, the key and
// what was expected; the game goes on without the broken part.
#include <gtest/gtest.h>

#include <functional>

#include "platform/Animator.h"
#include "platform/BoxCollider2D.h"
#include "platform/Json.h"
#include "platform/JsonRead.h"
#include "platform/Prefab.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

namespace {
// The log lines that mention text.
std::vector<std::string> LinesWith(const std::string& text) {
  // Matching is by plain substring and keeps the order of Log::Lines(), which lets a caller look
  // at the first match alone.
  std::vector<std::string> out;
  for (auto& l : Log::Lines())
    if (l.find(text) != std::string::npos) out.push_back(l);
  return out;
}

// A game component whose builder reads with throwing calls.
const bool kThrowerRegistered =
    Prefab::Register("Thrower", [](GameObject& o, const Json& j, const JsonRead&) -> Component* {
      // The box goes onto the object before the read that can fail. When "width" is missing, at()
      // throws with the box already attached, and the Thrower case expects no component to remain,
      // so whoever catches the throw must also take the box off again.
      auto* box = o.AddComponent<BoxCollider2D>();
      box->size.x = j.at("width").get<float>();
      return box;
    });
}  // namespace

TEST(ContentRead, BrokenTemplatesLogOneLineAndLeaveThePartOut) {
  // Registration runs while the file's constants are initialised, before any test. Without it the
  // Thrower case would meet an unregistered type instead of a builder that throws.
  ASSERT_TRUE(kThrowerRegistered);
  struct Case {
    const char* text;
    const char* logged;                      // in the first line naming the file
    size_t lines;                            // lines naming the file: one per broken value
    std::function<void(GameObject*)> check;  // null: the whole template is refused
  };
  const std::vector<Case> cases = {
      {R"({"name": "A", "components": [{"type": "Text", "fontSize": "big"}, {"type": "BoxCollider2D"}]})",
       "components[0].fontSize: expected a whole number", 1,
       [](GameObject* o) {
         // The bad fontSize costs the whole Text, not just that key, while the component listed
         // after it is still built.
         EXPECT_EQ(o->GetComponent<Text>(), nullptr);
         EXPECT_NE(o->GetComponent<BoxCollider2D>(), nullptr);
       }},
      {R"({"name": "A", "components": [{"type": "SpriteRenderer", "color": [1, "red", 0]}]})",
       "components[0].color: expected [r, g, b] or [r, g, b, a] numbers", 1,
       [](GameObject* o) { EXPECT_EQ(o->GetComponent<SpriteRenderer>(), nullptr); }},
      {R"({"name": "A", "position": "left", "scale": [2, 2], "components": [{"type": "BoxCollider2D"}]})",
       "position: expected [x, y] or [x, y, z] numbers", 1,
       [](GameObject* o) {
         // A bad position falls back to the origin and does not stop the keys after it: the scale
         // is still read, and its two numbers leave z at 1.
         EXPECT_EQ(o->localPosition, (Vector3{0, 0, 0}));
         EXPECT_EQ(o->localScale, (Vector3{2, 2, 1}));
         EXPECT_NE(o->GetComponent<BoxCollider2D>(), nullptr);
       }},
      {R"({"name": "A", "components": {"type": "Text"}})", "components: expected an array", 1,
       [](GameObject* o) { EXPECT_TRUE(o->components().empty()); }},
      {R"({"name": "A", "components": [5, {"type": 7}, {"type": "BoxCollider2D", "size": [1, 2]}]})",
       "components[0]: expected an object", 2,
       [](GameObject* o) {
         // Entry 0 is not an object and entry 1 has a number for its type, which makes the two
         // lines; entry 2 is still built with its size.
         EXPECT_EQ(o->GetComponent<BoxCollider2D>()->size, (Vector2{1, 2}));
       }},
      {R"({"name": 3, "children": ["x", {"name": "Kid", "active": "yes"}]})", "Prefabs/Broken: name: expected a string",
       3,
       [](GameObject* o) {
         // Three faults, three lines: the numeric name falls back to "Object", the child "x" is
         // left out, and Kid stays active because "yes" is not a boolean.
         EXPECT_EQ(o->name(), "Object");
         ASSERT_EQ(o->children().size(), 1u);
         EXPECT_TRUE(o->children()[0]->activeSelf());
       }},
      {R"({"name": "A", "components": [{"type": "Thrower"}]})", "components[0].Thrower:", 1,
       [](GameObject* o) { EXPECT_TRUE(o->components().empty()); }},  // not left half set up
      // The game's own components read their keys as the built-ins do.
      {R"({"name": "A", "components": [{"type": "EventClass", "SelectName": 5}, {"type": "BoxCollider2D"}]})",
       "components[0].SelectName: expected a string", 1, [](GameObject* o) { EXPECT_EQ(o->components().size(), 1u); }},
      {R"({"name": "A", "components": [{"type": "EventClass", "Color_Arr": [[1, 0, 0], [1, "red", 0]]}]})",
       "components[0].Color_Arr: expected an array of [r, g, b] or [r, g, b, a] numbers", 1,
       [](GameObject* o) { EXPECT_TRUE(o->components().empty()); }},
      {R"({"name": "A", "components": [{"type": "GuestClass", "RangeX": "wide"}]})",
       "components[0].RangeX: expected [x, y] numbers", 1, [](GameObject* o) { EXPECT_TRUE(o->components().empty()); }},
      {R"([1, 2])", "the whole file: expected an object", 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Every case instantiates under the same name, so the exact line counts below hold only if
    // lines from earlier cases are gone by the time this world is running.
    TestWorld w{TestWorld::Fixtures()};
    // The texts are all valid JSON, so parse succeeds and the faults lie in the values. The last
    // argument is the name that the log lines carry and that LinesWith searches for.
    GameObject* o = Prefab::Instantiate(Json::parse(c.text), nullptr, "Prefabs/Broken");
    auto lines = LinesWith("Prefabs/Broken");
    // This has to stop the case on a mismatch, since lines[0] is read next.
    ASSERT_EQ(lines.size(), c.lines);
    EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
    if (c.check) {
      ASSERT_NE(o, nullptr);
      c.check(o);
    } else {
      EXPECT_EQ(o, nullptr);
    }
  }
}

TEST(ContentRead, BrokenAnimationSetsLogAndKeepWhatIsSound) {
  struct Case {
    const char* file;                 // the set loaded, under Anim/
    const char* logged;               // in a line naming the set
    std::vector<std::string> states;  // what the loaded set keeps; empty: refused
    size_t transitions;
  };
  TempDir dir;
  dir.Write("Anim/Good.json", R"({"states": [{"name": "Walk"}, {"name": "Idle"}]})");
  dir.Write("Anim/BadStates.json", R"({"states": {"name": "Walk"}})");
  dir.Write("Anim/BadFps.json", R"({"states": [{"name": "Walk", "fps": "fast"}, {"name": "Idle"}]})");
  dir.Write("Anim/BadFrames.json", R"({"states": [{"name": "Walk", "frames": [1, 2]}, {"name": "Idle"}]})");
  // The trigger transition is sound and is kept; the one whose value is "yes" is dropped, so one
  // transition remains.
  dir.Write("Anim/BadTransition.json", R"({"states": [{"name": "Walk"}],
    "transitions": [{"to": "Walk", "trigger": "Go"}, {"to": "Walk", "bool": "On", "value": "yes"}]})");
  dir.Write("Anim/BadOverride.json", R"({"overrides": 5, "states": [{"name": "Walk"}]})");
  // Ping and Pong name each other, so following overrides from either one never ends.
  dir.Write("Anim/Ping.json", R"({"overrides": "Anim/Pong", "states": [{"name": "Walk"}]})");
  dir.Write("Anim/Pong.json", R"({"overrides": "Anim/Ping", "states": [{"name": "Idle"}]})");
  dir.Write("Anim/Self.json", R"({"overrides": "Anim/Self"})");
  // OnPing is not part of the loop but leads into it, and is refused too. The logged chain starts
  // at the set being loaded and stops at the first repeated name: OnPing, Ping, Pong, Ping.
  dir.Write("Anim/OnPing.json", R"({"overrides": "Anim/Ping"})");
  const std::vector<Case> cases = {
      {"BadStates", "Anim/BadStates: states: expected an array", {}, 0},
      {"BadFps", "Anim/BadFps: states[0].fps: expected a number", {"Idle"}, 0},
      {"BadFrames", "Anim/BadFrames: states[0].frames: expected an array of picture paths", {"Idle"}, 0},
      {"BadTransition", "Anim/BadTransition: transitions[1].value: expected true or false", {"Walk"}, 1},
      {"BadOverride", "Anim/BadOverride: overrides: expected a string", {"Walk"}, 0},
      {"Ping", "override each other, refused: Anim/Ping -> Anim/Pong -> Anim/Ping", {}, 0},
      {"Self", "override each other, refused: Anim/Self -> Anim/Self", {}, 0},
      {"OnPing", "override each other, refused: Anim/OnPing -> Anim/Ping -> Anim/Pong -> Anim/Ping", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TestWorld w{dir.str()};
    auto set = AnimationSet::Load(std::string("Anim/") + c.file);
    // The search is for the whole expected message, not just the set's name, so other lines about
    // the same set would not change the count.
    auto lines = LinesWith(c.logged);
    EXPECT_EQ(lines.size(), 1u);
    // Empty states alone do not mean a null set: BadStates loads as a set with no states, while
    // the override loops give null. The word "refused" in the expected message tells them apart.
    bool refused = c.states.empty() && std::string(c.logged).find("refused") != std::string::npos;
    if (refused) {
      EXPECT_EQ(set, nullptr);
      continue;
    }
    ASSERT_NE(set, nullptr);
    std::vector<std::string> names;
    for (auto& s : set->states) names.push_back(s.name);
    EXPECT_EQ(names, c.states);
    EXPECT_EQ(set->transitions.size(), c.transitions);
  }
}
