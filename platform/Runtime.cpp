#include "platform/Runtime.h"

#include <algorithm>
#include <set>

#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/InputField.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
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

void Runtime::Visit(GameObject* o, const std::function<void(GameObject*)>& fn) const {
  if (!o->activeSelf() || o->destroyed()) return;
  fn(o);
  for (size_t i = 0; i < o->children().size(); ++i) Visit(o->children()[i].get(), fn);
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

void Runtime::ForEachLive(const std::function<void(Component*)>& fn) const {
  auto each = [&](GameObject* o) {
    for (auto& c : o->components())
      if (c->isActiveAndEnabled()) fn(c.get());
  };
  Visit(persistentRoot_.get(), each);
  Visit(sceneRoot_.get(), each);
}

void Runtime::ForEachOnActive(const std::function<void(Component*)>& fn) const {
  auto each = [&](GameObject* o) {
    for (auto& c : o->components())
      if (!c->destroyed_ && c->awoken_) fn(c.get());
  };
  Visit(persistentRoot_.get(), each);
  Visit(sceneRoot_.get(), each);
}

void Runtime::Wait(Component* owner, float seconds, std::function<void()> fn) {
  waits_.push_back({owner, time.time + seconds, std::move(fn)});
}

void Runtime::Defer(std::function<void()> fn) { deferred_.push_back(std::move(fn)); }

void Runtime::ForgetObjects(const std::vector<GameObject*>& objects) {
  std::set<const Component*> dead;
  std::set<const GameObject*> deadObjects(objects.begin(), objects.end());
  for (GameObject* o : objects)
    for (auto& c : o->components()) dead.insert(c.get());
  std::erase_if(waits_, [&](auto& w) { return w.owner && dead.count(w.owner); });
  if (pressed_ && dead.count(pressed_)) pressed_ = nullptr;
  if (focusedField && dead.count(focusedField)) focusedField = nullptr;
  (void)deadObjects;
}

void Runtime::RunUpdates(void (Component::*hook)()) {
  std::vector<Component*> live;
  ForEachLive([&](Component* c) { live.push_back(c); });
  for (Component* c : live) {
    if (!c->isActiveAndEnabled()) continue;
    if (!c->started_) {
      c->started_ = true;
      c->Start();
      if (!c->isActiveAndEnabled()) continue;
    }
    (c->*hook)();
  }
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
    if (w.owner && !w.owner->isActiveAndEnabled() && w.owner->destroyed_) continue;
    w.fn();
  }
}

void Runtime::Step(float dt) {
  time.deltaTime = dt;
  time.time += dt;
  time.frameCount++;
  fixedAccumulator_ += dt;
  // At most a few fixed steps per frame, so a long stall does not spiral.
  int steps = 0;
  while (fixedAccumulator_ + 1e-9 >= time.fixedDeltaTime && steps < 8) {
    fixedAccumulator_ -= time.fixedDeltaTime;
    time.inFixedUpdate = true;
    RunUpdates(&Component::FixedUpdate);
    time.inFixedUpdate = false;
    ++steps;
  }
  if (steps == 8) fixedAccumulator_ = 0;
  RunUpdates(&Component::Update);
  RunWaits();
  RunUpdates(&Component::LateUpdate);
  while (!deferred_.empty()) {
    auto work = std::move(deferred_);
    deferred_.clear();
    for (auto& f : work) f();
  }
  if (!pendingScene_.empty()) ApplySceneLoad();
}

void Runtime::ApplySceneLoad() {
  std::string name = std::move(pendingScene_);
  pendingScene_.clear();
  auto entry = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.name == name; });
  // The old scene dies: disable, destroy, delete.
  auto old = std::move(sceneRoot_);
  sceneRoot_ = std::make_unique<GameObject>("[scene]");
  old->SetActive(false);
  std::vector<GameObject*> all;
  std::vector<GameObject*> stack{old.get()};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    all.push_back(o);
    for (auto& c : o->children()) stack.push_back(c.get());
  }
  for (GameObject* o : all)
    for (auto& c : o->components())
      if (!c->destroyed_) {
        c->destroyed_ = true;
        if (c->awoken_) c->OnDestroy();
      }
  ForgetObjects(all);
  old.reset();
  sceneName_ = entry->name;
  sceneIndex_ = entry->index;
  Log::Info("scene " + sceneName_);
  entry->builder(*this);
  // Deferred work the builder asked for (destroys) before the notification.
  while (!deferred_.empty()) {
    auto work = std::move(deferred_);
    deferred_.clear();
    for (auto& f : work) f();
  }
  std::vector<Component*> live;
  ForEachLive([&](Component* c) { live.push_back(c); });
  for (Component* c : live)
    if (c->isActiveAndEnabled()) c->OnSceneLoaded(sceneName_);
  if (!pendingScene_.empty()) ApplySceneLoad();
}

Camera* Runtime::mainCamera() const {
  Camera* cam = nullptr;
  ForEachLive([&](Component* c) {
    if (!cam) cam = dynamic_cast<Camera*>(c);
  });
  return cam;
}

UIElement* Runtime::HitUI(Vector2 p) const {
  // Canvases in sorting order; within one, later in the hierarchy is on top.
  std::vector<std::pair<int, GameObject*>> canvases;
  ForEachLive([&](Component* c) {
    if (auto* cv = dynamic_cast<Canvas*>(c)) canvases.push_back({cv->sortingOrder, cv->gameObject()});
  });
  std::stable_sort(canvases.begin(), canvases.end(), [](auto& a, auto& b) { return a.first < b.first; });
  UIElement* top = nullptr;
  for (auto& [order, root] : canvases) {
    Visit(root, [&](GameObject* o) {
      for (auto& c : o->components()) {
        auto* e = dynamic_cast<UIElement*>(c.get());
        if (!e || !e->isActiveAndEnabled() || !e->raycastTarget) continue;
        RectTransform* r = e->rect();
        if (r && r->WorldRect().Contains(p)) top = e;
      }
    });
  }
  if (!top) return nullptr;
  for (GameObject* o = top->gameObject(); o; o = o->parent())
    for (auto& c : o->components()) {
      auto* e = dynamic_cast<UIElement*>(c.get());
      if (e && e->isActiveAndEnabled() && e->HandlesClick()) return e;
    }
  return top;  // blocks the press without handling it
}

void Runtime::PointerDown(Vector2 p) {
  input.pointer = p;
  pressed_ = nullptr;
  if (UIElement* e = HitUI(p)) {
    if (focusedField && focusedField != e) focusedField = nullptr;
    pressed_ = e;
    e->OnPress();
    return;
  }
  focusedField = nullptr;
  Camera* cam = mainCamera();
  if (!cam) return;
  Vector3 w = cam->ScreenToWorldPoint(p);
  // The collider drawn on top wins: higher sorting order, then nearer (smaller z).
  BoxCollider2D* best = nullptr;
  int bestOrder = 0;
  float bestZ = 0;
  ForEachLive([&](Component* c) {
    auto* box = dynamic_cast<BoxCollider2D*>(c);
    if (!box || !box->Contains({w.x, w.y})) return;
    auto* sr = box->gameObject()->GetComponent<SpriteRenderer>();
    int order = sr ? sr->sortingOrder : -1000000;
    float z = box->gameObject()->position().z;
    if (!best || order > bestOrder || (order == bestOrder && z < bestZ)) {
      best = box;
      bestOrder = order;
      bestZ = z;
    }
  });
  if (!best) return;
  std::vector<Component*> comps;
  for (auto& c : best->gameObject()->components()) comps.push_back(c.get());
  for (Component* c : comps)
    if (c->isActiveAndEnabled()) c->OnPointerDown(p);
}

void Runtime::PointerUp(Vector2 p) {
  input.pointer = p;
  UIElement* e = pressed_;
  pressed_ = nullptr;
  if (!e || !e->isActiveAndEnabled()) return;
  RectTransform* r = e->rect();
  if (r && r->WorldRect().Contains(p)) e->OnClick();
}

void Runtime::TextInput(const std::string& utf8) {
  if (auto* f = dynamic_cast<InputField*>(focusedField)) f->Insert(utf8);
}

void Runtime::TextEditing(const std::string& utf8) {
  if (auto* f = dynamic_cast<InputField*>(focusedField)) f->SetComposition(utf8);
}

void Runtime::KeyBackspace() {
  if (auto* f = dynamic_cast<InputField*>(focusedField)) f->Backspace();
}

void Runtime::Focus(bool focus) {
  std::vector<Component*> live;
  ForEachLive([&](Component* c) { live.push_back(c); });
  for (Component* c : live)
    if (c->isActiveAndEnabled()) c->OnApplicationFocus(focus);
}

void Runtime::Quit() {
  std::vector<Component*> live;
  ForEachLive([&](Component* c) { live.push_back(c); });
  for (Component* c : live)
    if (c->isActiveAndEnabled()) c->OnApplicationQuit();
  quitRequested = true;
}
