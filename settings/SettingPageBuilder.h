#pragma once
// The settings page of the home scene, on two tabs: SettingTab_0 (where it opens) the music and
// sound-effect switches with their volumes, the typing speed, the maker's page and a place for the
// save's own panel; SettingTab_1 the reading settings (text size, auto speed, skipping unread
// lines, going on after a choice, reduced motion).
class GameObject;

namespace SettingPageBuilder {
inline constexpr const char* kSaveSlotName = "SettingSave_Slot";
// Builds the page (hidden) under the canvas; returns the page object.
GameObject* Build(GameObject* canvas);
// Shows the page on its first tab; its panel pops in.
void Open(GameObject* page);
// The empty 560 x 100 place on the first tab, under the maker's link, for the save's own buttons.
GameObject* SaveSlot(GameObject* page);
}  // namespace SettingPageBuilder
