#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/Runtime.h"

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (!object_ || !object_->activeInHierarchy() || destroyed_) return;
  if (on && !live_) {
    live_ = true;
    OnEnable();
  } else if (!on && live_) {
    live_ = false;
    OnDisable();
  }
}

bool Component::isActiveAndEnabled() const { return live_ && !destroyed_; }
