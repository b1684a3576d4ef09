/*
 * Turns the running game into JSON by walking the object tree, persistent root first and then the
 * scene root, and by reading the preference store, the safe area and the log. All joins these
 * parts; Objects, Prefs and Safe can also be asked for alone. Node calls itself for the children,
 * so the JSON nests as the objects do. An optional text layout is passed down to the nodes.
 */
#include "app/StateDump.h"

#include "app/TouchTarget.h"
#include "platform/Button.h"
#include "platform/DrawList.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "platform/TextMesh.h"
#include "platform/Utf8.h"
#include "platform/soft/TextLayout.h"

namespace StateDump {
namespace {
// Three bytes become four digits of six bits, and a short last group is padded with =. The single
// byte 0x41 gives n = 0x410000, so both digits are number 16 and the result is QQ==.
std::string Base64(const std::string& bytes) {
  static const char* kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t n = static_cast<uint8_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 2]);
    out += kDigits[(n >> 18) & 63];
    out += kDigits[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kDigits[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kDigits[n & 63] : '=';
  }
  return out;
}

Json Of(const Rect& r) { return {r.x, r.y, r.w, r.h}; }
Json Of(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// Laid-out bounds a little past the rectangle are rounding, not a text that spills.
constexpr float kFitSlack = 1;

// Without a layout the size is the font size times the draw scale, and lines, inkRect and fits
// stay absent.
void TextFacts(const Text& t, TextLayout* layout, Json& n) {
  n["color"] = Of(t.color);
  const TextDraw d = DrawList::Describe(t);
  if (!layout) {
    n["fontSize"] = t.fontSize * d.scale;
    return;
  }
  const TextLayout::Facts f = layout->FactsOf(d);
  n["fontSize"] = f.fontSize;
  n["lines"] = f.lines;
  n["inkRect"] = Of(f.ink);
  const Rect& r = d.rect;
  const Rect& b = f.ink;
  // A text with no lines fits. Otherwise the ink may pass each edge by 1: in a rectangle from x 10
  // to 110, ink from 9 to 111 fits and ink starting at 8.5 does not.
  n["fits"] = f.lines == 0 || (b.x >= r.x - kFitSlack && b.y >= r.y - kFitSlack && b.x + b.w <= r.x + r.w + kFitSlack &&
                               b.y + b.h <= r.y + r.h + kFitSlack);
}

Json Node(const GameObject* o, TextLayout* layout) {
  Json n = Json::object();
  n["name"] = o->name();
  n["active"] = o->activeInHierarchy();
  Vector3 p = o->position();
  n["position"] = {p.x, p.y, p.z};
  Json comps = Json::array();
  Json off = Json::array();
  for (auto& c : o->components()) {
    comps.push_back(c->TypeName());
    if (!c->enabled()) off.push_back(c->TypeName());
  }
  n["components"] = comps;
  // Switched-off components: an effect that runs only while enabled (a cross-fade) shows here.
  if (!off.empty()) n["disabled"] = off;
  if (auto* r = o->GetComponent<RectTransform>()) n["rect"] = Of(r->WorldRect());
  if (auto* t = o->GetComponent<Text>()) {
    n["text"] = t->text;
    TextFacts(*t, layout, n);
  } else if (auto* tm = o->GetComponent<TextMesh>()) {
    n["text"] = tm->text;
    n["color"] = Of(tm->color);
    n["fontSize"] = tm->fontSize;
  }
  if (auto* b = o->GetComponent<Button>()) n["interactable"] = b->interactable();
  // hitRect is missing when the object has no enabled click handler, and also when no press-taking
  // rectangle leads to it.
  if (const UIElement* control = TouchTarget::ControlOn(*o))
    if (auto hit = TouchTarget::HitRect(*control)) n["hitRect"] = Of(*hit);
  // Inactive children stay in the dump with active false; destroyed ones are skipped.
  Json kids = Json::array();
  for (auto& ch : o->children())
    if (!ch->destroyed()) kids.push_back(Node(ch.get(), layout));
  n["children"] = kids;
  return n;
}
}  // namespace

Json Objects(const Runtime& rt, TextLayout* layout) {
  Json a = Json::array();
  for (auto* root : {rt.persistentRoot(), rt.sceneRoot()})
    for (auto& ch : root->children())
      if (!ch->destroyed()) a.push_back(Node(ch.get(), layout));
  return a;
}

Json Prefs(const IPrefStore& store) {
  Json o = Json::object();
  for (auto& [k, v] : store.All()) {
    if (v.isInt)
      o[k] = v.i;
    else if (Utf8::Valid(v.s))
      o[k] = v.s;
    else
      o[k] = Json{{kNotUtf8, Base64(v.s)}};
  }
  return o;
}

Json Safe(const Runtime& rt) {
  const ScreenSettings::SafeArea& s = rt.screen.safe;
  return {{"top", s.top}, {"right", s.right}, {"bottom", s.bottom}, {"left", s.left}};
}

Json All(const Runtime& rt, TextLayout* layout) {
  Json d = Json::object();
  d["scene"] = rt.sceneName();
  d["objects"] = Objects(rt, layout);
  d["safe"] = Safe(rt);
  d["prefs"] = Prefs(rt.prefs());
  d["log"] = Log::Lines();
  return d;
}
}  // namespace StateDump
