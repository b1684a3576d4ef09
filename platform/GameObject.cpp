/*
 * Keeps the object tree: ownership of children, waking and quieting of components, and world
 * transforms composed up the parent chain. SetActive, SetParent and Destroy send a change of
 * effective activity through DeliverActivation, which runs the hooks down the subtree. Moves and
 * reorders asked for during a runtime walk are queued instead, so the child lists being walked
 * stay put. Destroy only marks the object and notifies the runtime.
 */
#include "platform/GameObject.h"

#include <algorithm>
#include <cmath>

#include "platform/Check.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

// Popping one by one fixes the order, which a vector's own destructor does not promise, and this
// object's components outlast its children.
GameObject::~GameObject() {
  // Children go first, in reverse order, then our own components.
  while (!children_.empty()) children_.pop_back();
  while (!components_.empty()) components_.pop_back();
}

// A destroyed ancestor counts as inactive, so marking one object switches off its whole subtree.
bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_ || o->destroyed_) return false;
  return true;
}

Runtime* GameObject::runtime() const { return Runtime::Current(); }

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  // Under an inactive parent both readings are false, so the flag changes without any hook
  // running.
  bool was = activeInHierarchy();
  active_ = active;
  bool now = activeInHierarchy();
  if (was != now) DeliverActivation(now);
}

void GameObject::DeliverActivation(bool becameActive) {
  // While a scene or template is being built nothing wakes; closing the build wakes the tree.
  Runtime* rt = Runtime::Current();
  // Only waking is held back during a build; going dormant is still delivered.
  if (becameActive && rt && rt->building()) return;
  // Snapshot: hooks may add components or children.
  std::vector<Component*> comps;
  for (auto& c : components_) comps.push_back(c.get());
  for (Component* c : comps) {
    if (c->destroyed_) continue;
    if (becameActive) {
      if (!c->awoken_) {
        // Set before the call, so Awake runs once even if it causes another activation, and
        // SetEnabled called inside Awake takes effect at once.
        c->awoken_ = true;
        c->Awake();
      }
      // Checked afresh because Awake may have disabled or destroyed the component, deactivated the
      // object, or already made the component live. A disabled component still wakes but does not
      // go live.
      if (c->enabled_ && !c->live_ && !c->destroyed_ && activeInHierarchy()) c->GoLive();
    } else if (c->live_) {
      c->GoDormant();
    }
  }
  // Taken after this object's own hooks, so children they added are included. A child that is
  // itself switched off was inactive before and stays so.
  std::vector<GameObject*> kids;
  for (auto& ch : children_) kids.push_back(ch.get());
  for (GameObject* ch : kids)
    if (ch->active_ && !ch->destroyed_) ch->DeliverActivation(becameActive);
}

// The component is linked and stored before Awake, so its hooks can reach the object and its other
// components. On an inactive object or during a build it waits for DeliverActivation.
void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->object_ = this;
  components_.push_back(std::move(c));
  Runtime* rt = Runtime::Current();
  if (activeInHierarchy() && !(rt && rt->building())) {
    raw->awoken_ = true;
    raw->Awake();
    if (raw->enabled_ && !raw->live_ && !raw->destroyed_ && activeInHierarchy()) raw->GoLive();
  }
}

void GameObject::DropUnwokenComponents(size_t keep) {
  // Going backwards, an erase shifts only entries already checked: with five components and keep
  // 2, indexes 4, 3 and 2 are visited.
  for (size_t i = components_.size(); i > keep; --i)
    if (!components_[i - 1]->awoken_) components_.erase(components_.begin() + static_cast<std::ptrdiff_t>(i - 1));
}

static Vector3 Rotate(Vector3 v, float degrees) {
  if (degrees == 0) return v;
  float r = degrees * 3.14159265f / 180.f;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// All rotations are about z, so the angles up the chain simply add up.
static float WorldRotation(const GameObject* o) {
  float r = 0;
  for (; o; o = o->parent()) r += o->rotationZ;
  return r;
}

Vector3 GameObject::lossyScale() const {
  Vector3 s = localScale;
  for (const GameObject* p = parent_; p; p = p->parent_)
    s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
  return s;
}

// Scale first, then rotate, then add the parent's position: local (1, 0) under a parent at (10, 0)
// with scale 2 and rotation 90 becomes (2, 0), then (0, 2), then (10, 2).
Vector3 GameObject::position() const {
  if (!parent_) return localPosition;
  Vector3 ps = parent_->lossyScale();
  Vector3 scaled{localPosition.x * ps.x, localPosition.y * ps.y, localPosition.z * ps.z};
  return parent_->position() + Rotate(scaled, WorldRotation(parent_));
}

// Undoes position() in reverse order: (10, 2) under that same parent gives (0, 2), then (2, 0),
// then (1, 0). An axis with zero parent scale cannot be inverted and gets 0.
void GameObject::SetPosition(Vector3 world) {
  if (!parent_) {
    localPosition = world;
    return;
  }
  Vector3 d = Rotate(world - parent_->position(), -WorldRotation(parent_));
  Vector3 ps = parent_->lossyScale();
  auto div = [](float a, float b) { return b == 0 ? 0.f : a / b; };
  localPosition = {div(d.x, ps.x), div(d.y, ps.y), div(d.z, ps.z)};
}

// The caller receives ownership and must store it, or the child is deleted. Returns null when
// child is not a direct child.
std::unique_ptr<GameObject> GameObject::Release(GameObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](auto& p) { return p.get() == child; });
  if (it == children_.end()) return nullptr;
  auto owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  return owned;
}

void GameObject::SetParent(GameObject* parent) {
  Runtime* rt = Runtime::Current();
  if (!parent && rt) parent = rt->sceneRoot();
  if (!parent || parent == parent_ || !parent_) return;
  // A loop would cut the ring off from the tree, and walks up the parents would never end.
  for (const GameObject* p = parent; p; p = p->parent_)
    CHECK_OR_RETURN(p != this, "SetParent would put " + name_ + " under itself", "pick a parent outside its subtree");
  if (destroyed_ || parent->destroyed_) {
    Log::Warning("SetParent ignored: " + name_ + " or its new parent is marked for destruction");
    return;
  }
  if (rt && rt->walking()) return rt->QueueReorder(this, parent, false);
  bool was = activeInHierarchy();
  auto owned = parent_->Release(this);
  parent->children_.push_back(std::move(owned));
  parent_ = parent;
  // An anchored rectangle holds to the edges of its new parent.
  if (auto* r = GetComponent<RectTransform>(); r && r->anchored) r->Apply();
  bool now = activeInHierarchy();
  // Delivered only once the move is complete, so hooks see the new parent.
  if (was != now) DeliverActivation(now);
}

GameObject* GameObject::AddChild(std::string name) { return AdoptChild(std::make_unique<GameObject>(std::move(name))); }

// The child must not be null. No activation is delivered here, so components it already carries
// are not woken by this call.
GameObject* GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
  GameObject* raw = child.get();
  raw->parent_ = this;
  children_.push_back(std::move(child));
  return raw;
}

GameObject* GameObject::FindChild(const std::string& name) const {
  for (auto& c : children_)
    if (c->name_ == name && !c->destroyed_) return c.get();
  return nullptr;
}

// A child's whole subtree is searched before its next sibling, so a deep match can win over a
// later direct child. Destroyed children are skipped with everything below them.
GameObject* GameObject::FindDescendant(const std::string& name) const {
  for (auto& c : children_) {
    if (c->destroyed_) continue;
    if (c->name_ == name) return c.get();
    if (auto* d = c->FindDescendant(name)) return d;
  }
  return nullptr;
}

int GameObject::SiblingIndex() const {
  if (!parent_) return 0;
  for (size_t i = 0; i < parent_->children_.size(); ++i)
    if (parent_->children_[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::SetAsLastSibling() {
  if (!parent_) return;
  Runtime* rt = Runtime::Current();
  if (rt && rt->walking()) return rt->QueueReorder(this, nullptr, true);
  // Release clears parent_, so the parent is kept in a local and restored afterwards.
  GameObject* p = parent_;
  auto owned = p->Release(this);
  p->children_.push_back(std::move(owned));
  parent_ = p;
}

void GameObject::Destroy() {
  if (destroyed_) return;
  Runtime* rt = Runtime::Current();
  CHECK_OR_RETURN(!rt || (this != rt->sceneRoot() && this != rt->persistentRoot()), "Destroy on a tree's root",
                  "destroy the root's children, or load another scene");
  // Must come before the mark: once destroyed_ is set, activeInHierarchy is false and the disable
  // hooks would be skipped.
  if (activeInHierarchy()) DeliverActivation(false);
  destroyed_ = true;
  if (rt) rt->NoteDestroyed();
}
