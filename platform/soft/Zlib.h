#pragma once
// zlib streams through stb's functions (the ones the PNG reader and writer use), so the browser
// build needs no zlib of its own.
#include <cstddef>
#include <optional>
#include <string>

namespace Zlib {
// The bytes as a zlib stream at the highest compression stb offers.
std::string Compress(const std::string& bytes);
// The bytes a zlib stream holds when they are exactly `size` bytes; nullopt for a damaged stream or
// one that holds more or less. Never allocates more than `size`, so a stream that would unpack to
// gigabytes costs nothing.
std::optional<std::string> Inflate(const std::string& stream, size_t size);
}  // namespace Zlib
