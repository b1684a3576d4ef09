#pragma once
class Runtime;
class GameObject;
// "Logo": the logo page over the persistent object that the scene table built just before it.
void BuildLogoScene(Runtime& rt, GameObject* persistent);
