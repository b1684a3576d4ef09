#pragma once
// The dialogue's two colour themes: 0 for plain lines, 1 while a viewpoint caption is shown.
#include <vector>

#include "platform/Component.h"

class Image;
class Outline;

class StoryColorControl : public Component {
 public:
  COMPONENT(StoryColorControl)
  std::vector<Color> Color_Arr;         // image tint per theme
  std::vector<Color> OutLineColor_Arr;  // outline colour per theme
  std::vector<Outline*> Outline_Arr;
  std::vector<Image*> Image_Arr;

  void SetColor(int _Index);
};
