/*
 * Feeds composed text, committed text and backspaces to the focused input field through the
 * runtime, and separately runs a table of links through the URL filter, where other schemes,
 * spaces, line breaks and empty text are refused.
 */
#include <gtest/gtest.h>

#include "platform/InputField.h"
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
  // Two of the four places are taken, so 😀 and é fill the field and 雜貨店 is dropped: input that
  // overflows is cut to what fits, not refused whole.
  w.rt->TextInput("😀é雜貨店");
  EXPECT_EQ(field->text, "星仔😀é");
  w.rt->KeyBackspace();
  w.rt->KeyBackspace();
  EXPECT_EQ(field->text, "星仔");
}

TEST(UrlOpener, OnlyPlainHttpAndHttpsLinks) {
  struct Case {
    const char* url;
    bool ok;
  };
  for (auto c :
       {Case{"https://example.org/starshop", true}, Case{"http://example.org", true}, Case{"file:///etc/passwd", false},
        Case{"javascript:alert(1)", false}, Case{"https://example.org/a b", false},
        Case{"https://x.org/\n--flag", false}, Case{"HTTPS//missing-colon", false}, Case{"", false}})
    EXPECT_EQ(UrlOpener::IsAllowed(c.url), c.ok) << c.url;
}
