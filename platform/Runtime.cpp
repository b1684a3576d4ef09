#include "platform/Runtime.h"

#include <algorithm>
#include <set>

#include "platform/Camera.h"
#include "platform/Check.h"
#include "platform/Log.h"
#include "platform/UIElement.h"

namespace {
Runtime* g_current = nullptr;
}

Runtime* Runtime::Current() { return g_current; }

Runtime::Runtime(Backends backends) : b_(backends) {
  g_current = this;
  persistentRoot_ = std::make_unique<GameObject>("[persistent]");
  sceneRoot_ = std::make_unique<GameObject>("[scene]");
}

Runtime::~Runtime() {
  // Scene first, then what outlives scenes; hooks may still look the runtime up.
  for (auto& l : lists_) l.clear();
  sceneRoot_.reset();
  persistentRoot_.reset();
  if (g_current == this) g_current = nullptr;
}

void Runtime::RegisterScene(const std::string& name, int buildIndex, SceneBuilder builder) {
  scenes_.push_back({name, buildIndex, std::move(builder)});
}

bool Runtime::HasScene(const std::string& name) const {
  return std::any_of(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.name == name; });
}

// Only notes the name; the change comes at the end of the frame, and a later call before then
// replaces it. An unknown name leaves an earlier request standing.
void Runtime::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    Log::Error("no scene named " + name);
    return;
  }
  pendingScene_ = name;
}

void Runtime::LoadScene(int buildIndex) {
  for (auto& s : scenes_)
    if (s.index == buildIndex) return LoadScene(s.name);
  Log::Error("no scene with build index " + std::to_string(buildIndex));
}

GameObject* Runtime::CreateObject(const std::string& name, GameObject* parent) {
  return (parent ? parent : sceneRoot_.get())->AddChild(name);
}

void Runtime::MakePersistent(GameObject* object) {
  if (object && object->parent() != persistentRoot_.get()) object->SetParent(persistentRoot_.get());
}

void Runtime::VisitTree(GameObject* o, const std::function<void(GameObject*)>& fn) const {
  if (!o->activeSelf() || o->destroyed()) return;
  fn(o);
  // By index, with the size read each time, because fn may add children; those appended are
  // visited in this walk too.
  for (size_t i = 0; i < o->children().size(); ++i) VisitTree(o->children()[i].get(), fn);
}

void Runtime::Visit(GameObject* o, const std::function<void(GameObject*)>& fn) const {
  // The walk reads the child vectors as it goes, so reorders asked for meanwhile wait for its end.
  ++walking_;
  VisitTree(o, fn);
  if (--walking_ == 0 && !reorders_.empty()) ApplyReorders();
}

void Runtime::QueueReorder(GameObject* object, GameObject* newParent, bool toLastSibling) {
  reorders_.push_back({object, newParent, toLastSibling});
}

void Runtime::ApplyReorders() const {
  auto work = std::move(reorders_);
  reorders_.clear();
  for (auto& r : work) {
    if (r.last)
      r.object->SetAsLastSibling();
    else
      r.object->SetParent(r.parent);
  }
}

GameObject* Runtime::FindObject(const std::string& name) const {
  GameObject* found = nullptr;
  auto look = [&](GameObject* o) {
    if (!found && o->name() == name) found = o;
  };
  Visit(persistentRoot_.get(), look);
  if (!found) Visit(sceneRoot_.get(), look);
  return found;
}

// The component vector is being read while fn runs, so fn must not add components to the object
// visited. Callers that run hooks collect the components first.
void Runtime::ForEachLive(const std::function<void(Component*)>& fn) const {
  auto each = [&](GameObject* o) {
    for (auto& c : o->components())
      if (c->isActiveAndEnabled()) fn(c.get());
  };
  Visit(persistentRoot_.get(), each);
  Visit(sceneRoot_.get(), each);
}

void Runtime::Wait(Component* owner, float seconds, std::function<void()> fn) {
  // A wait of 0 seconds asked for in Update runs in the same frame, as RunWaits follows it; from
  // LateUpdate or from another wait it runs in the next.
  waits_.push_back({owner, time.time + seconds, std::move(fn)});
}

void Runtime::Defer(std::function<void()> fn) { deferred_.push_back(std::move(fn)); }

// Has to run while the objects still exist, because it reads their components and Unlist writes to
// them. A wait without an owner is kept.
void Runtime::ForgetObjects(const std::vector<GameObject*>& objects) {
  std::set<const Component*> dead;
  for (GameObject* o : objects)
    for (auto& c : o->components()) dead.insert(c.get());
  std::erase_if(waits_, [&](auto& w) { return w.owner && dead.count(w.owner); });
  if (pressed_ && dead.count(pressed_)) pressed_ = nullptr;
  if (dragTarget_ && dead.count(dragTarget_)) dragTarget_ = nullptr;
  if (focusedField && dead.count(focusedField)) focusedField = nullptr;
  for (const Component* c : dead) Unlist(const_cast<Component*>(c));
}

void Runtime::List(Component* c) {
  // Bit k of the hooks stands for list k, so a value of 5 goes into lists 0 and 2. A slot of 0 or
  // more means already listed, so a second call adds nothing.
  unsigned hooks = c->Hooks();
  for (int k = 0; k < 3; ++k)
    if ((hooks & (1u << k)) && c->slot_[k] < 0) {
      c->slot_[k] = static_cast<int>(lists_[k].size());
      lists_[k].push_back(c);
    }
  if (!c->started_ && c->slot_[kStartList] < 0) {
    c->slot_[kStartList] = static_cast<int>(lists_[kStartList].size());
    lists_[kStartList].push_back(c);
  }
}

void Runtime::Unlist(Component* c) {
  for (int k = 0; k < 4; ++k) {
    int i = c->slot_[k];
    if (i < 0) continue;
    c->slot_[k] = -1;
    if (static_cast<size_t>(i) < lists_[k].size() && lists_[k][i] == c) {
      // Blanked and not erased: a pass may be walking this list by index, and erasing would make
      // it skip a component.
      lists_[k][i] = nullptr;
      holes_[k] = true;
    }
  }
}

// Closes the holes in order and renumbers: [A, null, B] becomes [A, B], and B's slot goes from 2
// to 1. It must wait until no pass is walking the list.
void Runtime::Compact(int k) {
  if (!holes_[k]) return;
  holes_[k] = false;
  auto& l = lists_[k];
  size_t out = 0;
  for (Component* c : l)
    if (c) {
      c->slot_[k] = static_cast<int>(out);
      l[out++] = c;
    }
  l.resize(out);
}

void Runtime::EndBuild(std::initializer_list<GameObject*> roots) {
  // Only the outermost build wakes anything, and only from the roots it was given, so what nested
  // builds made must hang below one of them.
  if (--building_ > 0) return;
  for (GameObject* root : roots)
    if (root && root->activeInHierarchy()) root->DeliverActivation(true);
}

void Runtime::RunStarts() {
  // Components that go live during these Starts start before the next pass.
  auto& l = lists_[kStartList];
  for (size_t i = 0, n = l.size(); i < n; ++i) {
    Component* c = l[i];
    if (!c) continue;
    // The entry is cleared and started_ set before Start runs, so a Start that disables and
    // enables its own component does not queue it for a second one.
    l[i] = nullptr;
    c->slot_[kStartList] = -1;
    holes_[kStartList] = true;
    c->started_ = true;
    c->Start();
  }
  Compact(kStartList);
}

// Starts run ahead of each pass, fixed steps included, so Start comes before a component's first
// hook. One that went live during those Starts may already be in the list, but it is passed over
// until started.
void Runtime::RunUpdates(int k, void (Component::*hook)()) {
  RunStarts();
  // Components that go live during the pass are appended and wait for the next one.
  auto& l = lists_[k];
  for (size_t i = 0, n = l.size(); i < n; ++i)
    if (Component* c = l[i]; c && c->started_) (c->*hook)();
  Compact(k);
}

void Runtime::RunWaits() {
  // Waits that come due run in the order they were asked for; a wait may add waits.
  std::vector<WaitEntry> due;
  std::erase_if(waits_, [&](WaitEntry& w) {
    if (w.due > time.time + 1e-9) return false;
    due.push_back(std::move(w));
    return true;
  });
  for (auto& w : due) {
    // The owner can still be read, as the sweep comes later in the frame. An owner that is only
    // disabled still gets its call.
    if (w.owner && !w.owner->isActiveAndEnabled() && w.owner->destroyed_) continue;
    w.fn();
  }
}

void Runtime::Step(float dt) {
  CHECK_OR_RETURN(!stepping_, "Runtime::Step called from inside a frame",
                  "let the frame finish; use Wait or Defer for work that comes later");
  // A frame inside a frame would compact lists that the outer pass is still walking.
  stepping_ = true;
  StepFrame(dt);
  stepping_ = false;
}

void Runtime::StepFrame(float dt) {
  time.deltaTime = dt;
  time.time += dt;
  time.frameCount++;
  fixedAccumulator_ += dt;
  // At most a few fixed steps per frame, so a long stall does not spiral.
  int steps = 0;
  while (fixedAccumulator_ + 1e-9 >= time.fixedDeltaTime && steps < 8) {
    fixedAccumulator_ -= time.fixedDeltaTime;
    time.inFixedUpdate = true;
    RunUpdates(0, &Component::FixedUpdate);
    time.inFixedUpdate = false;
    ++steps;
  }
  if (steps == 8) fixedAccumulator_ = 0;
  RunUpdates(1, &Component::Update);
  RunWaits();
  RunUpdates(2, &Component::LateUpdate);
  RunDeferred();
  Sweep();
  LoadPendingScenes();
  // After the sweep and the scene change: pictures of destroyed objects and of the old scene go now,
  // while those the new scene shares with the old one were found in the cache and stay.
  if (b_.resources) b_.resources->ReleaseReplaced();
}

void Runtime::RunDeferred() {
  while (!deferred_.empty()) {
    // Moved out first because a function may defer more; that goes into the emptied vector and
    // runs in the next round of this same call.
    auto work = std::move(deferred_);
    deferred_.clear();
    for (auto& f : work) f();
  }
}

void Runtime::CollectMarked(GameObject* o, std::vector<GameObject*>& out) {
  if (o->destroyed_) {
    out.push_back(o);  // its subtree goes with it
    return;
  }
  for (auto& c : o->children_) CollectMarked(c.get(), out);
}

void Runtime::Sweep() {
  // OnDestroy may destroy more; each round removes what the previous one marked.
  for (int round = 0; sweepPending_; ++round) {
    sweepPending_ = false;
    CHECK_OR_RETURN(round < 64, "objects keep destroying others in OnDestroy",
                    "destroy a chain of objects from one place, not each from the last one's OnDestroy");
    std::vector<GameObject*> tops;
    CollectMarked(persistentRoot_.get(), tops);
    CollectMarked(sceneRoot_.get(), tops);
    TearDown(tops);
    for (GameObject* top : tops) top->parent_->Release(top);  // the returned owner deletes it here
  }
}

// The one way objects go, for destroyed objects and for a scene that ends alike: every object under
// the tops is marked first, then each woken component hears OnDestroy (parents before children, in
// hierarchy order), then waits and input that point at them are dropped. The caller deletes them.
void Runtime::TearDown(const std::vector<GameObject*>& tops) {
  std::vector<GameObject*> all;
  for (GameObject* top : tops) {
    size_t from = all.size();
    all.push_back(top);
    for (size_t i = from; i < all.size(); ++i) {
      all[i]->destroyed_ = true;
      for (auto& c : all[i]->children_) all.push_back(c.get());
    }
  }
  for (GameObject* o : all) {
    std::vector<Component*> comps;
    for (auto& c : o->components_) comps.push_back(c.get());
    for (Component* c : comps)
      if (!c->destroyed_) {
        c->destroyed_ = true;
        if (c->awoken_) c->OnDestroy();
      }
  }
  ForgetObjects(all);
}

// A builder or a scene-loaded notification may ask for the next scene: it loads in the same frame,
// a few in a row at most. Scenes that keep asking for each other are a fault to be told, not a
// frame that never ends (or a stack that grows with every load); the load left waits for the next
// frame.
void Runtime::LoadPendingScenes() {
  for (int loads = 0; !pendingScene_.empty(); ++loads) {
    CHECK_OR_RETURN(
        loads < kChainedSceneLoads,
        "scene " + pendingScene_ + " asked for after " + std::to_string(loads) + " scene loads in one frame",
        "scenes that load each other from their builders or OnSceneLoaded never settle; load from an update");
    ApplySceneLoad();
  }
}

void Runtime::ApplySceneLoad() {
  std::string name = std::move(pendingScene_);
  pendingScene_.clear();
  auto entry = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.name == name; });
  // The old scene dies: disable, destroy, delete.
  auto old = std::move(sceneRoot_);
  sceneRoot_ = std::make_unique<GameObject>("[scene]");
  old->SetActive(false);
  TearDown({old.get()});
  old.reset();
  sceneName_ = entry->name;
  sceneIndex_ = entry->index;
  Log::Info("scene " + sceneName_);
  BeginBuild();
  entry->builder(*this);
  EndBuild({persistentRoot_.get(), sceneRoot_.get()});
  // Deferred work and destroys asked for while building and waking, before the notification.
  RunDeferred();
  Sweep();
  std::vector<Component*> live;
  ForEachLive([&](Component* c) { live.push_back(c); });
  for (Component* c : live)
    if (c->isActiveAndEnabled()) c->OnSceneLoaded(sceneName_);
}

Camera* Runtime::mainCamera() const {
  Camera* cam = nullptr;
  ForEachLive([&](Component* c) {
    if (!cam) cam = dynamic_cast<Camera*>(c);
  });
  return cam;
}
