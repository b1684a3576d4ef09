#pragma once
// Base of every behaviour attached to a GameObject. The runtime calls the hooks in this order:
// Awake (first time the object is active) -> OnEnable -> Start (before the first update) ->
// FixedUpdate / Update / LateUpdate each frame -> OnDisable -> OnDestroy.
#include <string>

#include "platform/Vec.h"

class GameObject;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Pointer went down on this object's collider (world objects); screen point in design pixels.
  virtual void OnPointerDown(Vector2 /*screen*/) {}
  virtual void OnApplicationFocus(bool /*focus*/) {}
  virtual void OnApplicationQuit() {}
  // A scene finished loading (its objects exist); delivered to every live component.
  virtual void OnSceneLoaded(const std::string& /*scene*/) {}
  // The type name shown in dumps and used by templates.
  virtual const char* TypeName() const = 0;

  GameObject* gameObject() const { return object_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // True when the component and its object are both live.
  bool isActiveAndEnabled() const;

 private:
  friend class GameObject;
  friend class Runtime;
  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable delivered and not yet OnDisable
  bool destroyed_ = false;
};

// Every concrete component names itself once with this.
#define COMPONENT(Type)                           \
  static constexpr const char* kTypeName = #Type; \
  const char* TypeName() const override { return kTypeName; }
