#pragma once
// The two-button dialog every page uses: a message, a confirm button and a second button, shown
// with a short pop-in.
#include <string>

#include "platform/Component.h"

class Text;
class Button;
class GameObject;

class DialogClass : public Component {
 public:
  COMPONENT(DialogClass)
  Text* Dialog_Txt = nullptr;
  Button* SelectA = nullptr;    // confirm
  Button* SelectB = nullptr;    // cancel or the other option
  GameObject* Panel = nullptr;  // the part that pops in (design-time)

  void Update() override;
  // Shows the dialog with a new message / with the designed one.
  void SetMessage(const std::string& _Str);
  void SetMessage();
  void Close();

  static constexpr float kPopSeconds = 0.18f;
  static constexpr float kPopFrom = 0.8f;  // starting scale of the panel
  static constexpr float kPopVolume = 2;   // the pop sound stands out over the page

 private:
  void Popup();
  float popTimer_ = kPopSeconds;
};
