#pragma once
// The gallery page of the home scene with its detail page and full-screen story picture.
class GameObject;
class IllustratedGroupControl;

namespace GalleryPageBuilder {
// Builds the page (hidden) under the canvas; returns its control.
IllustratedGroupControl* Build(GameObject* canvas);
// Opens the page on a tab (0 heroines, 1 guests, 2 story pictures).
void Open(IllustratedGroupControl* page, int tab);
}  // namespace GalleryPageBuilder
