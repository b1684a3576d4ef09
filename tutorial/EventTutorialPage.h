#pragma once
// Builds the event tutorial's overlay (dim layer, step panel with picture, words and next button)
// inside the event page; it wakes the first time the page opens.
class GameObject;

namespace EventTutorialPage {
void Build(GameObject* eventPage);
}
