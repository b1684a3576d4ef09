#pragma once
// The first bytes of a 16 x 32 PNG: enough for a store that reads sizes only and decodes no pixels.
#include <string>

inline std::string FakePng() { return {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x20", 24}; }
