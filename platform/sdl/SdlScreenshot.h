#pragma once
// The current frame drawn by the software renderer into a PNG file of the given size.
#include <string>

class Runtime;

namespace SdlScreenshot {
bool Write(Runtime& rt, int width, int height, const std::string& file, std::string& error);
}
