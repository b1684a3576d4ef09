#include "platform/Prefab.h"

#include <algorithm>
#include <map>

#include "platform/Animator.h"
#include "platform/BoxCollider2D.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/TextMesh.h"

namespace Prefab {
namespace {
std::map<std::string, Builder>& Builders() {
  static std::map<std::string, Builder> builders;
  return builders;
}

Color ReadColor(const Json& j, const char* key, Color c) {
  if (!j.contains(key) || !j[key].is_array() || j[key].size() < 3) return c;
  auto& a = j[key];
  return {a[0].get<float>(), a[1].get<float>(), a[2].get<float>(), a.size() > 3 ? a[3].get<float>() : 1.f};
}

Vector2 ReadVec2(const Json& j, const char* key, Vector2 v) {
  Vector3 r = ReadVec3(j, key, {v.x, v.y, 0});
  return {r.x, r.y};
}

void AddBuiltIn(GameObject& o, const std::string& type, const Json& c) {
  auto& res = Runtime::Current()->resources();
  if (type == "SpriteRenderer") {
    auto* sr = o.AddComponent<SpriteRenderer>();
    std::string path = c.value("sprite", "");
    if (!path.empty()) {
      sr->sprite = res.LoadSprite(path);
      if (!sr->sprite) Log::Error("找不到圖片：" + path);
    }
    sr->sortingOrder = c.value("sortingOrder", 0);
    sr->color = ReadColor(c, "color", sr->color);
    sr->flipX = c.value("flipX", false);
  } else if (type == "Animator") {
    auto* an = o.AddComponent<Animator>();
    std::string path = c.value("controller", "");
    if (!path.empty()) an->SetController(path);
  } else if (type == "BoxCollider2D") {
    auto* box = o.AddComponent<BoxCollider2D>();
    box->size = ReadVec2(c, "size", box->size);
    box->offset = ReadVec2(c, "offset", box->offset);
  } else if (type == "RectTransform") {
    o.AddComponent<RectTransform>()->size = ReadVec2(c, "size", {100, 100});
  } else if (type == "Image") {
    auto* img = o.AddComponent<Image>();
    std::string path = c.value("sprite", "");
    if (!path.empty()) {
      img->sprite = res.LoadSprite(path);
      if (!img->sprite) Log::Error("找不到圖片：" + path);
    }
    img->color = ReadColor(c, "color", img->color);
    img->raycastTarget = c.value("raycastTarget", false);
  } else if (type == "Text") {
    auto* t = o.AddComponent<Text>();
    t->text = c.value("text", "");
    t->fontSize = c.value("fontSize", t->fontSize);
    t->color = ReadColor(c, "color", t->color);
    t->alignment = static_cast<TextAnchor>(std::clamp(c.value("alignment", 4), 0, 8));
  } else if (type == "Button") {
    o.AddComponent<Button>();
  } else if (type == "TextMesh") {
    auto* tm = o.AddComponent<TextMesh>();
    tm->text = c.value("text", "");
    tm->fontSize = c.value("fontSize", tm->fontSize);
    tm->color = ReadColor(c, "color", tm->color);
    tm->sortingOrder = c.value("sortingOrder", tm->sortingOrder);
  }
}

bool IsBuiltIn(const std::string& t) {
  return t == "SpriteRenderer" || t == "Animator" || t == "BoxCollider2D" || t == "TextMesh" || t == "RectTransform" ||
         t == "Image" || t == "Text" || t == "Button";
}
}  // namespace

bool Register(const std::string& type, Builder builder) {
  Builders()[type] = std::move(builder);
  return true;
}

Vector3 ReadVec3(const Json& j, const char* key, Vector3 v) {
  if (!j.contains(key) || !j[key].is_array()) return v;
  auto& a = j[key];
  auto num = [&](size_t i, float d) { return i < a.size() && a[i].is_number() ? a[i].get<float>() : d; };
  return {num(0, v.x), num(1, v.y), num(2, v.z)};
}

static GameObject* Build(const Json& t, GameObject* parent) {
  if (!t.is_object()) {
    Log::Error("template is not an object");
    return nullptr;
  }
  GameObject* o = Runtime::Current()->CreateObject(t.value("name", "Object"), parent);
  o->localPosition = ReadVec3(t, "position", {});
  o->localScale = ReadVec3(t, "scale", {1, 1, 1});
  o->rotationZ = t.value("rotation", 0.f);
  for (auto& c : t.value("components", Json::array())) {
    std::string type = c.value("type", "");
    if (IsBuiltIn(type)) {
      AddBuiltIn(*o, type, c);
    } else if (auto it = Builders().find(type); it != Builders().end()) {
      it->second(*o, c);
    } else {
      Log::Warning("template component type unknown, ignored: " + type);
    }
  }
  for (auto& child : t.value("children", Json::array())) Build(child, o);
  o->SetActive(t.value("active", true));
  return o;
}

GameObject* Instantiate(const Json& t, GameObject* parent) {
  // The whole copy exists before any of its components wakes.
  Runtime* rt = Runtime::Current();
  rt->BeginBuild();
  GameObject* o = Build(t, parent);
  rt->EndBuild({o});
  return o;
}
}  // namespace Prefab
