// The event tutorial: shown only when the first-run tutorial is done, its steps in the file's
// order, and its end raising Tutorial_Index to 2 in the store.
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "tests/events/EventWorld.h"
#include "tests/support/TempDir.h"
#include "tutorial/EventTutorialControl.h"

namespace {

std::string Step(EventWorld& w) { return w.Object("TutorialGroup")->FindChild("Txt")->GetComponent<Text>()->text; }

TEST(EventTutorial, OnlyAfterTheFirstRunTutorial) {
  for (int index : {0, 2}) {
    EventWorld w;
    w.save->Player_Data.Tutorial_Index = index;
    w.Open();
    w.Frame();
    EXPECT_EQ(w.Object("EventTutorial"), nullptr) << index;
    EXPECT_EQ(w.rt->Find<EventTutorialControl>(), nullptr) << index;
  }
}

TEST(EventTutorial, RunsThroughItsStepsAndIsDoneForGood) {
  EventWorld w;
  w.save->Player_Data.Tutorial_Index = 1;
  w.Open();
  auto* tutorial = w.rt->Find<EventTutorialControl>();
  ASSERT_NE(tutorial, nullptr);
  const auto steps = tutorial->TutorialData_List;
  ASSERT_GE(steps.size(), 2u);
  EXPECT_EQ(Step(w), steps[0].text);
  EXPECT_EQ(tutorial->Pic->sprite ? tutorial->Pic->sprite->name : "", steps[0].picture);
  for (size_t i = 1; i < steps.size(); ++i) {
    w.Press("EventTutorial_Button");
    EXPECT_EQ(Step(w), steps[i].text);
  }
  w.Press("EventTutorial_Button");
  w.Frame();
  EXPECT_EQ(w.Object("EventTutorial"), nullptr);
  EXPECT_EQ(w.save->Player_Data.Tutorial_Index, 2);
  EXPECT_EQ(w.Stored().Tutorial_Index, 2);
}

struct OrderCase {
  const char* file;
  std::vector<std::string> shown;  // texts in the order the button shows them
};

TEST(EventTutorial, StepNumbersChooseTheNextStep) {
  const OrderCase cases[] = {
      // The first step is the file's first entry whatever its number; then no + 1 leads.
      {R"([{"no":2,"text":"a","picture":"n","Action":0},{"no":1,"text":"b","picture":"n","Action":1},
          {"no":3,"text":"c","picture":"-1","Action":2},{"no":3,"text":"d","picture":"n","Action":-1}])",
       {"a", "d"}},
      // A number that leads outside the file ends the tutorial instead of stalling it.
      {R"([{"no":-7,"text":"a","picture":"n","Action":-1},{"no":1,"text":"b","picture":"n","Action":-1}])", {"a"}},
      {R"([])", {}},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.file);
    TempDir dir;
    std::filesystem::copy(TestWorld::DefaultContent() + "/TextAsset", dir.path / "TextAsset",
                          std::filesystem::copy_options::recursive);
    std::filesystem::copy(TestWorld::DefaultContent() + "/Prefabs", dir.path / "Prefabs",
                          std::filesystem::copy_options::recursive);
    dir.Write("TextAsset/Tutorial/TutorialData_Event.json", c.file);
    EventWorld w(dir.str());
    w.save->Player_Data.Tutorial_Index = 1;
    w.Open();
    for (const std::string& text : c.shown) {
      ASSERT_NE(w.Object("TutorialGroup"), nullptr) << text;
      EXPECT_EQ(Step(w), text);
      w.Press("EventTutorial_Button");
    }
    w.Frame();
    EXPECT_EQ(w.Object("EventTutorial"), nullptr);
    EXPECT_EQ(w.save->Player_Data.Tutorial_Index, 2);
  }
}
}  // namespace
