#pragma once
// A swipe down on the dialogue area opens the backlog. A press that wanders without being a swipe
// down still advances, as the tap it was meant to be.
#include "platform/Component.h"

class StoryLogPage;
class StoryPlayer;

class StoryLogSwipe : public Component {
 public:
  COMPONENT(StoryLogSwipe)
  float SwipeDistance = 80;          // design pixels down, more than sideways (design-time)
  StoryLogPage* Log_Page = nullptr;  // design-time
  StoryPlayer* Story_Player = nullptr;

  bool HandlesDrag() const override { return true; }
  void OnBeginDrag(Vector2 screen) override;
  void OnDrag(Vector2 delta) override;
  void OnEndDrag(Vector2 screen) override;

 private:
  Vector2 moved_{};
};
