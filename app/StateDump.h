#pragma once
// The state as one JSON object: scene, object tree, safe area, preference store and development log.
#include "platform/JsonFwd.h"

class Runtime;
class IPrefStore;

namespace StateDump {
Json Objects(const Runtime& rt);
// Key to value. A text that is not valid UTF-8 (a damaged save) cannot stand in JSON as it is: it
// becomes {"not_utf8_base64": "<its bytes in base64>"}, so the dump still works and keeps every byte.
inline constexpr const char* kNotUtf8 = "not_utf8_base64";
Json Prefs(const IPrefStore& store);
// What the screen covers at each edge, in canvas units: {"top": T, "right": R, "bottom": B, "left": L}.
Json Safe(const Runtime& rt);
Json All(const Runtime& rt);
}  // namespace StateDump
