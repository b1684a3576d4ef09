/*
 * Builds UI objects step by step: Rect makes a placed rectangle, and Picture, Label, FullScreen
 * and DesignGroup build on it. MakeButton stacks a Picture, an optional Label and a touch area.
 * Anchored works on an element that already has its parent and its design coordinates, so it comes
 * last. New objects go into the current Runtime, which has to exist first.
 */
#include "ui/UIFactory.h"

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Outline.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "ui/TouchArea.h"

namespace UIFactory {
namespace {
constexpr Vector2 kDesign{ScreenSettings::kDesignWidth, ScreenSettings::kDesignHeight};
}

GameObject* Canvas(const std::string& name, int sortingOrder, GameObject* parent) {
  Runtime* rt = Runtime::Current();
  GameObject* o = rt->CreateObject(name, parent);
  // Half the screen puts the canvas's own origin in the middle, so a child at {0, 0} is centred.
  // Position and size are read once, here.
  o->localPosition = {rt->screen.width / 2.f, rt->screen.height / 2.f, 0};
  o->AddComponent<::Canvas>()->sortingOrder = sortingOrder;
  o->AddComponent<RectTransform>()->size = {static_cast<float>(rt->screen.width),
                                            static_cast<float>(rt->screen.height)};
  return o;
}

GameObject* Rect(GameObject* parent, const std::string& name, Vector2 center, Vector2 size) {
  GameObject* o = Runtime::Current()->CreateObject(name, parent);
  o->localPosition = {center.x, center.y, 0};
  o->AddComponent<RectTransform>()->size = size;
  return o;
}

Image* Picture(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 center, Vector2 size,
               Color color) {
  GameObject* o = Rect(parent, name, center, size);
  auto* img = o->AddComponent<Image>();
  img->color = color;
  // Plain art lets presses through; MakeButton and Cover turn this on again after the call.
  img->raycastTarget = false;
  if (!sprite.empty()) {
    img->sprite = Runtime::Current()->resources().LoadSprite(sprite);
    // A missing picture is logged and the Image is still returned, so callers can go on using the
    // result.
    if (!img->sprite) Log::Error("找不到圖片：" + sprite);
  }
  return img;
}

Text* Label(GameObject* parent, const std::string& name, const std::string& text, Vector2 center, Vector2 size,
            int fontSize, Color color, TextAnchor align) {
  GameObject* o = Rect(parent, name, center, size);
  auto* t = o->AddComponent<Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  t->alignment = align;
  return t;
}

Button* MakeButton(GameObject* parent, const std::string& name, const std::string& sprite, const std::string& label,
                   Vector2 center, Vector2 size, int fontSize, Color textColor) {
  Image* img = Picture(parent, name, sprite, center, size);
  img->raycastTarget = true;
  auto* b = img->gameObject()->AddComponent<Button>();
  if (!label.empty()) {
    // The label is 16 units narrower than the button and centred in it, which leaves 8 free on the
    // left and right.
    Text* t = Label(img->gameObject(), "Text", label, {0, 0}, {size.x - 16, size.y}, fontSize, textColor,
                    TextAnchor::MiddleCenter);
    auto* ol = t->gameObject()->AddComponent<Outline>();
    ol->effectColor = {0.35f, 0.2f, 0.1f, 0.6f};
    ol->effectDistance = {1.5f, 1.5f};
  }
  TouchArea::Around(img->gameObject(), size);
  return b;
}

Image* Cover(GameObject* parent, const std::string& name, Color color) {
  // The zero size is a placeholder: the anchors below, from corner to corner with zero offsets,
  // give the image its parent's size.
  Image* img = Picture(parent, name, "", {0, 0}, {0, 0}, color);
  img->rect()->SetAnchors({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  img->raycastTarget = true;
  return img;
}

GameObject* Anchored(GameObject* element, Anchor anchor, Insets insets) {
  // Anchor y runs downwards like the canvas: 0 is the top edge and 1 the bottom.
  Vector2 min{0.5f, 0.5f}, max{0.5f, 0.5f};
  switch (anchor) {
    case Anchor::Top:
      min = max = {0.5f, 0};
      break;
    case Anchor::Bottom:
      min = max = {0.5f, 1};
      break;
    case Anchor::Stretch:
      min = {0, 0};
      max = {1, 1};
      break;
    case Anchor::TopBand:
      min = {0, 0};
      max = {1, 0};
      break;
    case Anchor::BottomBand:
      min = {0, 1};
      max = {1, 1};
      break;
  }
  auto* r = element->GetComponent<RectTransform>();
  // An element without a rectangle cannot be anchored and goes back unchanged.
  if (!r) return element;
  r->AnchorFrom(min, max, kDesign);
  const ScreenSettings::SafeArea& safe = Runtime::Current()->screen.safe;
  // Equal y anchors mean the element hangs on one edge. Stretch has 0 and 1, so it is left out and
  // still reaches under the covered strips. With safe.bottom at 34, a bottom element's y drops by
  // 34, which moves it up.
  if (insets == Insets::KeepClear && min.y == max.y && (safe.top || safe.bottom)) {
    // Moved off the covered edge by what covers it; the design's own margin stays on top of that.
    r->anchoredPosition.y += min.y == 0 ? static_cast<float>(safe.top) : -static_cast<float>(safe.bottom);
    r->Apply();
  }
  return element;
}

GameObject* DesignGroup(GameObject* parent, const std::string& name, Anchor anchor) {
  // The group starts centred at design size, so its children can use design coordinates unchanged.
  // The default insets move a group held to one edge clear of the covered strip as a whole.
  return Anchored(Rect(parent, name, {0, 0}, kDesign), anchor);
}

GameObject* FullScreen(GameObject* parent, const std::string& name) {
  GameObject* o = Rect(parent, name, {0, 0}, {0, 0});
  o->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return o;
}

GameObject* WorldCamera(Color background) {
  GameObject* o = Runtime::Current()->CreateObject("Main Camera");
  o->localPosition = {0, 0, -10};
  auto* cam = o->AddComponent<Camera>();
  // Half-height 5 shows 10 world units from top to bottom, so on a 1280-pixel-high screen one unit
  // is 128 pixels.
  cam->orthographicSize = 5;
  cam->background = background;
  return o;
}

}  // namespace UIFactory
