/*
 * Fills and colours a result node's two ending buttons. Awake and both setters go through Bind, so
 * a setter also works before Awake has run. SetData needs Result_Data assigned first and does
 * nothing without it; SetStatus touches colours alone, so either may run first.
 */
#include "events/ResulClass.h"

#include "events/data/EventResultData.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/Text.h"

REGISTER_TEMPLATE_COMPONENT(ResulClass, [](GameObject& o, const Json&, const JsonRead&) -> Component* {
  return o.AddComponent<ResulClass>();
});

namespace {
void Paint(Button* b, Color c) {
  if (!b) return;
  if (auto* img = b->gameObject()->GetComponent<Image>()) img->color = c;
}
}  // namespace

void ResulClass::Awake() { Bind(); }

void ResulClass::Bind() {
  // One button found is enough to stop here; binding again would add a second click listener to
  // it.
  if (SelectA_Button || SelectB_Button) return;
  if (GameObject* a = gameObject()->FindChild("SelectA_Button")) SelectA_Button = a->GetComponent<Button>();
  if (GameObject* b = gameObject()->FindChild("SelectB_Button")) SelectB_Button = b->GetComponent<Button>();
  if (SelectA_Button) SelectA_Button->onClick.AddPersistentListener([this] { JumpToStory(0); });
  if (SelectB_Button) SelectB_Button->onClick.AddPersistentListener([this] { JumpToStory(1); });
}

void ResulClass::SetData() {
  Bind();
  if (!Result_Data) return;
  const auto& list = Result_Data->Result_List;
  auto name = [&](size_t i) { return i < list.size() ? list[i].Result : std::string(); };
  Button* buttons[2] = {SelectA_Button, SelectB_Button};
  for (size_t i = 0; i < 2; ++i)
    if (buttons[i])
      if (GameObject* t = buttons[i]->gameObject()->FindChild("Text"))
        if (auto* label = t->GetComponent<Text>()) label->text = name(i);
  const int s = Result_Data->Status;
  // Bits: 1 shows A, 2 shows B, 3 both, 0 neither. Outside 0 to 3 the labels change but visibility
  // stays.
  if (s < 0 || s > 3) return;
  if (SelectA_Button) SelectA_Button->gameObject()->SetActive(s & 1);
  if (SelectB_Button) SelectB_Button->gameObject()->SetActive(s & 2);
}

void ResulClass::SetStatus(int _Value) {
  Bind();
  // A choice, not bits: 0 greys both, and 3 is ignored.
  if (_Value < 0 || _Value > 2) return;
  Paint(SelectA_Button, _Value == 1 ? kWhite : kGrey);
  Paint(SelectB_Button, _Value == 2 ? kWhite : kGrey);
}

void ResulClass::JumpToStory(int _Resul_Index) { Log::Info("此功能取消"); }
