/*
 * Applies one theme to all outlines and images; an index missing from either colour list changes
 * nothing, so a theme is never half applied.
 */
#include "story/StoryColorControl.h"

#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Outline.h"

void StoryColorControl::SetColor(int _Index) {
  if (_Index < 0 || _Index >= static_cast<int>(OutLineColor_Arr.size()) ||
      _Index >= static_cast<int>(Color_Arr.size())) {
    Log::Error("沒有第 " + std::to_string(_Index) + " 組對話配色");
    return;
  }
  for (Outline* o : Outline_Arr) o->effectColor = OutLineColor_Arr[_Index];
  for (Image* i : Image_Arr) i->color = Color_Arr[_Index];
}
