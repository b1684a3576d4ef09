/*
 * Boots a data world and checks the story library it loads: chapters grouped by route, their lines
 * and choice numbers, and lookups by chapter or picture name. A chapter's position in its list is
 * its story index, which is why order and gaps matter. Failed lookups return -1 or null and write
 * a log message, so the log is cleared before those checks. The last test writes its own content
 * folder instead of using the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/core/DataWorld.h"

namespace {

// The count starts at 0 in a folder, and a chapter stores the number of the latest choice so far.
// Common gives 0, then 0 again for a chapter without a choice, then 1; route A's first chapter has
// choices 0 and 1 and stores 1.
TEST(StoryDataControl, ChoicesAreNumberedAcrossAFolder) {
  DataWorld w;
  w.Boot();
  struct Case {
    const std::vector<CharacterStoryData>* list;
    size_t position;
    int selectEventIndex;
  };
  const Case cases[] = {
      {&w.story->Common_StoryData_List, 0, 0},  // one choice
      {&w.story->Common_StoryData_List, 1, 0},  // none
      {&w.story->Common_StoryData_List, 2, 1},
      {&w.story->CharacterA_StoryData_List, 0, 1},  // two choices: the second one's number
      {&w.story->CharacterA_StoryData_List, 1, 2},
      {&w.story->CharacterA_End_StoryData_List, 1, 0},  // endings count on their own
      {&w.story->CharacterD_StoryData_List, 1, 0},
  };
  for (const auto& c : cases) {
    // Stops the test before the index below could run past the list.
    ASSERT_LT(c.position, c.list->size());
    EXPECT_EQ((*c.list)[c.position].SelectEventIndex, c.selectEventIndex);
  }
  EXPECT_EQ(w.story->Common_StoryData_List.size(), 3u);
  EXPECT_EQ(w.story->CharacterD_End_StoryData_List.size(), 1u);
  EXPECT_EQ(w.story->Common_StoryDataJson_Arr[2].name, "Common_02");
}

TEST(StoryDataControl, LinesKeepEveryFieldOfTheFile) {
  DataWorld w;
  w.Boot();
  const StoryDataClass& choice = w.story->Common_StoryData_List[2].StoryData_List[1];
  EXPECT_EQ(choice.selectA, "甲");
  EXPECT_EQ(choice.beauB, 2);
  EXPECT_EQ(choice.JumpA, 2);
  // Keys a line leaves out keep the "nothing changes" values.
  const StoryDataClass& plain = w.story->Common_StoryData_List[0].StoryData_List[0];
  EXPECT_EQ(plain.BGM, "n");
  EXPECT_EQ(plain.pictureNo, -1);
  // It has to be -1, because 0 is a real action that shakes the stage.
  EXPECT_EQ(plain.action, -1);
  EXPECT_EQ(w.story->All_End_StoryData.StoryData_List.front().Chapter, 17);
  EXPECT_EQ(w.story->All_End_StoryData.SelectEventIndex, 0);
}

TEST(StoryDataControl, GetStoryIndex) {
  DataWorld w;
  w.Boot();
  struct Case {
    int route, chapter, index;
  };
  // Chapter numbers run on across routes while indexes restart: route 1 begins at chapter 8, so 9
  // gives 1, and route 4 begins at 15, so 16 gives 1. An unknown chapter or a route outside the
  // range, even a negative one, gives -1.
  const Case cases[] = {{0, 0, 0}, {0, 2, 2}, {1, 9, 1}, {2, 11, 0}, {4, 16, 1}, {2, 99, -1}, {5, 0, -1}, {-1, 0, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.route << "/" << c.chapter);
    Log::Clear();
    EXPECT_EQ(w.story->GetStoryIndex(c.route, c.chapter), c.index);
    const std::string missing = "找不到腳色：" + std::to_string(c.route) + "的第:" + std::to_string(c.chapter) + "章";
    // Checks both directions: the message appears on a miss and stays away on a hit.
    EXPECT_EQ(Log::Contains(missing), c.index < 0);
  }
}

TEST(StoryDataControl, PicturesByName) {
  DataWorld w;
  w.Boot();
  auto pic = w.story->GetStoryPic("HengYin");
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->height, 5);
  EXPECT_TRUE(w.story->GetStoryPicNo("HengYin", 2));
  EXPECT_TRUE(w.story->GetStoryBackground("Park"));
  Log::Clear();
  // The number is joined to the name with an underscore, so the log names HengYin_4.
  EXPECT_FALSE(w.story->GetStoryPicNo("HengYin", 4));
  EXPECT_TRUE(Log::Contains("找不到圖片：HengYin_4"));
  EXPECT_FALSE(w.story->GetStoryBackground("Moon"));
  EXPECT_TRUE(Log::Contains("找不到圖片：Moon"));
}

// A chapter file that does not parse is reported with its name and keeps its place, so the story
// indexes after it stay right.
TEST(StoryDataControl, AnUnreadableChapterKeepsItsPlace) {
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / "starshop-story-test";
  // The folder name is fixed, so leftovers of an interrupted run must go first; removing a folder
  // that does not exist is no error.
  fs::remove_all(root);
  fs::create_directories(root / "TextAsset/Story/Common");
  // The text ends inside an open string. The stream is a temporary, closed at the end of the
  // statement, so the file is complete before Boot reads it.
  std::ofstream(root / "TextAsset/Story/Common/Common_00.json") << R"([{"Chapter": 0, "text": "好)";
  std::ofstream(root / "TextAsset/Story/Common/Common_01.json") << R"([{"Chapter": 1}, {"Chapter": 1, "action": 9}])";
  DataWorld w(root.string());
  w.Boot();
  ASSERT_EQ(w.story->Common_StoryData_List.size(), 2u);
  EXPECT_TRUE(w.story->Common_StoryData_List[0].StoryData_List.empty());
  EXPECT_TRUE(Log::Contains("Common/Common_00"));
  // Chapter 1 is at index 1 only because the broken file left an empty entry at 0; without that
  // entry the answer would be 0.
  EXPECT_EQ(w.story->GetStoryIndex(0, 1), 1);
  fs::remove_all(root);
}

}  // namespace
