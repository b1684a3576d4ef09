/*
 * Alternates a cat between resting and walking to a random point in its range. Rest starts a
 * pause; Update counts it down, picks the target, walks there and calls Rest again. The choices
 * come from the cat's own generator, which must be seeded before the first Rest draws from it.
 */
#include "work/ShopCat.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/SpriteRenderer.h"

void ShopCat::Awake() {
  body_ = gameObject()->GetComponent<SpriteRenderer>();
  rng_.seed(Seed);
  Rest();
}

float ShopCat::Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }

// Sits a while, or now and then curls up for a long nap.
void ShopCat::Rest() {
  walking_ = false;
  const bool nap = Uniform(0, 1) < 0.3f;
  wait_ = nap ? Uniform(12, 25) : Uniform(3, 8);
  if (body_) body_->sprite = nap ? Nap : Sit;
}

void ShopCat::Update() {
  const float dt = Runtime::Current()->time.deltaTime;
  GameObject* o = gameObject();
  if (!walking_) {
    wait_ -= dt;
    if (wait_ > 0) return;
    target_ = {Uniform(RangeX.x, RangeX.y), Uniform(RangeY.x, RangeY.y), 0};
    target_.z = target_.y / 10;
    o->localScale.x = target_.x > o->position().x ? std::fabs(o->localScale.x) : -std::fabs(o->localScale.x);
    walking_ = true;
    clock_ = 0;
  }
  const Vector3 p = o->position();
  const Vector3 d = target_ - p;
  const float left = std::hypot(d.x, d.y);
  const float step = kSpeed * dt;
  // Also catches a distance of 0, which the division below could not take.
  if (left <= step) {
    o->SetPosition(target_);
    Rest();
    return;
  }
  o->SetPosition(p + d * (step / left));
  clock_ += dt;
  // Five pictures a second: with 4 steps, 1.3 seconds gives 6 and so picture 2.
  if (body_ && !Steps.empty()) body_->sprite = Steps[static_cast<size_t>(clock_ * 5) % Steps.size()];
}
