// Buttons show whether they can be used (images and texts in the normal or disabled colour,
// outlines only while usable) and show a pressed look while held.
#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Outline.h"
#include "platform/Text.h"
#include "tests/support/TestWorld.h"
#include "ui/ButtonDisplay.h"
#include "ui/UIFactory.h"

namespace {
// The display is added last, once the icon, label and outline it colours exist, and one frame runs
// so that each test starts with the first colours applied.
struct ButtonWorld : TestWorld {
  ButtonWorld() {
    GameObject* canvas = UIFactory::Canvas("Canvas");
    button = UIFactory::MakeButton(canvas, "Use_Button", "", "使用", {0, 0}, {200, 80});
    button->disabledColor = {0.5f, 0.5f, 0.5f, 0.5f};
    icon = UIFactory::Picture(button->gameObject(), "Icon", "", {-60, 0}, {40, 40});
    // MakeButton must give the button a child called "Text" with both a Text and an Outline: the
    // pointers are used unchecked.
    label = button->gameObject()->FindChild("Text")->GetComponent<Text>();
    outline = label->gameObject()->GetComponent<Outline>();
    display = button->gameObject()->AddComponent<ButtonDisplay>();
    Frame();
  }
  bool Shows(Color c) const {
    // Exact comparison works because the colours are expected to be taken over as they are, not
    // calculated.
    auto same = [&](Color a) { return a.r == c.r && a.g == c.g && a.b == c.b && a.a == c.a; };
    return same(icon->color) && same(label->color) && same(button->gameObject()->GetComponent<Image>()->color);
  }
  Button* button = nullptr;
  Image* icon = nullptr;
  Text* label = nullptr;
  Outline* outline = nullptr;
  ButtonDisplay* display = nullptr;
};
}  // namespace

TEST(ButtonDisplay, MadeUnusableByCodeItGreysOnTheNextFrameAndLosesItsOutlines) {
  ButtonWorld w;
  ASSERT_TRUE(w.Shows(w.button->normalColor));
  ASSERT_TRUE(w.outline->enabled());
  w.button->SetInteractable(false);
  EXPECT_TRUE(w.Shows(w.button->normalColor)) << "the display follows on the next frame";
  w.Frame();
  EXPECT_TRUE(w.Shows(w.button->disabledColor));
  EXPECT_FALSE(w.outline->enabled());
  // The images already carry the disabled colour. If the button's own tint held it too, an alpha
  // of 0.5 would end up as 0.25.
  EXPECT_EQ(w.button->CurrentTint().a, 1) << "not tinted twice";

  w.button->SetInteractable(true);
  // No frame runs between the click and the checks, so the refresh has to come from the click
  // itself.
  w.button->OnClick();
  EXPECT_TRUE(w.Shows(w.button->normalColor)) << "a click refreshes at once";
  EXPECT_TRUE(w.outline->enabled());
}

TEST(ButtonDisplay, PressedLookOnlyWhileHeldAndOnlyWhenUsable) {
  ButtonWorld w;
  const Color pressed = w.button->pressedColor;
  // The button is centred on the canvas, and {360, 640} is the middle of a 720 x 1280 screen.
  w.rt->PointerDown({360, 640});
  EXPECT_TRUE(w.button->held());
  EXPECT_EQ(w.button->CurrentTint().r, pressed.r);
  w.rt->PointerUp({360, 640});
  EXPECT_FALSE(w.button->held());
  EXPECT_EQ(w.button->CurrentTint().r, 1);

  w.button->SetInteractable(false);
  // The display follows on a frame, so it has to see the unusable state before the press.
  w.Frame();
  w.rt->PointerDown({360, 640});
  EXPECT_EQ(w.button->CurrentTint().r, 1) << "an unusable button does not look pressed";
  w.rt->PointerUp({360, 640});
}
