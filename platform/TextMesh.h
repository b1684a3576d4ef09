#pragma once
// Text drawn in the world (above world sprites of lower sorting order), centred on its object.
#include <string>

#include "platform/Component.h"

class TextMesh : public Component {
 public:
  COMPONENT(TextMesh)
  std::string text;
  int fontSize = 32;  // design pixels
  Color color{1, 1, 1, 1};
  int sortingOrder = 100;
  bool outline = true;
};
