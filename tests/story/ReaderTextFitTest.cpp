// Long names and titles drawn with the game's own font stay inside their boxes: the boxes of the
// real scenes, measured by the text layout every backend shares through the one fitting rule.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/DrawList.h"
#include "platform/TextFit.h"
#include "platform/soft/FontSet.h"
#include "platform/soft/SoftScreenshot.h"
#include "platform/soft/StbImageDecoder.h"
#include "platform/soft/TextLayout.h"
#include "story/NamePlate.h"
#include "tests/home/HomeWorld.h"
#include "tests/story/StoryPlayerWorld.h"

namespace {
const std::string kTenCharacterName = "星之雜貨店的新任掌櫃";
constexpr float kBuiltPlateHeight = 80;  // the name plate as the story scene builds it

// The draw of the text showing exactly what, as the renderer gets it.
const TextDraw* DrawOf(const DrawList& list, const std::string& what) {
  for (const auto& item : list.items)
    if (auto* t = std::get_if<TextDraw>(&item); t && t->text == what) return t;
  return nullptr;
}

// Fits the draw as the renderer does and checks that every line stays inside and nothing is lost.
void ExpectInside(const TextDraw& d, TextLayout& font) {
  EXPECT_TRUE(d.bestFit);
  TextMeasure m = font.Measure();
  FittedText f =
      TextFit::Fit(d.text, {d.rect.w, d.rect.h, d.fontSize, d.minFontSize, d.bold, d.wrap, d.lineSpacing}, m);
  std::string joined;
  for (const auto& line : f.lines) {
    joined += line;
    EXPECT_LE(font.LineWidth(line, f.fontSize, d.bold), d.rect.w + 0.5f) << line;
  }
  EXPECT_EQ(joined, d.text);
  EXPECT_LE(TextFit::Height(f.lines.size(), f.fontSize, d.bold, d.lineSpacing, m), d.rect.h + 0.5f);
  EXPECT_GE(f.fontSize, d.minFontSize);
}

struct Font {
  FontSet fonts{FontFiles::Installed()};
  TextLayout text{fonts};
};

TEST(ReaderTextFit, LongNamesAndCaptionsStayOnTheirPlates) {
  Font font;
  ASSERT_TRUE(font.fonts.ok());
  struct Case {
    const char* what;
    std::string name, view, shown;
  } cases[] = {
      {"the player's name", "【@】", "n", "【" + kTenCharacterName + "】"},
      {"the true name", "【真．@】", "n", "【真." + kTenCharacterName + "】"},
      {"a long speaker", "港口歌廳的老闆娘與她的貓", "n", "港口歌廳的老闆娘與她的貓"},
      {"a three-line caption", "n",
       "「阿蘅：那晚我娘病倒，我揹她去看醫生，再跑到港邊，歌廳的燈已經熄了，只剩海風吹著招牌。」",
       "「阿蘅：那晚我娘病倒，我揹她去看醫生，再跑到港邊，歌廳的燈已經熄了，只剩海風吹著招牌。」"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StoryPlayerWorld w;
    w.save->CreatePlayer(kTenCharacterName);
    StoryDataClass line = StoryPlayerWorld::Say("嗯。", c.name);
    line.view = c.view;
    std::vector<StoryDataClass> lines{line, StoryPlayerWorld::End()};
    w.Play(lines);
    w.Frames(2);
    DrawList list;
    list.Build(*w.rt);
    const TextDraw* d = DrawOf(list, c.shown);
    ASSERT_NE(d, nullptr);
    ExpectInside(*d, font.text);
    TextMeasure m = font.text.Measure();
    if (c.name != "n") {
      // A name never shrinks below the plate's floor: it wraps, and the plate grew for its second line.
      const TextLayout::Facts f = font.text.FactsOf(*d);
      EXPECT_GE(f.fontSize, NamePlate::kFloor);
      EXPECT_EQ(f.lines, 2u);
      EXPECT_GT(w.rt->FindObject("Name_Box")->GetComponent<RectTransform>()->size.y, kBuiltPlateHeight);
      continue;
    }
    // The caption is one that spills over at full size.
    auto full = m.Layout(d->text, d->fontSize, d->bold, d->wrap ? d->rect.w : 0);
    EXPECT_TRUE(m.LineWidth(full[0], d->fontSize, d->bold) > d->rect.w ||
                TextFit::Height(full.size(), d->fontSize, d->bold, d->lineSpacing, m) > d->rect.h);
  }
}

TEST(ReaderTextFit, TheLongestEndingTitleStaysInTheCountersPanel) {
  Font font;
  ASSERT_TRUE(font.fonts.ok());
  HomeWorld w;
  StbImageDecoder decoder;  // the page is drawn for a look, below
  ResourceStore::SetImageDecoder(&decoder);
  ResourceStore::SetDecodePixels(true);
  // Route D's second ending has the longest name of all.
  w.save->Player_Data.CharacherIndex = 4;
  w.save->Player_Data.IsEnd = 2;
  w.save->Player_Data.CharacherOver = 2;
  w.OpenMain();
  w.Seconds(1);  // the scene's fade is over
  DrawList list;
  list.Build(*w.rt);
  const TextDraw* d = DrawOf(list, "結局　寄往未來的信・已簽收");
  ASSERT_NE(d, nullptr);
  ExpectInside(*d, font.text);
  EXPECT_GT(font.text.LineWidth(d->text, d->fontSize, d->bold), d->rect.w);  // it did need fitting
  // The page as a player sees it, beside the end-to-end screenshots.
  const auto dir = std::filesystem::path(BuildSettings::kDefaultContent).parent_path() / "e2e";
  std::filesystem::create_directories(dir);
  std::string error;
  SoftScreenshot shot;
  EXPECT_TRUE(shot.Write(*w.rt, w.rt->screen.width, w.rt->screen.height, 720, 1280,
                         (dir / "reader_longest_ending_title.png").string(), error))
      << error;
  ResourceStore::SetDecodePixels(false);
  ResourceStore::SetImageDecoder(nullptr);
}
}  // namespace
