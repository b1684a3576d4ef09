#pragma once
// Keeps a tutorial card's button deaf for a moment after the card appears. Cards come up while
// the player is busy tapping the shop (the money step) or tapping 「下一步」 quickly; without the
// pause such a tap lands on the new card's button and the card goes by unread. While armed the
// button is not interactable; it becomes usable again once `Delay` seconds have passed and no
// press is held on it, so a press begun before the card, or during the pause, never clicks it.
#include "platform/Component.h"

class Button;

class TutorialTapGuard : public Component {
 public:
  COMPONENT(TutorialTapGuard)
  static constexpr float kDelay = 0.6f;  // seconds

  // The card appeared: the button goes deaf for the pause.
  void Arm();
  // Whether the card wants the button usable; applied at once, or when the pause is over.
  void Want(bool usable);
  bool armed() const { return armed_; }
  void Update() override;
  // Hidden with its card: the pause is over (the card arms it again when it comes back).
  void OnDisable() override;

 private:
  Button* Own();
  bool armed_ = false;
  bool wanted_ = true;
  float elapsed_ = 0;
};
