#pragma once
// The state as one JSON object: scene, object tree, preference store and development log.
#include "platform/JsonFwd.h"

class Runtime;
class IPrefStore;

namespace StateDump {
Json Objects(const Runtime& rt);
Json Prefs(const IPrefStore& store);
Json All(const Runtime& rt);
}  // namespace StateDump
