// Saves are encoded by a writer of their own, straight into text. What it stores must be what the
// JSON library wrote before, byte for byte (old saves and new ones read alike, and a value stored
// twice compares equal), and every stored record must read back as it was written.
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "core/LocalGameCharacherData.h"
#include "core/LocalIllustratedData.h"
#include "core/PaidStoryData.h"
#include "core/PlayerData.h"
#include "core/StoryReadLines.h"
#include "core/WorkGuestData.h"
#include "platform/Json.h"

namespace {
// Texts a name or a stored number can hold: quotes and backslashes, every control character,
// DEL, CJK, emoji, and bytes that are not UTF-8 (a damaged save, read back and written again).
std::vector<std::string> Texts() {
  std::vector<std::string> texts{"",
                                 "阿明",
                                 "星仔雜貨店🌟",
                                 "👩‍👩‍👧",
                                 R"("quoted" \back\ /slash/)",
                                 std::string("nul\0inside", 10),
                                 "\x7f",
                                 "1767225600",
                                 "\xff",
                                 "\x80 lone continuation",
                                 "\xe6\x98 cut short",
                                 "\xc0\x80 overlong",
                                 "\xe0\x80\x80 overlong",
                                 "\xed\xa0\x80 surrogate",
                                 "\xf4\x90\x80\x80 past U+10FFFF",
                                 "\xf0\x9f\x8c",
                                 "ok then \xf5\x80\x80\x80"};
  std::string controls;
  for (int c = 0; c < 0x20; ++c) controls += static_cast<char>(c);
  texts.push_back(controls);
  return texts;
}

template <class T>
void ExpectSameAsLibrary(const T& value) {
  EXPECT_EQ(JsonCodec::ToText(value), JsonCodec::Dump(JsonCodec::ToJson(value)));
}

template <class T>
T ReadBack(const std::string& text) {
  T out{};
  std::string error;
  EXPECT_TRUE(JsonCodec::FromText(text, out, "test", error)) << error;
  return out;
}

PlayerData Player(const std::string& text, int32_t n) {
  PlayerData p;
  p.Name = text;
  p.WorkTime = text;
  p.GirlLevel = n, p.Chapter = -n, p.CharacherIndex = n % 5, p.StoryIndex = -1, p.Money = n;
  p.Achievement = INT32_MAX, p.Product = INT32_MIN, p.Tutorial_Index = 2, p.IsBackTime = 1;
  return p;
}

LocalGameCharacherData Character(int32_t n) {
  LocalGameCharacherData c;
  for (int i = 0; i < n; ++i) {
    c.LocalStoryData_List.push_back({n, i, i % 2});
    c.LocalEventData_List.push_back({n, i, i % 3, 2 - i % 3});
  }
  c.Socre = -n, c.IsOpen = n % 2 == 1, c.EndIndex = 3;
  return c;
}

std::vector<WorkGuestData> Crowd(const std::string& text) {
  return {{0, "1.5", "-3.0", "0.0", 0}, {7, text, text, "-0.0", 1}};
}

TEST(SaveRecordText, EveryStoredRecordIsWrittenAsTheLibraryWroteIt) {
  int32_t n = 0;
  for (const std::string& text : Texts()) {
    SCOPED_TRACE(::testing::PrintToString(text));
    ++n;
    ExpectSameAsLibrary(Player(text, n * 1000003));
    ExpectSameAsLibrary(Crowd(text));
    ExpectSameAsLibrary(std::vector<ReadChapter>{{text, {0, 3, 9, INT32_MAX}}, {"Common_00", {}}});
  }
  for (int32_t count : {0, 1, 8}) ExpectSameAsLibrary(Character(count));
  ExpectSameAsLibrary(std::vector<LocalIllustratedData>{{0, 1}, {14, 0}});
  ExpectSameAsLibrary(std::vector<LocalIllustratedData>{});
  ExpectSameAsLibrary(PaidStoryData{4, 1, 16, 2});
}

// Random bytes, most of them near the characters that need care.
TEST(SaveRecordText, RandomNamesAreWrittenAsTheLibraryWroteThem) {
  std::mt19937 random(20261223);  // NOLINT(cert-msc32-c,cert-msc51-cpp): a fixed seed, so a failure repeats
  const unsigned char near[] = {0x00, 0x08, 0x1f, 0x20, 0x22, 0x5c, 0x7f, 0x80, 0xbf, 0xc2, 0xdf, 0xe0,
                                0xed, 0xef, 0xf0, 0xf4, 0xf5, 0xff, 0xa0, 0x9f, 0x90, 0x8f, 'a',  0xe6};
  for (int round = 0; round < 3000; ++round) {
    std::string name;
    for (int k = static_cast<int>(random() % 12); k > 0; --k)
      name += static_cast<char>(random() % 3 ? near[random() % sizeof near] : random() % 256);
    PlayerData p;
    p.Name = name;
    ASSERT_EQ(JsonCodec::ToText(p), JsonCodec::Dump(JsonCodec::ToJson(p))) << ::testing::PrintToString(name);
  }
}

TEST(SaveRecordText, StoredRecordsReadBackAsTheyWere) {
  for (const std::string& text : {std::string("阿明"), std::string("\"\\\n\t\x01\x7f🌟"), std::string()}) {
    SCOPED_TRACE(::testing::PrintToString(text));
    const PlayerData p = Player(text, 42);
    const PlayerData back = ReadBack<PlayerData>(JsonCodec::ToText(p));
    EXPECT_EQ(JsonCodec::ToText(back), JsonCodec::ToText(p));
    EXPECT_EQ(back.Name, text);
    EXPECT_EQ(back.Product, INT32_MIN);
    const auto crowd = ReadBack<std::vector<WorkGuestData>>(JsonCodec::ToText(Crowd(text)));
    ASSERT_EQ(crowd.size(), 2u);
    EXPECT_EQ(crowd[1].Pos_X, text);
    EXPECT_EQ(crowd[1].Stauts, 1);
  }
  const LocalGameCharacherData c = Character(8);
  const auto back = ReadBack<LocalGameCharacherData>(JsonCodec::ToText(c));
  EXPECT_EQ(JsonCodec::ToText(back), JsonCodec::ToText(c));
  EXPECT_TRUE(back.IsOpen == c.IsOpen && back.EndIndex == 3 && back.LocalEventData_List.size() == 8u);
  EXPECT_EQ(back.LocalEventData_List[7].OpenStatus, c.LocalEventData_List[7].OpenStatus);
  const auto paid = ReadBack<PaidStoryData>(JsonCodec::ToText(PaidStoryData{4, 1, 16, 2}));
  EXPECT_EQ(paid.Chapter, 16);
}

// A save written by the library before reads the same now and is written again unchanged.
TEST(SaveRecordText, AnOldSaveIsWrittenBackUnchanged) {
  const std::string old =
      R"({"Name":"阿明","GirlLevel":3,"Chapter":2,"CharacherIndex":0,"StoryIndex":2,"Money":12500,)"
      R"("Achievement":40,"Product":1,"WorkTime":"1767225600","Tutorial_Index":1,"EventTutorial_Index":0,)"
      R"("IsEnd":0,"CharacherOver":0,"IsBackTime":0})";
  EXPECT_EQ(JsonCodec::ToText(ReadBack<PlayerData>(old)), old);
}
}  // namespace
