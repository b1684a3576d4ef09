/*
 * Plays random input into a running Runtime. Step draws one weighted action, carries it out
 * through Gesture, the Runtime's input or the clock, then runs frames through the callback given
 * at construction, so the owner decides what a frame is. Every choice comes from the one generator
 * random_, so adding, dropping or reordering a Roll, or changing the length of a table, alters the
 * input that follows for the same seed.
 */
#include "app/Monkey.h"

#include <array>

#include "app/Gesture.h"
#include "app/ObjectPoint.h"
#include "platform/Runtime.h"
#include "platform/Vec.h"
#include "platform/headless/ManualClock.h"

namespace {
// The controls of every scene (the README's stable names), but for the two that leave the game:
// the maker's page and quitting from the damaged-save question.
constexpr std::array kControls = {"Confirm_Button",
                                  "Story_Button",
                                  "Work_Button",
                                  "AgainBtn",
                                  "AllOver_Btn",
                                  "Cg_Illustrated_Btn",
                                  "Event_Button",
                                  "Setting_Button",
                                  "BGM_Toggle",
                                  "SE_Toggle",
                                  "SettingClose_Button",
                                  "Illustrated_Button",
                                  "BookMark_Girl",
                                  "BookMark_Guest",
                                  "BookMark_CG",
                                  "Illustrated_Slot_0",
                                  "Illustrated_Slot_3",
                                  "Illustrated_Slot_8",
                                  "Illustrated_Close",
                                  "Explanation_Close",
                                  "Cg_Picture",
                                  "EventClose_Button",
                                  "EventBookMark_0",
                                  "EventBookMark_1",
                                  "EventBookMark_2",
                                  "EventBookMark_3",
                                  "EventBookMark_4",
                                  "EventMode_Toggle",
                                  "EventJump_Button",
                                  "EventPreview_Button",
                                  "EventChapter_0",
                                  "EventChapter_2",
                                  "EventAnswer_0_A",
                                  "EventAnswer_1_B",
                                  "EventTutorial_Button",
                                  "MainGirl",
                                  "ClickRange",
                                  "SelectA",
                                  "SelectB",
                                  "Skip_Button",
                                  "Select_A",
                                  "Select_B",
                                  "Guest",
                                  "SpecialGuest",
                                  "Home_Button",
                                  "Publicity_Btn",
                                  "Item_Button",
                                  "BookMark_0",
                                  "BookMark_1",
                                  "Use_Button",
                                  "ItemClose_Button",
                                  "AutoButton",
                                  "CouponClose_Button",
                                  "NewGame_Button",
                                  "Tutorial_Next_Button",
                                  "Tutorial_ToWork_Button",
                                  "Tutorial_BackMain_Button"};
// Names a player might type: Chinese, Latin, an emoji, nothing much.
constexpr std::array kTexts = {"阿明", "Ming", "星仔😀", "霧港的阿嬤很長很長的名字", " ", "x"};
}  // namespace

Monkey::Monkey(Runtime& rt, ManualClock& clock, std::function<void()> frame, uint64_t seed)
    : rt_(rt), clock_(clock), frame_(std::move(frame)), random_(seed) {}

// Both ends are included, so an index roll stops at size() - 1, and lowest must not exceed
// highest. How the distribution maps the generator's output is left to the standard library, so
// another library may give other input for the same seed.
int Monkey::Roll(int lowest, int highest) { return std::uniform_int_distribution<int>(lowest, highest)(random_); }

// Anywhere on the game's screen, in design pixels.
Vector2 Monkey::AnyPoint() {
  // Braces evaluate left to right, so x is rolled before y; as function arguments the order would
  // be unspecified.
  return {static_cast<float>(Roll(0, rt_.screen.width)), static_cast<float>(Roll(0, rt_.screen.height))};
}

void Monkey::Frames(int n) {
  for (int i = 0; i < n; ++i) frame_();
}

// The name is picked without regard to the scene, so it may not be found; then nothing is tapped
// and no frame runs here, only Step's closing ones. The null test must come first, since
// ObjectPoint::Of dereferences the object.
void Monkey::TapSomeControl() {
  GameObject* o = rt_.FindObject(kControls[Roll(0, kControls.size() - 1)]);
  Vector2 p;
  if (o && ObjectPoint::Of(rt_, o, p)) Gesture::Tap(rt_, p, frame_);
}

void Monkey::Drag() {
  const Vector2 from = AnyPoint(), to = AnyPoint();
  Gesture::Drag(rt_, from, to, Roll(1, 20), frame_);
}

void Monkey::Type() {
  rt_.TextInput(kTexts[Roll(0, kTexts.size() - 1)]);
  frame_();
}

void Monkey::Step() {
  // One roll sets the weights: 40 in 100 for a control, 20 for a tap anywhere, 8 each for a drag,
  // the space key and the clock, 4 each for typing and focus. A 95 passes every branch and leaves
  // just the closing frames.
  const int action = Roll(0, 99);
  if (action < 40) {
    TapSomeControl();
  } else if (action < 60) {
    Gesture::Tap(rt_, AnyPoint(), frame_);
  } else if (action < 68) {
    Drag();
  } else if (action < 76) {
    rt_.input.space = true;
    Frames(Roll(1, 90));
    rt_.input.space = false;
  } else if (action < 80) {
    Type();
  } else if (action < 84) {
    rt_.Focus(false);
    Frames(Roll(1, 5));
    rt_.Focus(true);
  } else if (action < 92) {
    clock_.Advance(Roll(0, 7 * 24 * 3600));  // up to a week away
  }
  // At least one frame, so that a released space key, regained focus or a moved clock reaches the
  // game before the next action.
  Frames(Roll(1, 30));
}
