#pragma once
// The home page's rug, below the girl's floor and above the bottom buttons: it holds the card of
// the next chapter (NextChapter_Card).
class Button;
class GameObject;
class NextChapterCard;

namespace HomeRug {
// Design pixels from the canvas centre, held to the bottom edge with the buttons under it.
inline constexpr float kCardY = 392;
NextChapterCard* Build(GameObject* canvas, Button* storyButton, GameObject* againButton);
}  // namespace HomeRug
