#pragma once
// Small helpers the scene builders use to lay out UI objects in design pixels (720 x 1280, origin
// top-left). Positions are the centre of the element relative to its parent's centre, except for a
// canvas, which sits at the top-left corner of the screen.
#include <string>

#include "platform/Vec.h"

class GameObject;
class Image;
class Text;
class Button;
class Runtime;
enum class TextAnchor;

namespace UIFactory {
// A screen-wide canvas root (its children are placed from the screen centre).
GameObject* Canvas(const std::string& name, int sortingOrder = 0, GameObject* parent = nullptr);
// A plain object with a rectangle.
GameObject* Rect(GameObject* parent, const std::string& name, Vector2 center, Vector2 size);
// A picture (resource path, "" for a plain colour).
Image* Picture(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 center, Vector2 size,
               Color color = {1, 1, 1, 1});
Text* Label(GameObject* parent, const std::string& name, const std::string& text, Vector2 center, Vector2 size,
            int fontSize, Color color, TextAnchor align);
// A button with a picture and a centred label child named "Text".
Button* MakeButton(GameObject* parent, const std::string& name, const std::string& sprite, const std::string& label,
                   Vector2 center, Vector2 size, int fontSize = 36, Color textColor = {1, 1, 1, 1});
// A full-screen image that blocks presses (dim layers, masks).
Image* Cover(GameObject* parent, const std::string& name, Color color);
// The world camera every scene uses: centred at the origin, half-height 5 units.
GameObject* WorldCamera(Color background);
}  // namespace UIFactory
