/*
 * Turns small records into JSON text and back through the codec, which works from the fields each
 * struct lists in FIELDS. Failed reads are judged by the returned false and the error text, which
 * starts with the source name passed in.
 */
#include <gtest/gtest.h>

#include "platform/Json.h"

namespace {
struct Inner {
  int Value = 7;
  FIELDS(Value)
};
struct Record {
  int ID = -1;
  std::string Name = "none";
  bool Flag = false;
  std::vector<Inner> Items;
  FIELDS(ID, Name, Flag, Items)
};
struct Float {
  float Ratio = 0;
  FIELDS(Ratio)
};
}  // namespace

TEST(JsonCodec, WritesFieldsInDeclarationOrder) {
  Record r{3, "阿明", true, {{1}, {2}}};
  EXPECT_EQ(JsonCodec::ToText(r), R"({"ID":3,"Name":"阿明","Flag":true,"Items":[{"Value":1},{"Value":2}]})");
}

TEST(JsonCodec, UnknownKeysIgnoredMissingKeysKeepDefaults) {
  Record r;
  std::string err;
  ASSERT_TRUE(JsonCodec::FromText(R"({"Name":"x","Extra":[1,2],"Items":[{}]})", r, "t", err)) << err;
  EXPECT_EQ(r.ID, -1);
  EXPECT_EQ(r.Name, "x");
  ASSERT_EQ(r.Items.size(), 1u);
  // The item came from an empty object, so defaults hold inside list elements too.
  EXPECT_EQ(r.Items[0].Value, 7);
}

TEST(JsonCodec, ErrorsNameSourceKeyAndPosition) {
  struct Case {
    const char* text;
    const char* expect;
  };
  for (auto c : {Case{R"({"ID":"three"})", "save: ID: expected an integer"},
                 Case{R"({"Items":[{"Value":1},{"Value":"x"}]})", "save: Items[1].Value: expected an integer"},
                 Case{"{\n  \"ID\": 1,\n  oops\n}", "save: line 3, column 3: not valid JSON"},
                 Case{"[1,2]", "save: expected an object"}}) {
    Record r;
    std::string err;
    EXPECT_FALSE(JsonCodec::FromText(c.text, r, "save", err));
    EXPECT_EQ(err, c.expect) << c.text;
  }
}

// What the JSON library throws is caught at the codec and reported with the source and the key.
TEST(JsonCodec, NumbersAndNestingBeyondTheLimitsAreErrorsNotExceptions) {
  struct Case {
    std::string text;
    const char* expect;  // the error must contain this
  };
  // Raw strings keep the backslash, so the Name case holds an invalid escape, reported at its x in
  // column 11. In the last case 256 open brackets are accepted and the 257th is refused.
  const Case cases[] = {
      {R"({"ID":1e400})", "save: ID: number overflow parsing '1e400'"},
      {R"({"Items":[{"Value":-1e400}]})", "save: Items.Value: number overflow"},
      {"[1e400]", "save: number overflow"},
      {R"({"ID":99999999999})", "save: ID: integer out of range"},
      {R"({"ID":-2147483649})", "save: ID: integer out of range"},
      {R"({"ID":18446744073709551615})", "save: ID: integer out of range"},
      {R"({"Name":"\xff"})", "save: line 1, column 11: not valid JSON"},
      {std::string(100000, '[') + std::string(100000, ']'), "save: line 1, column 257: nested deeper than 256"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    Record r;
    std::string err;
    EXPECT_FALSE(JsonCodec::FromText(c.text, r, "save", err));
    EXPECT_NE(err.find(c.expect), std::string::npos) << err;
  }
  // 1e300 fits a double, so the number itself parses; it is the narrowing to float that fails.
  // 1e400 above fails earlier, in parsing.
  Float f;
  std::string err;
  EXPECT_FALSE(JsonCodec::FromText(R"({"Ratio":1e300})", f, "t", err));
  EXPECT_EQ(err, "t: Ratio: number out of range");
  Record r;
  // The lowest 32-bit value is accepted, while one less is refused in the table above.
  EXPECT_TRUE(JsonCodec::FromText(R"({"ID":-2147483648})", r, "t", err)) << err;
  EXPECT_EQ(r.ID, INT32_MIN);
}

TEST(JsonCodec, TextThatIsNotUtf8IsWrittenWithoutThrowing) {
  Record r;
  // The literal is split because a hex escape takes every hex digit after it and would swallow the
  // b. The stray byte comes out as U+FFFD, the bytes EF BF BD.
  r.Name =
      "a\xff"
      "b";
  EXPECT_EQ(JsonCodec::ToText(r),
            "{\"ID\":-1,\"Name\":\"a\xEF\xBF\xBD"
            "b\",\"Flag\":false,\"Items\":[]}");
}
