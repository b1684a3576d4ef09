#pragma once
// The settings page of the home scene: music and sound-effect switches and the maker's page.
class GameObject;

namespace SettingPageBuilder {
// Builds the page (hidden) under the canvas; returns the page object.
GameObject* Build(GameObject* canvas);
// Shows the page; its panel pops in.
void Open(GameObject* page);
}  // namespace SettingPageBuilder
