#pragma once
// A node of the object tree: name, active flag, transform, components and owned children.
// The parent owns its children. Destroy marks the object; the runtime removes marked subtrees at
// the end of the frame, so pointers to a destroyed object stay valid until then.
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Vec.h"

class Runtime;

class GameObject {
 public:
  explicit GameObject(std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Active flag of this object and whether it and all its parents are active.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // Transform. For world objects units are world units; for UI objects design pixels (y down).
  Vector3 localPosition{};
  Vector3 localScale{1, 1, 1};
  float rotationZ = 0;  // degrees, counter-clockwise
  Vector3 position() const;
  void SetPosition(Vector3 world);
  Vector3 lossyScale() const;

  GameObject* parent() const { return parent_; }
  // Moves this object under another parent (nullptr = the scene root), keeping its local values.
  // Asked for while the runtime walks the tree, the move waits until the walk ends.
  void SetParent(GameObject* parent);
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject* AddChild(std::string name);
  // Takes ownership of an object built elsewhere (templates).
  GameObject* AdoptChild(std::unique_ptr<GameObject> child);
  GameObject* FindChild(const std::string& name) const;       // direct child
  GameObject* FindDescendant(const std::string& name) const;  // depth first
  int SiblingIndex() const;
  void SetAsLastSibling();  // waits for the end of a walk like SetParent

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_) {
      if (!includeInactive && !ch->activeSelf()) continue;
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& ch : children_)
      if (includeInactive || ch->activeSelf()) ch->GetComponentsInChildren<T>(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Removes the components after the first keep that have not woken yet (a template part that
  // failed half way); woken ones stay, since their hooks have run.
  void DropUnwokenComponents(size_t keep);

  // Marks for destruction at the end of the frame.
  void Destroy();
  bool destroyed() const { return destroyed_; }

  Runtime* runtime() const;

 private:
  friend class Runtime;
  void Attach(std::unique_ptr<Component> c);
  void DeliverActivation(bool becameActive);
  std::unique_ptr<GameObject> Release(GameObject* child);

  std::string name_;
  bool active_ = true;
  bool destroyed_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};
