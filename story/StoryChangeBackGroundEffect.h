#pragma once
// The background cross-fade: an overlay over the background shows the picture that was there and
// dissolves it away over half a second ("_Amount" 0 whole, 1 gone).
#include <memory>

#include "platform/Assets.h"
#include "platform/Component.h"

class Image;

class StoryChangeBackGroundEffect : public Component {
 public:
  COMPONENT(StoryChangeBackGroundEffect)
  Image* FadeOutBackground = nullptr;
  float Value = 0;  // progress 0..1

  void Awake() override;
  void Update() override;
  // Starts a cross-fade away from _Sprite (the background shown before the change).
  void EffectChangeBg(std::shared_ptr<Sprite> _Sprite);
  // Finishes a running cross-fade at once.
  void Skip();
  bool running() const { return enabled(); }

  static constexpr float kSpeed = 2;         // progress per second
  static constexpr float kReducedSpeed = 5;  // with reduced motion on

 private:
  // The faded picture is gone from view: the overlay lets go of it, so a full-screen picture is not
  // held until the next change.
  void Finish();
};
