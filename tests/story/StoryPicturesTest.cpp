// The story's pictures cost memory only while they are on stage: a background, character or
// expression that a later line replaces is let go at the end of that frame, and nothing of the
// story stays once the chapter has ended.
#include <gtest/gtest.h>

#include "story/StoryPlayer.h"
#include "tests/story/StoryPlayerWorld.h"

namespace {
using W = StoryPlayerWorld;

StoryDataClass Stage(const std::string& background, const std::string& picture, int expression) {
  StoryDataClass l = W::Say("……");
  l.background = background;
  l.picture = picture;
  l.pictureNo = expression;
  return l;
}

// The story pictures the resource store holds now.
std::vector<std::string> StoryPictures(W& w) {
  std::vector<std::string> held;
  for (const auto& path : w.resources.CachedPictures())
    if (path.starts_with("Image/Story")) held.push_back(path);
  return held;
}

TEST(StoryPictures, OnlyWhatIsOnStageStaysAndNothingAfterTheChapter) {
  W w;
  std::vector<StoryDataClass> lines{Stage("Street", "AXing", 0), Stage("n", "n", 1),  Stage("Park", "HengYin", 3),
                                    Stage("Room", "-1", -1),     Stage("n", "n", -1), W::End()};
  lines[3].action = 2;  // a cross-fade away from the park
  // Hidden pictures stay (the next line may show them again); the background a cross-fade dissolves
  // stays while it fades.
  const std::vector<std::string> held[] = {
      {"Image/StoryBackground/Street", "Image/StoryPic/AXing", "Image/StoryPicNo/AXing_0"},
      {"Image/StoryBackground/Street", "Image/StoryPic/AXing", "Image/StoryPicNo/AXing_1"},
      {"Image/StoryBackground/Park", "Image/StoryPic/HengYin", "Image/StoryPicNo/HengYin_3"},
      {"Image/StoryBackground/Park", "Image/StoryBackground/Room", "Image/StoryPic/HengYin",
       "Image/StoryPicNo/HengYin_3"},
      {"Image/StoryBackground/Room", "Image/StoryPic/HengYin", "Image/StoryPicNo/HengYin_3"},
  };
  w.Play(lines);
  for (size_t i = 0; i < std::size(held); ++i) {
    SCOPED_TRACE("line " + std::to_string(i));
    ASSERT_EQ(w.rt->Find<StoryPlayer>()->Index, static_cast<int>(i));
    EXPECT_EQ(StoryPictures(w), held[i]);
    if (i == 3) w.Seconds(1);           // the fade runs out
    w.rt->Find<StoryPlayer>()->Skip();  // completes the text
    w.rt->Find<StoryPlayer>()->Skip();  // the next line
    w.Frame();
  }
  w.Seconds(3);  // the way home
  ASSERT_EQ(w.rt->sceneName(), "Main");
  EXPECT_EQ(StoryPictures(w), std::vector<std::string>{});
}
}  // namespace
