#pragma once
// A one-line text field. A press focuses it and starts text input (IME composition shown as typed
// but not yet committed). textComponent shows the text, placeholder shows while it is empty.
#include <string>

#include "platform/Event.h"
#include "platform/UIElement.h"

class Text;
class GameObject;

class InputField : public UIElement {
 public:
  COMPONENT(InputField)
  InputField() { raycastTarget = true; }
  std::string text;
  std::string composition;
  int characterLimit = 0;  // in characters as the player sees them (Grapheme); 0 = none
  Text* textComponent = nullptr;
  GameObject* placeholder = nullptr;
  Event<const std::string&> onValueChanged;
  bool HandlesClick() const override { return true; }
  void OnPress() override;
  void OnClick() override {}
  void Insert(const std::string& utf8);
  void Backspace();
  void SetComposition(const std::string& utf8);
  void LateUpdate() override;
  void OnDisable() override;
  bool focused() const;
};
