#pragma once
// The reader's controls of the story scene: fast-forward, auto and backlog buttons on the dialogue
// box's top edge, and the backlog page.
#include "platform/Vec.h"

class GameObject;
class Button;

namespace StoryReaderBuilder {
// The buttons, on the top edge of the dialogue box (its centre and size as laid out for the design
// canvas), right of the name plate; built after the dialogue area so that they take their own
// touches. Returns their bar.
GameObject* BuildButtons(GameObject* canvas, Vector2 boxCenter, Vector2 boxSize);
// The backlog page, above everything built so far, opened by the bar's backlog button and by a
// swipe down on the dialogue area.
void BuildLog(GameObject* canvas, GameObject* bar, Button* dialogueArea);
}  // namespace StoryReaderBuilder
