#pragma once
// The records page of the home scene: the endings reached on each route by name, the galleries'
// collection, the chapters read, the time played, the guests served and the money earned. Filled
// afresh each time it opens.
#include <string>

#include "platform/Component.h"
#include "platform/Vec.h"

class GameObject;
class Text;

class RecordsPageControl : public Component {
 public:
  COMPONENT(RecordsPageControl)
  GameObject* Rows = nullptr;  // design-time: the panel's part that holds the rows

  // Bound to Records_Button.
  void Open();
  // Bound to Records_Close.
  void Close();

 private:
  void Fill();
  Text* Row(const std::string& name, const std::string& text, Vector2 center, Vector2 size, int fontSize, bool bold,
            bool left);
};
