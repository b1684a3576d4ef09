#pragma once
// The state as one JSON object: scene, object tree, safe area, preference store and development log.
#include "platform/JsonFwd.h"

class Runtime;
class IPrefStore;
class TextLayout;

namespace StateDump {
// Every object: name, active, position, components; a UI object's rect; a text's ink (colour,
// size as drawn, laid-out lines, their bounds and whether they fit, read from layout when given);
// a control's touch area and a button's interactable.
Json Objects(const Runtime& rt, TextLayout* layout = nullptr);
// Key to value. A text that is not valid UTF-8 (a damaged save) cannot stand in JSON as it is: it
// becomes {"not_utf8_base64": "<its bytes in base64>"}, so the dump still works and keeps every byte.
inline constexpr const char* kNotUtf8 = "not_utf8_base64";
Json Prefs(const IPrefStore& store);
// What the screen covers at each edge, in canvas units: {"top": T, "right": R, "bottom": B, "left": L}.
Json Safe(const Runtime& rt);
Json All(const Runtime& rt, TextLayout* layout = nullptr);
}  // namespace StateDump
