/*
 * Passes a tap on a chapter title to the event control, along with the node the title belongs to.
 * Awake looks up both and hooks the click; a tap does nothing while either is missing.
 */
#include "events/ChapterButton.h"

#include "events/ChapterClass.h"
#include "events/CharacterEventControl.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Prefab.h"
#include "platform/Runtime.h"

REGISTER_TEMPLATE_COMPONENT(ChapterButton, [](GameObject& o, const Json&, const JsonRead&) -> Component* {
  return o.AddComponent<ChapterButton>();
});

void ChapterButton::Awake() {
  CharacterEvent_Control = Runtime::Current()->Find<CharacterEventControl>();
  if (!Chapter_Class && gameObject()->parent()) Chapter_Class = gameObject()->parent()->GetComponent<ChapterClass>();
  if (auto* b = gameObject()->GetComponent<Button>()) b->onClick.AddPersistentListener([this] { OnClick(); });
}

void ChapterButton::OnClick() {
  // Tries again when the lookup in Awake found no control.
  if (!CharacterEvent_Control) CharacterEvent_Control = Runtime::Current()->Find<CharacterEventControl>();
  if (CharacterEvent_Control && Chapter_Class) CharacterEvent_Control->setButtonEvent(*Chapter_Class);
}
