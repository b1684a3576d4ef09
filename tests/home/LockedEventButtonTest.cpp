// The event button before any route has ended: greyed, and a touch says when it opens.
#include <gtest/gtest.h>

#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "tests/home/HomeWorld.h"
#include "ui/LockedHint.h"

TEST(LockedEventButton, ATouchSaysWhenItOpens) {
  for (int isEvent : {0, 1}) {
    SCOPED_TRACE(isEvent);
    HomeWorld w;
    w.prefs.SetInt("IsEvent", isEvent);
    w.OpenMain();
    w.Frames(12);  // past the scene fade, which holds touches while it covers the page
    GameObject* button = w.Obj("Event_Button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetComponent<Button>()->interactable(), isEvent == 1);
    const Rect r = button->GetComponent<RectTransform>()->WorldRect();
    w.Tap({r.x + r.w / 2, r.y + r.h / 2});
    w.Frame();
    GameObject* hint = w.Obj("LockedHint");
    if (isEvent == 1) {
      EXPECT_EQ(hint, nullptr) << "an open button opens its page, with no hint";
      continue;
    }
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->FindChild("Text")->GetComponent<Text>()->text, "走完一條角色路線後開啟");
    EXPECT_EQ(hint->FindChild("Text")->GetComponent<Text>()->color.a, 1) << "not greyed with its button";
    w.Seconds(LockedHint::kShowSeconds + 0.1f);
    EXPECT_EQ(w.Obj("LockedHint"), nullptr);
  }
}
