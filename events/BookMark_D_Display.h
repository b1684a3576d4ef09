#pragma once
// The label of route D's bookmark: the heroine's name once her route has been opened, else "?".
#include "platform/Component.h"

class Text;

class BookMark_D_Display : public Component {
 public:
  COMPONENT(BookMark_D_Display)
  Text* Name_txt = nullptr;

  void OnEnable() override;
};
