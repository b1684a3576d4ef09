// The content's longest dialogue line, with the longest name a player can give, fits the dialogue
// box at every text size, Large included: measured by the text layout every backend shares, which
// breaks lines at the box's width (closing punctuation may hang past it, as it does at every size).
#include <gtest/gtest.h>

#include "platform/DrawList.h"
#include "platform/TextFit.h"
#include "platform/soft/FontSet.h"
#include "platform/soft/TextLayout.h"
#include "tests/story/StoryPlayerWorld.h"

namespace {
const std::string kLongestName = "星之雜貨店的新任店長";

std::string WithName(const std::string& text) {
  std::string s = text;
  for (size_t at = s.find('@'); at != std::string::npos; at = s.find('@', at + kLongestName.size()))
    s.replace(at, 1, kLongestName);
  return s;
}

// Every line of every chapter, ending and the all-routes story.
std::vector<const StoryDataClass*> AllLines(const StoryDataControl& library) {
  std::vector<const StoryDataClass*> out;
  auto add = [&](const CharacterStoryData& chapter) {
    for (const auto& line : chapter.StoryData_List)
      if (line.text != "n" && line.action != 9) out.push_back(&line);
  };
  for (int r = 0; r < 5; ++r)
    for (auto* list : {library.RouteList(r), library.EndList(r)})
      if (list)
        for (const auto& chapter : *list) add(chapter);
  add(library.All_End_StoryData);
  return out;
}

TEST(TextSizeFit, TheLongestDialogueLineFitsItsBoxAtEverySize) {
  FontSet fonts{FontFiles::Installed()};
  ASSERT_TRUE(fonts.ok());
  TextLayout font{fonts};
  TextMeasure m = font.Measure();
  for (int size : {0, 1, 2}) {
    SCOPED_TRACE(size);
    StoryPlayerWorld w;
    w.save->CreatePlayer(kLongestName);
    w.save->SetSetting(PlayerSetting::TextSize, size);
    // The dialogue box as this size lays it out, from one line played.
    std::vector<StoryDataClass> probe{StoryPlayerWorld::Say("量"), StoryPlayerWorld::End()};
    w.Play(probe);
    Text* dialog = w.Reader()->Dialog_Txt;
    const Rect box = dialog->gameObject()->GetComponent<RectTransform>()->WorldRect();
    const auto lines = AllLines(*w.library);
    ASSERT_GT(lines.size(), 500u);
    // The line that needs the most height at this size.
    float tallest = 0;
    std::string worst;
    for (const StoryDataClass* line : lines) {
      const std::string text = WithName(line->text);
      auto laid = m.Layout(text, dialog->fontSize, dialog->bold, box.w);
      const float h = TextFit::Height(laid.size(), dialog->fontSize, dialog->bold, dialog->lineSpacing, m);
      if (h > tallest) {
        tallest = h;
        worst = text;
      }
    }
    EXPECT_LE(tallest, box.h + 0.5f) << worst;
    RecordProperty("tallest_" + std::to_string(size), std::to_string(tallest) + " of " + std::to_string(box.h));
  }
}
}  // namespace
