#pragma once
// Shows whether a button can be used: every image and text on it and below it takes the button's
// normal or disabled colour, and its outline effects are on only while it can be used. Follows a
// change made by code on the next frame, and a click at once.
#include <vector>

#include "platform/Component.h"

class Button;
class Image;
class Text;
class Outline;

class ButtonDisplay : public Component {
 public:
  COMPONENT(ButtonDisplay)
  Button* btn = nullptr;
  std::vector<Image*> Image_Arr;
  std::vector<Text*> Text_Arr;
  std::vector<Outline*> Outline_Arr;
  bool temp = true;  // whether the button was usable at the last refresh

  void Awake() override;
  void Update() override;
  void SetDisplay();
};
