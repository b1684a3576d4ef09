#pragma once
// The two-button dialog every page uses: a message, a confirm button and a second button, shown
// with the pop-in of its panel.
#include <string>

#include "platform/Component.h"

class Text;
class Button;
class PopupEffect;

class DialogClass : public Component {
 public:
  COMPONENT(DialogClass)
  Text* Dialog_Txt = nullptr;
  Button* SelectA = nullptr;            // confirm
  Button* SelectB = nullptr;            // cancel or the other option
  PopupEffect* Popup_Effect = nullptr;  // on the panel, which pops in (design-time)

  // Shows the dialog with a new message / with the designed one.
  void SetMessage(const std::string& _Str);
  void SetMessage();
  void Close();
};
