#pragma once
// The shop's cat: it pads about the back of the floor, sits and naps. A look only, for the quiet
// shop of steady play, where one or two guests stand on a big floor: it takes no touches, counts
// for nothing, and draws its numbers from a generator of its own, so the guests' random draws
// (and every seeded run) stay as they were.
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "platform/Component.h"

class SpriteRenderer;
struct Sprite;

class ShopCat : public Component {
 public:
  COMPONENT(ShopCat)
  static constexpr float kSpeed = 0.35f;  // world units a second

  Vector2 RangeX{-2.0f, 2.0f};  // design-time: where its walks end
  Vector2 RangeY{-0.6f, 0.0f};
  std::shared_ptr<Sprite> Sit, Nap;            // design-time
  std::vector<std::shared_ptr<Sprite>> Steps;  // design-time: the walk's frames
  uint32_t Seed = 1;                           // design-time

  void Awake() override;
  void Update() override;

 private:
  void Rest();
  float Uniform(float a, float b);
  SpriteRenderer* body_ = nullptr;
  // NOLINTNEXTLINE(cert-msc32-c,cert-msc51-cpp): a look only, repeatable on purpose (seeded from Seed)
  std::minstd_rand rng_{1};
  Vector3 target_{};
  bool walking_ = false;
  float wait_ = 0;   // seconds left of the current rest
  float clock_ = 0;  // seconds walked, for the step frames
};
