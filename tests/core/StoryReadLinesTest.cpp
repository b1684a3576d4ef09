// The lines a save has read: their run-length form, and what start-up does with a stored value it
// cannot use (set aside, treated as nothing read) or with a text speed out of range.
#include <gtest/gtest.h>

#include "core/StoryReadLines.h"
#include "tests/core/DataWorld.h"

namespace {
TEST(StoryReadLines, RunsAlternateFromUnreadAndComeBackTheSame) {
  struct Case {
    std::vector<int> read;
    std::vector<int32_t> runs;
  } cases[] = {
      {{0, 1, 2}, {0, 3}},
      {{2, 3, 7}, {2, 2, 3, 1}},
      {{5}, {5, 1}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    StoryReadLines lines;
    for (int i : c.read) EXPECT_TRUE(lines.Mark("Common/Common_00", i));
    auto encoded = lines.Encode();
    // With nothing marked there is no chapter entry to index, and c.read.front() below needs at
    // least one element.
    if (c.read.empty()) {
      EXPECT_TRUE(encoded.empty());
      continue;
    }
    ASSERT_EQ(encoded.size(), 1u);
    EXPECT_EQ(encoded[0].Runs, c.runs);
    StoryReadLines back;
    ASSERT_TRUE(back.Decode(encoded));
    // Going up to 9 passes the last read line of each case, so lines beyond the stored runs must
    // come back unread.
    for (int i = 0; i < 10; ++i)
      EXPECT_EQ(back.IsRead("Common/Common_00", i), std::count(c.read.begin(), c.read.end(), i) == 1) << i;
    EXPECT_FALSE(back.IsRead("Common/Common_01.json", c.read.front()));
  }
  StoryReadLines lines;
  EXPECT_TRUE(lines.Mark("a", 3));
  EXPECT_FALSE(lines.Mark("a", 3)) << "read twice is read once";
  EXPECT_FALSE(lines.Mark("a", -1));
  EXPECT_FALSE(lines.Mark("", 0)) << "lines of no chapter file are not kept";
}

TEST(StoryReadLines, AStoredValueThatCannotBeUsedIsSetAsideAndNothingCountsAsRead) {
  // One value that does not parse, then a negative run, a run that still fits int32_t but is
  // refused for its size, and an object where the array belongs.
  const char* raws[] = {
      "not json",
      R"([{"Chapter":"Common/Common_00","Runs":[0,-4]}])",
      R"([{"Chapter":"Common/Common_00","Runs":[0,2000000000]}])",
      R"({"Chapter":"Common/Common_00"})",
  };
  for (const char* raw : raws) {
    SCOPED_TRACE(raw);
    DataWorld w;
    // Stored before Boot, since start-up is what examines the value.
    w.prefs.SetString("StoryReadLines", raw);
    w.Boot();
    EXPECT_EQ(w.Stored("StoryReadLines.corrupt.1"), raw);
    EXPECT_FALSE(w.save->Read_Lines.IsRead("Common/Common_00", 0));
    // Reading on stores a fresh value over it; the copy stays.
    w.save->MarkLineRead("Common/Common_00", 0);
    EXPECT_EQ(w.Stored("StoryReadLines"), R"([{"Chapter":"Common/Common_00","Runs":[0,1]}])");
    EXPECT_EQ(w.Stored("StoryReadLines.corrupt.1"), raw);
  }
}

TEST(StoryReadLines, TheTextSpeedIsKeptAndAnUnknownOneReadsAsNormal) {
  // 3 and -1 sit just outside the accepted 0 to 2. A missing key also gives 1, but leaves nothing
  // to set aside.
  struct Case {
    int stored;  // -100: no key
    int speed;
    bool setAside;
  } cases[] = {{-100, 1, false}, {0, 0, false}, {2, 2, false}, {3, 1, true}, {-1, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    DataWorld w;
    if (c.stored != -100) w.prefs.SetInt("TextSpeed", c.stored);
    w.Boot();
    EXPECT_EQ(w.save->Setting(PlayerSetting::TextSpeed), c.speed);
    EXPECT_EQ(w.prefs.HasKey("TextSpeed.corrupt.1"), c.setAside);
  }
  DataWorld w;
  w.Boot();
  w.save->SetTextSpeed(2);
  w.Restart();
  EXPECT_EQ(w.save->Setting(PlayerSetting::TextSpeed), 2);
  EXPECT_FLOAT_EQ(w.save->TextSpeedSeconds(), 0.025f);
}
}  // namespace
