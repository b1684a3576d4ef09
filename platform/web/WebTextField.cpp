/*
 * Lays the page's input element over the active text field on each Sync and carries focus and text
 * between the two. Position and text go out first, then the element's focus and value changes are
 * taken, each reported once. If the field's rules alter what was typed, the result goes back to
 * the element so both sides match.
 */
#include "platform/web/WebTextField.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string>

#include "platform/GameObject.h"
#include "platform/InputField.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"

namespace {
EM_JS(void, web_text_show, (float x, float y, float w, float h, const char* text),
      { WebText.show(x, y, w, h, UTF8ToString(text)); });
EM_JS(void, web_text_hide, (), { WebText.hide(); });
EM_JS(void, web_text_set, (const char* text), { WebText.set(UTF8ToString(text)); });
// 1 focused, 0 not, -1 unchanged since the last call.
EM_JS(int, web_text_take_focus, (), {
  if (!WebText.focusChanged) return -1;
  WebText.focusChanged = false;
  return WebText.focused ? 1 : 0;
});
// The element's text and composition since the last call, or null when unchanged.
EM_JS(char*, web_text_take_value, (char** composing), {
  if (!WebText.changed) return 0;
  WebText.changed = false;
  HEAP32[composing >> 2] = webHeapString(WebText.composing);
  return webHeapString(WebText.value);
});

// Takes ownership of a page string: copies it, then frees it. Null gives "".
std::string Take(char* s) {
  std::string out = s ? s : "";
  std::free(s);
  return out;
}

bool OnScreen(InputField* f) { return f && f->enabled() && f->gameObject()->activeInHierarchy() && f->rect(); }
}  // namespace

void WebTextField::Sync(Runtime& rt) {
  InputField* field = rt.Find<InputField>();
  if (!OnScreen(field)) field = nullptr;
  if (field != shown_) {
    if (!field) web_text_hide();
    // Focus is cleared only if the departing field still holds it.
    if (shown_ && rt.focusedField == shown_) rt.focusedField = nullptr;
    shown_ = field;
  }
  if (!field) return;
  const Rect r = field->rect()->WorldRect();
  web_text_show(r.x, r.y, r.w, r.h, field->text.c_str());
  const int focus = web_text_take_focus();
  if (focus == 1) rt.focusedField = field;
  if (focus == 0 && rt.focusedField == field) rt.focusedField = nullptr;
  char* composing = nullptr;
  char* value = web_text_take_value(&composing);
  // composing is filled only along with a value, so there is nothing to free here.
  if (!value) return;
  const std::string typed = Take(value);
  // The element reports its whole text, so the old text must go before Insert.
  field->text.clear();
  field->Insert(typed);
  field->SetComposition(Take(composing));
  if (field->text != typed) web_text_set(field->text.c_str());
}
