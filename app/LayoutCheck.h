#pragma once
// What a player would call a broken screen, found from the frame's draw list: a text that does not
// fit its rectangle, a text outside the panel that pops it in (its nearest ancestor with a
// PopupEffect), two texts whose ink overlaps where nothing drawn between them hides the first;
// and once nothing pops any more, a control whose touch area is under kMinTouch on its shorter
// side, and a text whose ink stands out from the pixels behind it by less than its contrast
// (WCAG relative luminance; kReadingContrast for the story's dialogue and name plate, kContrast
// for the rest). Each fault is one line naming the object.
#include <string>
#include <vector>

class Runtime;
class SoftRenderer;

namespace LayoutCheck {
inline constexpr float kMinTouch = 80;  // canvas units
inline constexpr float kContrast = 4.5f;
inline constexpr float kReadingContrast = 7;
// The faults of the current frame; open adds the touch areas and the contrast.
std::vector<std::string> Faults(Runtime& rt, SoftRenderer& renderer, bool open);
// Whether some panel is still popping in.
bool Popping(const Runtime& rt);
}  // namespace LayoutCheck
