#include "platform/InputField.h"

#include "platform/BidiControls.h"
#include "platform/GameObject.h"
#include "platform/Grapheme.h"
#include "platform/Runtime.h"
#include "platform/Text.h"

bool InputField::focused() const { return Runtime::Current()->focusedField == this; }

void InputField::OnPress() { Runtime::Current()->focusedField = this; }

void InputField::Insert(const std::string& utf8) {
  composition.clear();
  std::string typed;
  for (char c : utf8)
    if (static_cast<unsigned char>(c) >= 0x20) typed += c;  // control characters stay out of names
  // The limit counts characters as the player sees them, and a cut keeps only whole ones: an emoji
  // with its skin tone, or a letter with its accent, is never split.
  text += typed;
  if (characterLimit > 0 && Grapheme::Count(text) > static_cast<size_t>(characterLimit)) {
    // A cut that drops the mark closing an isolate or an embedding drops its opening mark too:
    // left open, it would turn every story line the name is put into.
    text = BidiControls::DropUnclosed(Grapheme::Prefix(text, static_cast<size_t>(characterLimit)));
  }
  onValueChanged.Invoke(text);
}

void InputField::Backspace() {
  if (text.empty()) return;
  text = Grapheme::DropLast(text);
  onValueChanged.Invoke(text);
}

void InputField::SetComposition(const std::string& utf8) { composition = utf8; }

void InputField::LateUpdate() {
  std::string shown = text + composition;
  // The caret blinks after typed text; while an input method composes it stands still after the
  // composition, which is underlined: it is not the name yet. An empty field shows its placeholder.
  const bool composing = !composition.empty();
  const bool blinkOn = static_cast<int64_t>(Runtime::Current()->time.time * 2) % 2 == 0;
  if (focused() && !shown.empty() && (composing || blinkOn)) shown += "|";
  if (textComponent) {
    textComponent->text = shown;
    textComponent->underlineFrom = static_cast<int>(text.size());
    textComponent->underlineTo = static_cast<int>(text.size() + composition.size());
  }
  if (placeholder) placeholder->SetActive(text.empty() && composition.empty());
}

void InputField::OnDisable() {
  if (focused()) Runtime::Current()->focusedField = nullptr;
}
