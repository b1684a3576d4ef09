// Event and result files that do not match the story: the page draws what it can, names the file
// once in the log and keeps working.
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "tests/events/EventWorld.h"
#include "tests/support/TempDir.h"

namespace {
using EventW =
    EventWorld;  // not W: a batched build may compile this file with the story tests, whose W is StoryPlayerWorld

// A copy of the packaged text and templates (pictures are left out: their absence is only logged).
struct Content {
  TempDir dir;
  Content() {
    for (const char* part : {"TextAsset", "Prefabs"})
      std::filesystem::copy(TestWorld::DefaultContent() + "/" + part, dir.path / part,
                            std::filesystem::copy_options::recursive);
  }
  void Replace(const std::string& relative, const std::string& text) const { dir.Write(relative, text); }
};

std::string Chapter(int beauA) {
  return R"({"ID":0,"Chapter":"某章","Question":"問題","selectA":"甲","selectB":"乙","beauA":)" +
         std::to_string(beauA) + R"(,"beauB":1,"PointA":2,"PointB":1})";
}

struct BadCase {
  const char* name;
  const char* file;
  std::string text;
  int page;
  size_t nodes;
  const char* logged;  // "" when nothing is wrong
};

TEST(EventContent, MismatchedFilesAreDrawnAsFarAsTheyGo) {
  const BadCase cases[] = {
      {"FewerChaptersThanChoices", "TextAsset/Event/Event/Event_2_B.json", "[" + Chapter(1) + "]", 2, 1,
       "Event_2_B 有 1 章，劇情有 2 個選擇"},
      {"MoreChaptersThanChoices", "TextAsset/Event/Event/Event_3_C.json",
       "[" + Chapter(2) + "," + Chapter(2) + "," + Chapter(2) + "]", 3, 3, "Event_3_C 有 3 章，劇情有 2 個選擇"},
      {"EmptyRouteDIsFine", "TextAsset/Event/Event/Event_4_D.json", "[]", 4, 0, ""},
      {"EmptyRouteFile", "TextAsset/Event/Event/Event_1_A.json", "[]", 1, 0, "Event_1_A 有 0 章，劇情有 3 個選擇"},
      {"BeauOutOfRange", "TextAsset/Event/Event/Event_3_C.json", "[" + Chapter(9) + "," + Chapter(-4) + "]", 3, 2,
       "Event_3_C 第 0 章的選項路線超出範圍"},
      {"OneEnding", "TextAsset/Event/Result/Result_2_B.json", R"([{"Result":"只有一個"}])", 2, 2,
       "Result_2_B 少於兩個結局"},
      {"Unreadable", "TextAsset/Event/Event/Event_1_A.json", "[{", 1, 0, "事件資料無法讀取"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.name);
    Content content;
    content.Replace(c.file, c.text);
    EventW w(content.dir.str());
    for (int i = 1; i <= 4; ++i) w.save->LocalGameCharacterData_Arr[i].IsOpen = true;
    w.save->LocalGameCharacterData_Arr[c.page].EndIndex = 3;
    w.Open();
    w.Press("EventBookMark_" + std::to_string(c.page));
    w.Frame();
    CharacterEventClass* page = w.Page(c.page);
    EXPECT_EQ(page->Chapter_List.size(), c.nodes);
    ASSERT_NE(page->Result_Class, nullptr);
    EXPECT_TRUE(page->Result_Class->gameObject()->activeInHierarchy());
    if (*c.logged) {
      EXPECT_TRUE(Log::Contains(c.logged)) << c.logged;
    }
    // Edit the page anyway: picks on whatever nodes exist never crash and score only real routes.
    w.modes->Mode = true;
    page->PreViewChapter(0);
    for (ChapterClass* node : page->Chapter_List)
      if (node->SelectA_Button && node->SelectA_Button->Btn) node->SelectA_Button->Btn->onClick.Invoke();
    page->PreView();
  }
}
}  // namespace
