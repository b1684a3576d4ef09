/*
 * Checks the gallery's catalogues and image lookups against the fixture content. Boot loads the
 * lists, then lookups by kind and id return an image or null, and the log shows which misses were
 * reported.
 */
#include <gtest/gtest.h>

#include "tests/core/DataWorld.h"

namespace {

TEST(IllustratedDataControl, CataloguesLoadInOrder) {
  DataWorld w;
  w.Boot();
  EXPECT_EQ(w.gallery->Girl_IllustratedData_List.size(), 15u);
  EXPECT_EQ(w.gallery->Guest_IllustratedData_List.size(), 9u);
  ASSERT_EQ(w.gallery->CG_IllustratedData_List.size(), 2u);
  EXPECT_EQ(w.gallery->CG_IllustratedData_List[0].Picture, "Park");
  EXPECT_EQ(w.gallery->Guest_IllustratedData_List[8].Name, "客人8");
  EXPECT_EQ(w.gallery->StoryData_Control, w.story);
}

TEST(IllustratedDataControl, IconsAndPicturesByKindAndId) {
  DataWorld w;
  w.Boot();
  // Boot may log lines of its own; clearing here leaves only what the lookups report.
  Log::Clear();
  struct Case {
    const char* kind;
    int id;
    bool icon, picture;
  };
  // The fixture holds CG icon 0, heroine picture 3 and the background "Park" (story picture 0).
  const Case cases[] = {{"CG", 0, true, true},     {"CG", 1, false, false},    {"Girl", 3, false, true},
                        {"Girl", 0, false, false}, {"Guest", 0, false, false}, {"Other", 0, false, false},
                        {"CG", 5, false, false}};
  // Besides absent images, the table holds a kind that does not exist and CG id 5 in a list of
  // two; both must give null.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.id);
    EXPECT_EQ(w.gallery->GetIcon(c.kind, c.id) != nullptr, c.icon);
    EXPECT_EQ(w.gallery->GetPicture(c.kind, c.id) != nullptr, c.picture);
  }
  // A missing picture is reported once, with its path; a missing icon is not reported.
  w.gallery->GetPicture("Girl", 0);
  // The loop has already asked for both missing pictures once, so these repeats must leave each
  // count at 1.
  w.gallery->GetPicture("CG", 1);
  auto count = [](const std::string& text) {
    int n = 0;
    for (const auto& line : Log::Lines()) n += line.find(text) != std::string::npos;
    return n;
  };
  EXPECT_EQ(count("找不到圖片：Image/Girl/Picture_0"), 1);
  EXPECT_EQ(count("找不到圖片：Image/StoryBackground/Nowhere"), 1);
  EXPECT_EQ(count("Icon"), 0);
}

}  // namespace
