#pragma once
// One bookmark of the event page's row: its colour says shown, open, closed or forecast.
#include <cstdint>

#include "platform/Component.h"

class Button;
class Image;

class EventBookMarkClass : public Component {
 public:
  COMPONENT(EventBookMarkClass)
  int32_t Status = 0;  // 0 the page shown, 1 open, 2 closed
  Image* Img = nullptr;
  Button* btn = nullptr;

  void Awake() override;
  // A closed route's bookmark stops taking touches; other states leave that as it was.
  void SetStatus(int _Data, Color _color);

 private:
  void Bind();
};
