#pragma once
class Runtime;
class GameObject;
// "Logo": the persistent object with its staged children, and the logo page.
void BuildLogoScene(Runtime& rt);
// The persistent object and its children in their loading order (also used by tests); returns it.
GameObject* BuildPersistentObject(Runtime& rt);
