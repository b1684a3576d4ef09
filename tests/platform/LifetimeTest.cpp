// Object lifetimes: building whole before waking, marked destruction swept at the end of the frame,
// moves during a walk, and lookups that stop at the first live hit.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "platform/Prefab.h"
#include "tests/support/TestWorld.h"

namespace {
// Shared by all Trackers, in the order their hooks run. It outlives a single test, so SetUp
// empties it.
std::vector<std::string> g_log;

// Logs its hooks under a tag; OnDestroy runs an optional action.
struct Tracker : Component {
  COMPONENT(Tracker)
  std::string tag;
  // Runs after the hook is logged, which lets a case give further Destroy orders while the sweep
  // is already under way.
  std::function<void()> onDestroy;
  explicit Tracker(std::string t = "t") : tag(std::move(t)) {}
  void Awake() override { g_log.push_back(tag + ":Awake"); }
  void OnEnable() override { g_log.push_back(tag + ":OnEnable"); }
  void Start() override { g_log.push_back(tag + ":Start"); }
  void Update() override { g_log.push_back(tag + ":Update"); }
  void OnDestroy() override {
    g_log.push_back(tag + ":OnDestroy");
    if (onDestroy) onDestroy();
  }
};

// Looks its partner up on waking.
struct Seeker : Component {
  COMPONENT(Seeker)
  Tracker* partner = nullptr;
  // The search is made once, so partner stays null if no Tracker exists yet at that moment. That
  // makes it a probe for waking too early.
  void Awake() override { partner = Runtime::Current()->Find<Tracker>(); }
};

int Count(const std::string& entry) { return static_cast<int>(std::count(g_log.begin(), g_log.end(), entry)); }

// Obj gives null for a name that is missing or already marked destroyed. T dereferences that
// result unchecked, so call it only for an object that is still live.
struct LifetimeTest : ::testing::Test {
  TestWorld w{TestWorld::Fixtures()};
  void SetUp() override { g_log.clear(); }
  GameObject* Obj(const std::string& name) { return w.rt->FindObject(name); }
  Tracker* T(const std::string& name) { return Obj(name)->GetComponent<Tracker>(); }
};
}  // namespace

TEST_F(LifetimeTest, SceneIsBuiltWholeThenWokenInHierarchyOrder) {
  w.rt->RegisterScene("S", 0, [](Runtime& rt) {
    GameObject* top = rt.CreateObject("Top");
    // Were components woken as they are added, this search would run before any Tracker exists and
    // partner would be null.
    top->AddComponent<Seeker>();  // its partner is built after it, further down
    top->AddComponent<Tracker>("top");
    GameObject* sleeper = top->AddChild("Sleeper");
    sleeper->AddComponent<Tracker>("sleeper");
    // Switched off before the build ends, so none of its hooks may appear in the log expected
    // below.
    sleeper->SetActive(false);
    top->AddChild("Child")->AddComponent<Tracker>("child");
    EXPECT_TRUE(g_log.empty());  // nothing wakes while the scene is being built
  });
  w.rt->LoadScene("S");
  w.Frame();  // built at the end of this frame
  w.Frame();
  EXPECT_EQ(Obj("Top")->GetComponent<Seeker>()->partner, T("Top"));
  // Awake and OnEnable run as a pair for each object, parent before child. Every Start comes
  // before the first Update, so an Update can rely on the other objects having started.
  EXPECT_EQ(g_log, (std::vector<std::string>{"top:Awake", "top:OnEnable", "child:Awake", "child:OnEnable", "top:Start",
                                             "child:Start", "top:Update", "child:Update"}));
  // Added to a running object, a component wakes at once and starts before its first update.
  g_log.clear();
  Obj("Child")->AddComponent<Tracker>("late");
  EXPECT_EQ(g_log, (std::vector<std::string>{"late:Awake", "late:OnEnable"}));
  w.Frame();
  EXPECT_EQ(Count("late:Start"), 1);
  EXPECT_LT(std::find(g_log.begin(), g_log.end(), "late:Start"), std::find(g_log.begin(), g_log.end(), "late:Update"));
}

TEST_F(LifetimeTest, TemplateCopyIsBuiltWholeBeforeItWakes) {
  Prefab::Register("Seeker",
                   [](GameObject& o, const Json&, const JsonRead&) -> Component* { return o.AddComponent<Seeker>(); });
  Prefab::Register("Tracker", [](GameObject& o, const Json&, const JsonRead&) -> Component* {
    return o.AddComponent<Tracker>("tmpl");
  });
  // The Seeker sits on the outer object and its partner in a child, so the lookup succeeds only if
  // the children are built before the parent wakes.
  Json t = Json::parse(R"({"name": "Copy", "components": [{"type": "Seeker"}],
                           "children": [{"name": "Inner", "components": [{"type": "Tracker"}]}]})");
  GameObject* copy = Prefab::Instantiate(t, nullptr);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetComponent<Seeker>()->partner, copy->FindChild("Inner")->GetComponent<Tracker>());
  EXPECT_EQ(Count("tmpl:Awake"), 1);
}

TEST_F(LifetimeTest, DestroyOrdersAreSweptOnceAtTheEndOfTheFrame) {
  // Scene "Tree": A { A1 { A1a } }, B; persistent P; scene "Other": C.
  w.rt->RegisterScene("Tree", 0, [](Runtime& rt) {
    GameObject* a = rt.CreateObject("A");
    a->AddComponent<Tracker>("A");
    GameObject* a1 = a->AddChild("A1");
    a1->AddComponent<Tracker>("A1");
    a1->AddChild("A1a")->AddComponent<Tracker>("A1a");
    rt.CreateObject("B")->AddComponent<Tracker>("B");
  });
  w.rt->RegisterScene("Other", 1, [](Runtime& rt) { rt.CreateObject("C")->AddComponent<Tracker>("C"); });
  // Each act runs on a freshly built Tree, followed by one frame. survivors names what must still
  // be found then; the rest must be gone.
  struct Case {
    const char* name;
    std::function<void(LifetimeTest&)> act;
    std::vector<std::string> survivors;
  };
  const std::vector<Case> cases = {
      {"parent then child",
       [](LifetimeTest& t) {
         GameObject* a1 = t.Obj("A1");
         t.Obj("A")->Destroy();
         EXPECT_EQ(t.Obj("A1"), nullptr);  // out of reach by name at once, the pointer still good
         a1->Destroy();
       },
       {"B", "P"}},
      {"child then parent",
       [](LifetimeTest& t) {
         GameObject* a1 = t.Obj("A1");
         a1->Destroy();
         t.Obj("A")->Destroy();
         // A1 is now ordered destroyed twice directly and once through its parent, yet its
         // OnDestroy may be logged only once.
         a1->Destroy();
       },
       {"B", "P"}},
      {"destroy in OnDestroy",
       [](LifetimeTest& t) {
         GameObject* b = t.Obj("B");
         GameObject* a1a = t.Obj("A1a");
         // These orders arrive in the middle of the sweep. B lies outside the subtree being
         // removed and must still go in this same frame; A1a lies inside it and must not be
         // destroyed a second time.
         t.T("A1")->onDestroy = [b, a1a] {
           b->Destroy();
           a1a->Destroy();  // inside the subtree being removed
         };
         t.Obj("A1")->Destroy();
       },
       {"A", "P"}},
      {"destroy in OnDestroy during a scene change",
       [](LifetimeTest& t) {
         GameObject* p = t.Obj("P");
         GameObject* a1 = t.Obj("A1");
         // P is persistent and would outlive the scene change, so only this order can remove it.
         // A1 is a child of the object whose hook is running and is leaving with the old scene
         // anyway.
         t.T("A")->onDestroy = [p, a1] {
           p->Destroy();
           a1->Destroy();
         };
         t.Obj("B")->Destroy();
         t.w.rt->LoadScene("Other");
       },
       {"C"}},
      {"destroy during a walk",
       [](LifetimeTest& t) {
         t.w.rt->ForEachLive([&](Component* c) {
           if (auto* tr = dynamic_cast<Tracker*>(c); tr && tr->tag == "A1") {
             // Marks the parent of the very object being visited, so the walk must go on while the
             // branch it stands in is condemned.
             tr->gameObject()->parent()->Destroy();
             t.Obj("B")->Destroy();
           }
         });
       },
       {"P"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.rt->LoadScene("Tree");
    w.Frame();
    // P carries over from one case to the next because it is persistent. It is made again only
    // after a case that destroyed it.
    if (!Obj("P")) {
      GameObject* p = w.rt->CreateObject("P");
      p->AddComponent<Tracker>("P");
      w.rt->MakePersistent(p);
    }
    // Cleared after the load, since replacing the previous case's scene logs OnDestroy entries
    // that would spoil the counts.
    g_log.clear();
    c.act(*this);
    w.Frame();
    for (std::string name : {"A", "A1", "A1a", "B", "P", "C"}) {
      bool survives = std::find(c.survivors.begin(), c.survivors.end(), name) != c.survivors.end();
      EXPECT_EQ(Obj(name) != nullptr, survives) << name;
      // C is built only by the scene change. In the other cases it is absent without having been
      // destroyed, so the expected count of 1 would not hold for it.
      if (name != "C") {
        EXPECT_EQ(Count(name + ":OnDestroy"), survives ? 0 : 1) << name;
      }
    }
    w.Frame();  // nothing is left to sweep twice
  }
}

TEST_F(LifetimeTest, MarkedObjectsVanishFromLookupsAtOnce) {
  GameObject* first = w.rt->CreateObject("First");
  first->AddComponent<Tracker>("first");
  GameObject* second = w.rt->CreateObject("Second");
  second->AddComponent<Tracker>("second");
  EXPECT_EQ(w.rt->Find<Tracker>()->tag, "first");
  // Destroy only marks the object. It still stands ahead of Second until the sweep, so the lookup
  // has to step over it.
  first->Destroy();
  EXPECT_EQ(w.rt->Find<Tracker>()->tag, "second");  // before the sweep
  EXPECT_EQ(w.rt->FindObject("First"), nullptr);
  EXPECT_EQ(Count("first:OnDestroy"), 0);
  w.Frame();
  EXPECT_EQ(Count("first:OnDestroy"), 1);
}

TEST_F(LifetimeTest, SetParentToNullMovesToTheSceneRoot) {
  GameObject* holder = w.rt->CreateObject("Holder");
  holder->localPosition = {5, 0, 0};
  GameObject* item = holder->AddChild("Item");
  item->localPosition = {1, 2, 0};
  holder->SetActive(false);
  item->AddComponent<Tracker>("item");
  item->SetParent(nullptr);
  EXPECT_EQ(item->parent(), w.rt->sceneRoot());
  // The local position is carried over unchanged, not converted to keep the item in place: with
  // the holder at x = 5 that would have given {6, 2, 0}.
  EXPECT_EQ(item->localPosition, (Vector3{1, 2, 0}));
  EXPECT_EQ(Count("item:Awake"), 1);  // out from under an inactive parent it wakes
}

TEST_F(LifetimeTest, ReordersDuringAWalkWaitForItsEnd) {
  GameObject* list = w.rt->CreateObject("List");
  GameObject* other = w.rt->CreateObject("Other");
  for (const char* n : {"a", "b", "c"}) list->AddChild(n)->AddComponent<Tracker>(n);
  std::map<std::string, int> visits;
  w.rt->ForEachLive([&](Component* c) {
    auto* t = dynamic_cast<Tracker*>(c);
    if (!t) return;
    ++visits[t->tag];
    // Applied at once, this would shift b into a's place, where a walk by index could skip it, and
    // bring a round again at the end.
    if (t->tag == "a") t->gameObject()->SetAsLastSibling();
    // Other comes after List, so a move made at once could have b visited again there.
    if (t->tag == "b") t->gameObject()->SetParent(other);
  });
  EXPECT_EQ(visits, (std::map<std::string, int>{{"a", 1}, {"b", 1}, {"c", 1}}));  // each once, none skipped
  // Both moves have now taken effect: a, b, c became b, c, a, and then b left for Other.
  ASSERT_EQ(list->children().size(), 2u);
  EXPECT_EQ(list->children()[0]->name(), "c");
  EXPECT_EQ(list->children()[1]->name(), "a");
  EXPECT_EQ(w.rt->FindObject("b")->parent(), other);
}

namespace {
// Update runs inside a frame, so this Step is a nested one.
struct Restepper : Component {
  COMPONENT(Restepper)
  void Update() override { Runtime::Current()->Step(0.1f); }
};
}  // namespace

TEST_F(LifetimeTest, ProgrammingErrorsStopDebugBuildsAndAreRefusedInRelease) {
  GameObject* parent = w.rt->CreateObject("Parent");
  GameObject* child = parent->AddChild("Child");
  struct Case {
    const char* name;
    std::function<void()> call;
    const char* message;
  };
  // The message is matched against what the dying process prints, so these texts must stay in step
  // with the runtime's own.
  for (const Case& c : {
           Case{"parent under its own child", [&] { parent->SetParent(child); }, "under itself"},
           Case{"destroying a tree's root", [&] { w.rt->sceneRoot()->Destroy(); }, "Destroy on a tree's root"},
           Case{"a frame inside a frame",
                [&] {
                  child->AddComponent<Restepper>();
                  w.Frame();
                },
                "Step called from inside a frame"},
       }) {
    SCOPED_TRACE(c.name);
    // In a debug build the call runs in a child process that must die, leaving this one's tree
    // untouched. In a release build it runs right here and has to return, which is what gives the
    // checks after the loop their meaning.
    EXPECT_DEBUG_DEATH(c.call(), c.message);
  }
  // Where the calls return (release builds) the tree is as it was.
  EXPECT_EQ(child->parent(), parent);
  EXPECT_EQ(parent->parent(), w.rt->sceneRoot());
  EXPECT_FALSE(w.rt->sceneRoot()->destroyed());
}

// A builder may send the game on to another scene in the same frame; scenes that keep sending it on
// are a programming error, not a frame that never ends.
TEST_F(LifetimeTest, SceneLoadsChainedFromBuildersAreBounded) {
  int builds = 0;
  // Asks for the next scene while its own is still being built. One frame must carry the game
  // through to Target, building and waking it once.
  w.rt->RegisterScene("Redirect", 10, [](Runtime& r) { r.LoadScene("Target"); });
  w.rt->RegisterScene("Target", 11, [&](Runtime& r) {
    ++builds;
    r.CreateObject("T")->AddComponent<Tracker>("T");
  });
  // These two send the game back and forth without end, so only a limit on loads within a frame
  // can stop them.
  w.rt->RegisterScene("Ping", 12, [](Runtime& r) { r.LoadScene("Pong"); });
  w.rt->RegisterScene("Pong", 13, [](Runtime& r) { r.LoadScene("Ping"); });
  w.rt->LoadScene("Redirect");
  w.Frame();
  EXPECT_EQ(w.rt->sceneName(), "Target");
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(Count("T:Awake"), 1);
  // In a release build the block runs in this process, so Frame has to return there too or the
  // test would hang.
  EXPECT_DEBUG_DEATH(
      {
        w.rt->LoadScene("Ping");
        w.Frame();
      },
      "scene loads in one frame");
}
