#pragma once
// The gallery page of the home scene with its detail page (the tutorials' explanation page) and
// full-screen story picture: composed here because it joins two pages.
class GameObject;
class IllustratedGroupControl;
class Runtime;

namespace GalleryPageBuilder {
// Builds the page (hidden) under the canvas; returns its control.
IllustratedGroupControl* Build(GameObject* canvas);
// Opens the page on a tab (0 heroines, 1 guests, 2 story pictures).
void Open(IllustratedGroupControl* page, int tab);
// Builds the page over the home scene just built and hands it the home page's two gallery buttons
// ("Illustrated_Button" opens the heroines, "Cg_Illustrated_Btn" the story pictures).
void Attach(Runtime& rt);
}  // namespace GalleryPageBuilder
