/*
 * Feeds typing to a text field through the runtime and reads back what the field and its label
 * hold, then checks which links the opener accepts. Input goes to the runtime's focusedField, so
 * both field tests set it before they type. TextEditing changes only the composition, while
 * TextInput commits text and clears the composition.
 */
#include <gtest/gtest.h>

#include "platform/InputField.h"
#include "platform/Text.h"
#include "platform/UrlOpener.h"
#include "tests/support/TestWorld.h"
#include "ui/UIFactory.h"

TEST(InputField, KeepsWholeCharactersUpToItsLimit) {
  TestWorld w{TestWorld::Fixtures()};
  GameObject* canvas = UIFactory::Canvas("Canvas");
  auto* field = UIFactory::Rect(canvas, "F", {0, 0}, {200, 60})->AddComponent<InputField>();
  field->characterLimit = 4;
  w.rt->focusedField = field;
  w.rt->TextEditing("ㄒㄧㄥ");  // composing: shown, not yet typed
  EXPECT_EQ(field->composition, "ㄒㄧㄥ");
  EXPECT_TRUE(field->text.empty());
  w.rt->TextInput("星仔\t");
  EXPECT_EQ(field->text, "星仔");  // control characters never reach a name
  EXPECT_TRUE(field->composition.empty());
  // Two characters are already held, so of these five only the first two fit under the limit of 4.
  w.rt->TextInput("😀é雜貨店");
  EXPECT_EQ(field->text, "星仔😀é");
  w.rt->KeyBackspace();
  w.rt->KeyBackspace();
  EXPECT_EQ(field->text, "星仔");
}

TEST(InputField, TheCompositionIsUnderlinedWithAStillCaretAfterIt) {
  TestWorld w{TestWorld::Fixtures()};
  GameObject* canvas = UIFactory::Canvas("Canvas");
  auto* field = UIFactory::Rect(canvas, "F", {0, 0}, {300, 60})->AddComponent<InputField>();
  field->textComponent =
      UIFactory::Label(field->gameObject(), "Text", "", {0, 0}, {300, 60}, 32, {0, 0, 0, 1}, TextAnchor::MiddleLeft);
  w.rt->focusedField = field;
  w.rt->TextInput("星");
  w.rt->TextEditing("ㄗㄞˇ");
  // Over a whole second of frames the caret stays after the composition, which alone is underlined.
  for (int i = 0; i < 70; ++i) {
    w.Frame();
    ASSERT_EQ(field->textComponent->text, "星ㄗㄞˇ|") << "frame " << i;
    // The offsets count UTF-8 bytes, not characters: 星 takes three, so the underline starts at 3
    // and ends where the composition's bytes do, before the caret.
    ASSERT_EQ(field->textComponent->underlineFrom, 3);
    ASSERT_EQ(field->textComponent->underlineTo, 3 + static_cast<int>(std::string("ㄗㄞˇ").size()));
  }
  // Committed, nothing is underlined and the caret blinks again.
  w.rt->TextInput("仔");
  // One frame without the bar is enough to show blinking; which frame it falls on is left open.
  bool caretOff = false;
  for (int i = 0; i < 70; ++i) {
    w.Frame();
    EXPECT_EQ(field->textComponent->underlineFrom, field->textComponent->underlineTo);
    caretOff = caretOff || field->textComponent->text == "星仔";
  }
  EXPECT_TRUE(caretOff);
}

TEST(UrlOpener, OnlyPlainHttpAndHttpsLinks) {
  struct Case {
    const char* url;
    bool ok;
  };
  // A space or a line break refuses a link even when its scheme is right.
  for (auto c :
       {Case{"https://example.org/starshop", true}, Case{"http://example.org", true}, Case{"file:///etc/passwd", false},
        Case{"javascript:alert(1)", false}, Case{"https://example.org/a b", false},
        Case{"https://x.org/\n--flag", false}, Case{"HTTPS//missing-colon", false}, Case{"", false}})
    EXPECT_EQ(UrlOpener::IsAllowed(c.url), c.ok) << c.url;
}
