#include "platform/SpriteWatcher.h"

#include <algorithm>
#include <vector>

#include "platform/Assets.h"

namespace {
// Pictures live and die on the frame thread only, as do the renderers that watch them. Never freed:
// a picture held by a static may die after every static list is gone.
std::vector<SpriteWatcher*>& Watchers() {
  static auto* all = new std::vector<SpriteWatcher*>;
  return *all;
}
}  // namespace

SpriteWatcher::SpriteWatcher() { Watchers().push_back(this); }

SpriteWatcher::~SpriteWatcher() { std::erase(Watchers(), this); }

void SpriteWatcher::Gone(const Sprite* sprite) {
  for (SpriteWatcher* w : Watchers()) w->SpriteGone(sprite);
}

Sprite::~Sprite() { SpriteWatcher::Gone(this); }
