#include <gtest/gtest.h>

#include <map>

#include "platform/Json.h"

// The straight reading must never take text the tree's reading refuses, nor read it otherwise:
// every text here is read both ways and compared; the plain forms must go straight.
namespace {
struct Line {
  int Price = 0;
  std::string name = "n";
  bool Flag = false;
  float Ratio = 0;
  uint8_t Small = 0;
  std::vector<int> Jumps;
  std::map<std::string, int> Counts;
  FIELDS(Price, name, Flag, Ratio, Small, Jumps, Counts)
};

// What the tree's reading makes of text, as the codec's own text; "" when it refuses it.
std::string ThroughTree(const std::string& text) {
  Json j;
  std::string error;
  std::vector<Line> out;
  if (!JsonCodec::Parse(text, j, "t", error)) return "";
  try {
    if (!JsonCodec::FromJson(j, out, error)) return "";
  } catch (const Json::exception&) {
    return "";
  }
  return JsonCodec::ToText(out);
}

std::string Straight(const std::string& text) {
  std::vector<Line> out;
  return JsonCodec::Reader(text).ReadDocument(out) ? JsonCodec::ToText(out) : "";
}
}  // namespace

TEST(JsonReader, PlainFormsGoStraightAndReadAsTheTreeReadsThem) {
  const std::string plain[] = {
      R"([])",
      " [ ] \n",
      R"([{}])",
      R"([{"Price": 3, "name": "阿星", "Flag": true, "Ratio": 0.5, "Small": 255, "Jumps": [1, -2]}])",
      R"([{"name": "a\"b\\c\/d\b\f\n\r\t\u0041\u00e9\u4e2d\ud83d\ude00"}])",
      R"([{"Price": -0, "Ratio": -1.5e3, "Small": 0}, {"Price": -2147483648}, {"Price": 2147483647}])",
      R"([{"Ratio": 7}, {"Ratio": 1E-2}, {"Ratio": 0.0000001}])",
      R"([{"Ratio": -0}, {"Ratio": 18446744073709551615}, {"Ratio": 99999999999999999999}])",  // as whole numbers
      R"([{"name": null, "Price": null, "Unknown": {"deep": [1, 2.5, "x", true, false, null, {}]}}])",
      R"([{"Jumps": [], "name": ""}, {"name": "n", "Price": 1, "Flag": false}])",
      R"([{"Counts": {"a": 1, "b": 2}}])",
      "[{\"name\":\"\xe4\xb8\xad\xf0\x9f\x98\x80\"}]",
      R"([{"Flag": false, "Price": 1}])",  // keys out of the record's order
  };
  for (const auto& text : plain) {
    SCOPED_TRACE(text);
    const std::string straight = Straight(text);
    EXPECT_NE(straight, "");
    EXPECT_EQ(straight, ThroughTree(text));
  }
}

TEST(JsonReader, WhatItDoesNotTakeIsLeftToTheTree) {
  const std::string cases[] = {
      "\xEF\xBB\xBF[]",                    // byte-order mark: the library skips it
      R"([{"Price": 1, "Price": null}])",  // a key twice: the last one holds
      R"([{"Price": 1, "Price": 2}])",     //
      R"([{"Price": 1.0}])",
      R"([{"Price": 1e2}])",  // a whole number written as a fraction
      R"([{"Price": 2147483648}])",
      R"([{"Small": 256}])",  // beyond the field
      R"([{"Small": -1}])",
      R"([{"Price": 99999999999999999999}])",
      R"([{"Ratio": 1e400}])",
      R"([{"Ratio": 1e39}])",
      R"([{"Unknown": 1e400}])",
      R"([{"Price": "1"}])",
      R"([{"name": 1}])",
      R"([{"Flag": 0}])",
      R"([{"Jumps": {}}])",
      R"({})",
      R"([{"name": "\ud83d"}])",
      R"([{"name": "\ude00"}])",
      R"([{"name": "\x"}])",  // broken escapes
      "[{\"name\": \"\xff\"}]",
      "[{\"name\": \"\xc0\x80\"}]",
      "[{\"name\": \"\xed\xa0\x80\"}]",  // not UTF-8
      "[{\"name\": \"a\nb\"}]",          // a control character in a string
      R"([{"Price": 01}])",
      R"([{"Price": +1}])",
      R"([{"Ratio": .5}])",
      R"([{"Ratio": 1.}])",
      R"([{"Ratio": 1e}])",
      R"([{},])",
      R"([{"Price": 1,}])",
      R"([{"Price" 1}])",
      R"([{Price: 1}])",
      R"([{}] x)",
      R"([{}]])",
      "[",
      R"([{"name": "x})",
      "",
      "  ",
      R"([nul])",
      R"([{"Flag": tru}])",
      R"([{"Flag": nullx}])",
      std::string(300, '[') + std::string(300, ']'),
      "[{\"Unknown\": " + std::string(300, '[') + std::string(300, ']') + "}]",
  };
  for (const auto& text : cases) {
    SCOPED_TRACE(text.substr(0, 60));
    const std::string straight = Straight(text);
    if (straight.empty()) continue;  // left to the tree: the codec reads it that way
    EXPECT_EQ(straight, ThroughTree(text));
  }
  // Refused straight, the codec's messages are the tree's own.
  std::vector<Line> out;
  std::string error;
  EXPECT_FALSE(JsonCodec::FromText(R"([{"Price": 1}, {"Price": "x"}])", out, "Story/A", error));
  EXPECT_EQ(error, "Story/A: [1].Price: expected an integer");
  EXPECT_FALSE(JsonCodec::FromText("[{\"Price\": 1},\n oops]", out, "Story/A", error));
  EXPECT_EQ(error, "Story/A: line 2, column 2: not valid JSON");
  EXPECT_TRUE(JsonCodec::FromText("\xEF\xBB\xBF[{\"Price\": 4}]", out, "Story/A", error)) << error;
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].Price, 4);
}
