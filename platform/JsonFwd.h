#pragma once
// The JSON value type without the codec, for headers that only pass values along or hold them
// behind pointers; their sources include platform/Json.h.
#include <nlohmann/json_fwd.hpp>

using Json = nlohmann::ordered_json;
