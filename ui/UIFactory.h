#pragma once
// Small helpers the scene builders use to lay out UI objects in canvas units (origin top-left, y
// down), written for the 720 x 1280 design canvas. Positions are the centre of the element relative
// to its parent's centre, except for a canvas, which sits at the top-left corner of the screen.
// The canvas takes the screen's shape (see ScreenSettings): what must stay at an edge of a taller
// or wider screen is anchored there with Anchored.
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
// An image that fills its parent and blocks presses (dim layers, masks, fades): under the canvas
// or under another full-screen rectangle it covers the whole screen.
Image* Cover(GameObject* parent, const std::string& name, Color color);

// How a child of the canvas (or of a rectangle stretched over it) follows a canvas of another
// shape. Top and Bottom keep the element's distance to that edge and its size; Stretch keeps its
// margins to every edge, so a full-screen rectangle stays full-screen; TopBand and BottomBand
// keep the distance to the edge and the margins left and right.
enum class Anchor { Top, Bottom, Stretch, TopBand, BottomBand };
// Whether an element held to the top or bottom edge keeps clear of what the screen covers there
// (ScreenSettings::safe: a notch, a home indicator), as every control and text must, or runs
// under it, as art bands do.
enum class Insets { KeepClear, Under };
// Anchors an element placed for the design canvas; returns it.
GameObject* Anchored(GameObject* element, Anchor anchor, Insets insets = Insets::KeepClear);
// A rectangle the size of the design canvas, held by anchor: a group of elements placed as on the
// design canvas that keep their distance to that edge together (a counters strip, a button row).
GameObject* DesignGroup(GameObject* parent, const std::string& name, Anchor anchor);
// A rectangle stretched over its parent (a page or a group that fills the screen).
GameObject* FullScreen(GameObject* parent, const std::string& name);
// The world camera every scene uses: centred at the origin, half-height 5 units.
GameObject* WorldCamera(Color background);
}  // namespace UIFactory
