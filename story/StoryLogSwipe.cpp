/*
 * Sums a drag's movement and decides on release: with the default distance, (50, 90) opens the
 * backlog, while (100, 90) is too sideways and advances the story.
 */
#include "story/StoryLogSwipe.h"

#include <cmath>

#include "platform/Runtime.h"
#include "story/StoryLogPage.h"
#include "story/StoryPlayer.h"

void StoryLogSwipe::OnBeginDrag(Vector2) { moved_ = {}; }

void StoryLogSwipe::OnDrag(Vector2 delta) { moved_ = moved_ + delta; }

void StoryLogSwipe::OnEndDrag(Vector2) {
  if (moved_.y >= SwipeDistance && moved_.y > std::abs(moved_.x)) {
    if (Log_Page) Log_Page->Open();
    return;
  }
  if (!Story_Player) Story_Player = Runtime::Current()->Find<StoryPlayer>();
  if (Story_Player) Story_Player->Skip();
}
