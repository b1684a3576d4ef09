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
