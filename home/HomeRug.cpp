#include "home/HomeRug.h"

#include "audio/ButtonAudio.h"
#include "home/NextChapterCard.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "ui/UIFactory.h"

namespace {
constexpr Color kCardInk{0.33f, 0.2f, 0.12f, 1};
constexpr Color kCardNoteInk{0.72f, 0.2f, 0.16f, 1};
}  // namespace

namespace HomeRug {

NextChapterCard* Build(GameObject* canvas, Button* storyButton, GameObject* againButton) {
  Button* card =
      UIFactory::MakeButton(canvas, "NextChapter_Card", "Image/UI/Dialog_Panel", "", {0, kCardY}, {600, 170});
  card->gameObject()->AddComponent<ButtonAudio>();
  UIFactory::Anchored(card->gameObject(), UIFactory::Anchor::Bottom);
  GameObject* o = card->gameObject();
  UIFactory::Picture(o, "Icon", "Image/UI/Icon_Story", {-228, 0}, {92, 92})->raycastTarget = false;
  // On a holder of its own that stays awake while the card is hidden.
  auto* control = UIFactory::Rect(canvas, "NextChapterCardControl", {0, 0}, {0, 0})->AddComponent<NextChapterCard>();
  control->Story_Button = storyButton;
  control->Again_Button = againButton;
  control->Card = o;
  control->Title_txt = UIFactory::Label(o, "Title_txt", "", {44, -44}, {440, 44}, 28, kCardInk, TextAnchor::MiddleLeft);
  control->Title_txt->bold = true;
  control->Title_txt->resizeTextForBestFit = true;  // the longest ending titles
  control->Title_txt->resizeTextMinSize = 18;
  UIFactory::Picture(o, "Price_Icon", "Image/UI/Icon_Money", {-152, 6}, {44, 44})->raycastTarget = false;
  control->Price_txt = UIFactory::Label(o, "Price_txt", "", {-48, 6}, {160, 44}, 30, kCardInk, TextAnchor::MiddleLeft);
  control->Price_txt->bold = true;
  control->Note_txt =
      UIFactory::Label(o, "Note_txt", "", {44, 50}, {440, 40}, 24, kCardNoteInk, TextAnchor::MiddleLeft);
  // A tap on the card is a tap on the story button: the same dialog, or nothing while it is greyed.
  card->onClick.AddPersistentListener([storyButton] {
    if (storyButton) storyButton->OnClick();
  });
  return control;
}

}  // namespace HomeRug
