#pragma once
// The keys the save holds and how start-up reads each one: what an import must be able to decode,
// and what an export or a backup leaves out.
#include <string>

#include "platform/Services.h"

namespace SaveKeys {
// A byte-for-byte copy of an unreadable value ("<key>.corrupt.N"): never exported or backed up.
bool IsCopyAside(const std::string& key);
// Whether value reads under key with the decoder start-up uses for it (a record, a list, an integer
// in its range); keys this build does not know read as they are. why names what does not read.
bool Decodes(const std::string& key, const PrefValue& value, std::string& why);
}  // namespace SaveKeys
