#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

Component::~Component() {
  // Normally unlisted on disable; this covers a component deleted while live (the runtime's end).
  if (Runtime* rt = Runtime::Current()) rt->Unlist(this);
}

void Component::GoLive() {
  live_ = true;
  if (Runtime* rt = Runtime::Current()) rt->List(this);
  OnEnable();
}

void Component::GoDormant() {
  live_ = false;
  if (Runtime* rt = Runtime::Current()) rt->Unlist(this);
  OnDisable();
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // A component that has not woken yet goes live when its build wakes it.
  if (!object_ || !awoken_ || destroyed_ || !object_->activeInHierarchy()) return;
  if (on && !live_)
    GoLive();
  else if (!on && live_)
    GoDormant();
}

bool Component::isActiveAndEnabled() const { return live_ && !destroyed_; }

bool Component::Require(std::initializer_list<Needed> needed) {
  std::string missing;
  for (const Needed& n : needed)
    if (!n.found) missing += (missing.empty() ? "" : "、") + std::string(n.name);
  if (missing.empty()) return true;
  Log::Error(std::string(TypeName()) + "（" + (object_ ? object_->name() : std::string("?")) + "）找不到 " + missing +
             "，停用");
  SetEnabled(false);
  return false;
}
