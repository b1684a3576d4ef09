/*
 * Turns a JSON template into a tree of live objects. Instantiate brackets the work with BeginBuild
 * and EndBuild; in between, Build creates one object, looks up a builder by type name for each
 * component entry, then calls itself for the children. Builders live in one map shared by the
 * runtime's types and whatever Register adds, so a type has to be registered before a template
 * naming it is built. Objects and pictures come from Runtime::Current(), which has to exist by
 * then.
 */
#include "platform/Prefab.h"

#include <algorithm>
#include <map>

#include "platform/Animator.h"
#include "platform/BoxCollider2D.h"
#include "platform/Button.h"
#include "platform/Check.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Json.h"
#include "platform/JsonRead.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/TextMesh.h"

namespace Prefab {
namespace {
// An empty path means no picture and is not logged. A picture that fails to load is logged, and
// the caller still adds its component, with a null sprite.
std::shared_ptr<Sprite> LoadPicture(const std::string& path) {
  if (path.empty()) return nullptr;
  auto sprite = Runtime::Current()->resources().LoadSprite(path);
  if (!sprite) Log::Error("找不到圖片：" + path);
  return sprite;
}

// The runtime's own components, registered like the game's. Each reads every key first: a key of
// the wrong type (logged) leaves the whole component out rather than adding it half set up.
Component* BuildSpriteRenderer(GameObject& o, const Json& c, const JsonRead& r) {
  // The locals start from a default-built component, so a value that Get leaves alone ends up as
  // the class's own default. The other builders with keys follow the same pattern: read into
  // locals, and add the component only once the reads have succeeded.
  const SpriteRenderer d;
  std::string sprite;
  int order = d.sortingOrder;
  Color color = d.color;
  bool flipX = d.flipX;
  if (!(r.Get(c, "sprite", sprite) && r.Get(c, "sortingOrder", order) && r.Get(c, "color", color) &&
        r.Get(c, "flipX", flipX)))
    return nullptr;
  auto* sr = o.AddComponent<SpriteRenderer>();
  sr->sprite = LoadPicture(sprite);
  sr->sortingOrder = order;
  sr->color = color;
  sr->flipX = flipX;
  return sr;
}

Component* BuildAnimator(GameObject& o, const Json& c, const JsonRead& r) {
  std::string controller;
  if (!r.Get(c, "controller", controller)) return nullptr;
  auto* an = o.AddComponent<Animator>();
  // An empty controller still gives the object its Animator, just without a controller set.
  if (!controller.empty()) an->SetController(controller);
  return an;
}

Component* BuildBoxCollider2D(GameObject& o, const Json& c, const JsonRead& r) {
  const BoxCollider2D d;
  Vector2 size = d.size, offset = d.offset;
  if (!(r.Get(c, "size", size) && r.Get(c, "offset", offset))) return nullptr;
  auto* box = o.AddComponent<BoxCollider2D>();
  box->size = size;
  box->offset = offset;
  return box;
}

Component* BuildRectTransform(GameObject& o, const Json& c, const JsonRead& r) {
  const RectTransform d;
  Vector2 size = d.size, min = d.anchorMin, max = d.anchorMax, pivot = d.pivot, at = d.anchoredPosition,
          delta = d.sizeDelta;
  if (!(r.Get(c, "size", size) && r.Get(c, "anchorMin", min) && r.Get(c, "anchorMax", max) &&
        r.Get(c, "pivot", pivot) && r.Get(c, "anchoredPosition", at) && r.Get(c, "sizeDelta", delta)))
    return nullptr;
  auto* rect = o.AddComponent<RectTransform>();
  rect->size = size;
  // Anchors given: they place the rectangle in its parent, over "position" and "size".
  if (c.contains("anchorMin") || c.contains("anchorMax")) rect->SetAnchors(min, max, pivot, at, delta);
  return rect;
}

Component* BuildImage(GameObject& o, const Json& c, const JsonRead& r) {
  const Image d;
  std::string sprite;
  Color color = d.color;
  // Starts from false rather than from the class's default, unlike the color above: an image in a
  // template takes presses when the template asks for it.
  bool raycast = false;
  if (!(r.Get(c, "sprite", sprite) && r.Get(c, "color", color) && r.Get(c, "raycastTarget", raycast))) return nullptr;
  auto* img = o.AddComponent<Image>();
  img->sprite = LoadPicture(sprite);
  img->color = color;
  img->raycastTarget = raycast;
  return img;
}

Component* BuildText(GameObject& o, const Json& c, const JsonRead& r) {
  const Text d;
  std::string text;
  int size = d.fontSize, align = static_cast<int>(d.alignment);
  Color color = d.color;
  if (!(r.Get(c, "text", text) && r.Get(c, "fontSize", size) && r.Get(c, "color", color) &&
        r.Get(c, "alignment", align)))
    return nullptr;
  auto* t = o.AddComponent<Text>();
  t->text = text;
  t->fontSize = size;
  t->color = color;
  // The template gives the alignment as a number, pulled into 0 to 8 before the cast: 12 becomes 8
  // and -1 becomes 0.
  t->alignment = static_cast<TextAnchor>(std::clamp(align, 0, 8));
  return t;
}

Component* BuildButton(GameObject& o, const Json&, const JsonRead&) { return o.AddComponent<Button>(); }

Component* BuildTextMesh(GameObject& o, const Json& c, const JsonRead& r) {
  const TextMesh d;
  std::string text;
  int size = d.fontSize, order = d.sortingOrder;
  Color color = d.color;
  if (!(r.Get(c, "text", text) && r.Get(c, "fontSize", size) && r.Get(c, "color", color) &&
        r.Get(c, "sortingOrder", order)))
    return nullptr;
  auto* tm = o.AddComponent<TextMesh>();
  tm->text = text;
  tm->fontSize = size;
  tm->color = color;
  tm->sortingOrder = order;
  return tm;
}

// Filled with the runtime's own types the first time anything registers or builds, so the game's
// registrars (static objects of other files) find it ready whatever order they run in.
std::map<std::string, Builder>& Builders() {
  static std::map<std::string, Builder> builders{{"SpriteRenderer", BuildSpriteRenderer},
                                                 {"Animator", BuildAnimator},
                                                 {"BoxCollider2D", BuildBoxCollider2D},
                                                 {"RectTransform", BuildRectTransform},
                                                 {"Image", BuildImage},
                                                 {"Text", BuildText},
                                                 {"Button", BuildButton},
                                                 {"TextMesh", BuildTextMesh}};
  return builders;
}
}  // namespace

bool Register(const std::string& type, Builder builder) {
  // A second registration under the same name replaces the first, the runtime's own types
  // included.
  Builders()[type] = std::move(builder);
  return true;
}

// Reads the template without building anything or logging: a malformed part is passed over. The
// first Animator with a string controller wins, and an Animator without one does not end the
// search.
std::string ControllerPath(const Json& tmpl) {
  if (!tmpl.is_object()) return "";
  auto it = tmpl.find("components");
  if (it == tmpl.end() || !it->is_array()) return "";
  for (const Json& c : *it) {
    if (!c.is_object()) continue;
    auto type = c.find("type"), controller = c.find("controller");
    if (type != c.end() && *type == "Animator" && controller != c.end() && controller->is_string())
      return controller->get<std::string>();
  }
  return "";
}

// Returns null, with nothing created, when t is not an object. Otherwise the object comes first,
// then its components, then its children, so a child is built under a parent that already has its
// components.
static GameObject* Build(const Json& t, GameObject* parent, const JsonRead& r) {
  if (!r.Object(t)) return nullptr;
  std::string name = "Object";
  r.Get(t, "name", name);
  GameObject* o = Runtime::Current()->CreateObject(name, parent);
  // Bad object-level values keep their defaults; bad components and children are left out.
  r.Get(t, "position", o->localPosition);
  r.Get(t, "scale", o->localScale);
  r.Get(t, "rotation", o->rotationZ);
  const Json* components = nullptr;
  r.Array(t, "components", components);
  for (size_t i = 0; components && i < components->size(); ++i) {
    const Json& c = (*components)[i];
    JsonRead cr = r.At("components[" + std::to_string(i) + "]");
    std::string type;
    if (!cr.Object(c) || !cr.Get(c, "type", type)) continue;
    if (auto it = Builders().find(type); it != Builders().end()) {
      // Remembers how many components there were, because a builder may add its component and then
      // throw. With two already in place, before is 2, and the drop below starts from there; the
      // loop then goes on to the next entry.
      size_t before = o->components().size();
      try {
        it->second(*o, c, cr);
      } catch (const Json::exception& e) {
        Log::Error(r.file() + ": " + cr.Key(type) + ": " + e.what());
        o->DropUnwokenComponents(before);
      }
    } else {
      Log::Warning(r.file() + ": template component type unknown, ignored: " + type);
    }
  }
  const Json* children = nullptr;
  r.Array(t, "children", children);
  // The result is not needed: a child that is no object gives null and its siblings are still
  // built.
  for (size_t i = 0; children && i < children->size(); ++i)
    Build((*children)[i], o, r.At("children[" + std::to_string(i) + "]"));
  bool active = true;
  r.Get(t, "active", active);
  // Comes last, once the components and children are in place, so the switch applies to the
  // complete object.
  o->SetActive(active);
  return o;
}

GameObject* Instantiate(const Json& t, GameObject* parent, const std::string& source) {
  // The whole copy exists before any of its components wakes.
  Runtime* rt = Runtime::Current();
  // Checked before BeginBuild, since Build and LoadPicture use the current runtime without asking
  // whether there is one.
  CHECK_OR_RETURN(rt, "Prefab::Instantiate without a runtime", "create the Runtime before building objects", nullptr);
  rt->BeginBuild();
  GameObject* o = Build(t, parent, JsonRead(source));
  // Runs even when Build returned null, so that each BeginBuild reached here gets its EndBuild
  // after a refused template too.
  rt->EndBuild({o});
  return o;
}
}  // namespace Prefab
