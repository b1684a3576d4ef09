#pragma once
// Base of every behaviour attached to a GameObject. The runtime calls the hooks in this order:
// Awake (first time the object is active) -> OnEnable -> Start (before the first update) ->
// FixedUpdate / Update / LateUpdate each frame -> OnDisable -> OnDestroy.
// A scene or template is built whole before any of its components wakes, so lookups made in Awake
// see the finished tree; a component added to an object that is already running wakes at once.
#include <initializer_list>
#include <string>
#include <type_traits>

#include "platform/Vec.h"

class GameObject;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Pointer hooks, points in design pixels. Down goes to the components of the pressed world
  // collider or UI element; up and click to the pressed UI element's components (a click only
  // when the press did not turn into a drag and ends inside the element).
  virtual void OnPointerDown(Vector2 /*screen*/) {}
  virtual void OnPointerUp(Vector2 /*screen*/) {}
  virtual void OnPointerClick(Vector2 /*screen*/) {}
  // A press that moves past the drag threshold goes to the nearest component, on the pressed
  // element or above it, whose HandlesDrag() is true: begin, then the movement of each move, then end.
  virtual bool HandlesDrag() const { return false; }
  virtual void OnBeginDrag(Vector2 /*screen*/) {}
  virtual void OnDrag(Vector2 /*delta*/) {}
  virtual void OnEndDrag(Vector2 /*screen*/) {}
  virtual void OnApplicationFocus(bool /*focus*/) {}
  virtual void OnApplicationQuit() {}
  // A scene finished loading (its objects exist); delivered to every live component.
  virtual void OnSceneLoaded(const std::string& /*scene*/) {}
  // The type name shown in dumps and used by templates.
  virtual const char* TypeName() const = 0;
  // Which of the per-frame hooks this type overrides (the runtime only calls those).
  enum Hook : unsigned { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };
  virtual unsigned Hooks() const = 0;

  GameObject* gameObject() const { return object_; }
  bool enabled() const { return enabled_; }

  // A collaborator a component cannot do its work without, as its Awake or Start found it.
  struct Needed {
    const void* found;
    const char* name;  // its type, as the log line names it
  };
  // For Awake or Start, after the look-ups: true when every collaborator needed was found. Else the
  // component logs one line naming itself, its object and what is missing, and switches itself off,
  // so it does nothing rather than skip its work without a word at every use: failures are not
  // raised, play goes on without it. Methods others call on it ask enabled() first.
  bool Require(std::initializer_list<Needed> needed);
  void SetEnabled(bool on);
  // True when the component and its object are both live.
  bool isActiveAndEnabled() const;

 private:
  friend class GameObject;
  friend class Runtime;
  void GoLive();     // live, listed, then OnEnable
  void GoDormant();  // unlisted, not live, then OnDisable
  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable delivered and not yet OnDisable
  bool destroyed_ = false;
  // Where the runtime keeps this component in its per-hook lists and its start list (-1: absent).
  int slot_[4] = {-1, -1, -1, -1};
};

template <class T>
constexpr unsigned HooksOf() {
  unsigned h = 0;
  if (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) h |= Component::kFixedUpdate;
  if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) h |= Component::kUpdate;
  if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) h |= Component::kLateUpdate;
  return h;
}

// Every concrete component names itself once with this.
#define COMPONENT(Type)                                       \
  static constexpr const char* kTypeName = #Type;             \
  const char* TypeName() const override { return kTypeName; } \
  unsigned Hooks() const override { return HooksOf<Type>(); }
