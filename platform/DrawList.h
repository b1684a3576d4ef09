#pragma once
// What one frame shows, in drawing order, built once per frame from the object tree and drawn by
// any renderer: the camera's background; world sprites and world texts by sorting order, then z
// (farther first), then hierarchy order; then the UI in UI order (see UIOrder), with clip changes
// around the children of masks. Positions and sizes in canvas units (see ScreenSettings; origin
// top-left).
// Items point at pictures the tree holds: draw the list in the frame it was built in.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

class Camera;
class GameObject;
class Runtime;

struct SpriteDraw {  // a world sprite: the whole picture's rectangle, turned about its bottom centre
  const Sprite* sprite;
  Rect rect;
  float rotation;  // degrees, counter-clockwise
  bool flip;       // mirrored left to right
  Color color;
  Rect hidden{};  // a part of rect that later items hide: a renderer may leave it out (none when empty)
  bool operator==(const SpriteDraw&) const = default;
};

struct WorldTextDraw {  // a world text, centred on its point
  std::string text;
  int fontSize;
  Vector2 center;
  Color color;
  bool outline;
  bool operator==(const WorldTextDraw&) const = default;
};

struct ImageDraw {  // a UI picture, or a plain colour when sprite is null
  const Sprite* sprite;
  Rect rect;    // already fitted to the picture's aspect where asked
  Color color;  // the image's colour times its button's tint
  Image::FillMethod fillMethod;
  float fillAmount;  // 0..1
  int fillOrigin;    // 0 left/bottom, 1 right/top
  float dissolve;    // 0 whole .. 1 gone
  Rect hidden{};     // as for SpriteDraw
  // The part of rect that a plain colour fills, cut by the fill amount like a picture.
  Rect Filled() const;
  // The part of the picture shown (in its pixels, whole ones) and where it goes, cut by the fill.
  struct Cut {
    Rect src, dst;
  };
  Cut PictureCut() const;
  bool operator==(const ImageDraw&) const = default;
};

struct TextDraw {  // a UI text inside its rectangle
  std::string text;
  Rect rect;
  int fontSize;
  bool bold, wrap;
  float lineSpacing;
  TextAnchor alignment;
  Color color;
  struct Effect {
    Color color;
    Vector2 distance;
    bool operator==(const Effect&) const = default;
  };
  std::optional<Effect> outline, shadow;
  bool bestFit = false;  // shrink (to minFontSize), then wrap, to stay inside rect: TextFit
  int minFontSize = 0;
  // The object's scale (a panel popping in): the text is laid out in rect / scale at its own size,
  // as it stands once the panel rests, and that layout is drawn scaled, never wrapped again.
  float scale = 1;
  const Component* source = nullptr;       // the Text it comes from, for checks that read the tree
  int underlineFrom = 0, underlineTo = 0;  // bytes of text drawn underlined
  size_t shown = std::string::npos;        // typing: the bytes of text drawn; the lines are text's whole
  bool operator==(const TextDraw&) const = default;
};

struct ClipDraw {  // what follows is clipped to rect (a mask), or no longer clipped
  bool on;
  Rect rect;
  bool operator==(const ClipDraw&) const = default;
};

using DrawItem = std::variant<SpriteDraw, WorldTextDraw, ImageDraw, TextDraw, ClipDraw>;

class DrawList {
 public:
  // The list of the runtime's frame, with what later items hide left out (DropCovered).
  void Build(const Runtime& rt);
  // Leaves out every item that one later item hides completely: all the pixels it may touch lie
  // under that item's fully opaque part (a solid colour, or a picture's solid box drawn untinted in
  // alpha). Texts may run past their boxes, so only a cover over the whole screen (or their mask)
  // hides them. Clip changes stay. A large upright picture or colour that a later item hides in good
  // part gets that part as hidden, for renderers to draw around. For a screen of width x height
  // canvas units.
  void DropCovered(float width, float height);
  // The box that an upright or turned picture or a plain colour may touch on a width x height
  // screen (empty when nothing), in canvas units; none for texts and clip changes, which may
  // reach anywhere.
  static std::optional<Rect> Reach(const DrawItem& item, float width, float height);
  // A UI text as it is drawn (also one the list leaves out: empty, see-through or without a rectangle).
  static TextDraw Describe(const Text& t);
  Color background{0, 0, 0, 1};
  std::vector<DrawItem> items;

 private:
  void AddWorld(const Camera& cam);
  void AddUI();
  struct WorldEntry {
    int order;
    float z;
    size_t seq;
    const Component* c;
  };
  // Kept between frames for their capacity.
  std::vector<WorldEntry> world_;
  std::vector<std::pair<int, GameObject*>> canvases_;
};
