#include "platform/InputField.h"

#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Text.h"

namespace {
size_t CodePoints(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

bool InputField::focused() const { return Runtime::Current()->focusedField == this; }

void InputField::OnPress() { Runtime::Current()->focusedField = this; }

void InputField::Insert(const std::string& utf8) {
  composition.clear();
  // Keep whole code points only, up to the limit.
  size_t i = 0;
  while (i < utf8.size()) {
    size_t len = 1;
    unsigned char c = utf8[i];
    if (c >= 0xF0)
      len = 4;
    else if (c >= 0xE0)
      len = 3;
    else if (c >= 0xC0)
      len = 2;
    if (characterLimit > 0 && CodePoints(text) >= static_cast<size_t>(characterLimit)) break;
    if (c >= 0x20) text += utf8.substr(i, len);  // control characters stay out of names
    i += len;
  }
  onValueChanged.Invoke(text);
}

void InputField::Backspace() {
  if (text.empty()) return;
  size_t i = text.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
  text.erase(i);
  onValueChanged.Invoke(text);
}

void InputField::SetComposition(const std::string& utf8) { composition = utf8; }

void InputField::LateUpdate() {
  std::string shown = text + composition;
  // The caret blinks after typed text; an empty field shows its placeholder instead.
  if (focused() && !shown.empty() && static_cast<int64_t>(Runtime::Current()->time.time * 2) % 2 == 0) shown += "|";
  if (textComponent) textComponent->text = shown;
  if (placeholder) placeholder->SetActive(text.empty() && composition.empty());
}

void InputField::OnDisable() {
  if (focused()) Runtime::Current()->focusedField = nullptr;
}
