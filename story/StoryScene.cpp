#include "story/StoryScene.h"

#include "audio/ButtonAudio.h"
#include "core/SenceFadeEffect.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Outline.h"
#include "platform/Runtime.h"
#include "platform/Shadow.h"
#include "platform/Text.h"
#include "story/CharacterFade.h"
#include "story/FlashAnim.h"
#include "story/NamePlate.h"
#include "story/SelectClass.h"
#include "story/Shake.h"
#include "story/StoryActionControl.h"
#include "story/StoryChangeBackGroundEffect.h"
#include "story/StoryColorControl.h"
#include "story/StoryPlayer.h"
#include "story/StoryReaderBuilder.h"
#include "story/StorySelectControl.h"
#include "story/StoryShakeControl.h"
#include "ui/UIFactory.h"

namespace {
// Design-time values of the stage (design pixels from the screen centre, seconds).
constexpr Vector2 kScreen{720, 1280};
constexpr Vector2 kCharacterCenter{0, 40};  // 600 x 1000 picture, feet just under the dialogue box top
constexpr Vector2 kCharacterSize{600, 1000};
constexpr Vector2 kDialogCenter{0, 455};
constexpr Vector2 kDialogSize{690, 296};
// The choice panel: from just under her chin down to the dialogue box's top.
constexpr Vector2 kSelectCenter{0, 138};
constexpr Vector2 kSelectSize{660, 272};
constexpr Vector2 kCaptionCenter{0, -545};
constexpr Vector2 kCaptionSize{640, 110};
constexpr float kShakePower = 28;  // pixels of the first jolt
constexpr int kCaptionFloor = 20;  // smallest font size a long caption shrinks to
// The dialogue and the name plate: one dark ink on both light boxes (over 12:1 on each).
constexpr Color kInk{0.16f, 0.1f, 0.07f, 1};
// The caption's light ink on its dark box.
constexpr Color kCaptionInk{1, 1, 1, 1};
// Theme 0: the warm paper box; theme 1 (a viewpoint caption is up): the moonlit box over it. The
// outlines are a halo of the box's own face, so they keep the ink clear of the box's lines.
constexpr Color kThemeBox[] = {{1, 1, 1, 0}, {1, 1, 1, 1}};
constexpr Color kThemeOutline[] = {{1, 0.96f, 0.9f, 0.9f}, {0.89f, 0.91f, 0.96f, 0.9f}};
constexpr Color kCaptionOutline{0.1f, 0.08f, 0.16f, 1};

Text* Write(GameObject* parent, const std::string& name, Vector2 center, Vector2 size, int fontSize, TextAnchor align,
            Color ink = kInk, Color outlineColor = kThemeOutline[0]) {
  Text* t = UIFactory::Label(parent, name, "", center, size, fontSize, ink, align);
  auto* outline = t->gameObject()->AddComponent<Outline>();
  outline->effectColor = outlineColor;
  outline->effectDistance = {2, 2};
  auto* shadow = t->gameObject()->AddComponent<Shadow>();
  shadow->effectColor = {0, 0, 0, 0.12f};
  shadow->effectDistance = {1, 2};
  return t;
}

void ShrinkToFit(Text* t, int floor) {
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = floor;
}

struct Stage {
  Image* background;
  Image* character;
  Image* expression;
};

// The background, the dissolve overlay and the character with its expression: shake target 1.
Stage BuildPictures(GameObject* screen) {
  GameObject* stage = UIFactory::FullScreen(screen, "Stage");
  Stage s{};
  s.background = UIFactory::Picture(stage, "Background", "", {0, 0}, kScreen, {1, 1, 1, 1});
  Image* overlay = UIFactory::Picture(stage, "BackgroundFade", "", {0, 0}, kScreen);
  overlay->SetFloat("_Amount", 1);
  overlay->SetEnabled(false);  // nothing to fade from until the first change
  overlay->gameObject()->AddComponent<StoryChangeBackGroundEffect>();
  // The character stands on the dialogue box, which keeps to the bottom edge.
  s.character = UIFactory::Picture(stage, "Character", "", kCharacterCenter, kCharacterSize);
  UIFactory::Anchored(s.character->gameObject(), UIFactory::Anchor::Bottom);
  s.character->preserveAspect = true;
  s.character->gameObject()->SetActive(false);
  // A sibling, not a child: a hidden character may still show its expression.
  s.expression = UIFactory::Picture(stage, "Expression", "", kCharacterCenter, kCharacterSize);
  UIFactory::Anchored(s.expression->gameObject(), UIFactory::Anchor::Bottom);
  s.expression->preserveAspect = true;
  s.expression->gameObject()->SetActive(false);
  stage->AddComponent<Shake>();
  return s;
}

// The choices sit in a framed panel between the heroine's face and the dialogue box, so the face
// that asks the question stays in sight; the dim layer under it only holds the taps.
void BuildSelectPage(GameObject* canvas) {
  auto* page = UIFactory::Cover(canvas, "SelectPage", {0.05f, 0.03f, 0.08f, 0.3f});
  Image* panel =
      UIFactory::Picture(page->gameObject(), "Select_Panel", "Image/UI/Dialog_Panel", kSelectCenter, kSelectSize);
  UIFactory::Anchored(panel->gameObject(), UIFactory::Anchor::Bottom);
  GameObject* p = panel->gameObject();
  UIFactory::Picture(p, "Select_Icon", "Image/UI/Icon_Story", {-150, -100}, {48, 48});
  Text* ask = Write(p, "Select_Title", {24, -100}, {300, 44}, 28, TextAnchor::MiddleCenter);
  ask->text = "要怎麼做呢？";
  auto* select = page->gameObject()->AddComponent<StorySelectControl>();
  auto choice = [&](const char* name, float y) {
    Button* b = UIFactory::MakeButton(p, name, "Image/UI/Button_Main", " ", {0, y}, {600, 92}, 32);
    b->gameObject()->AddComponent<ButtonAudio>();
    auto* item = b->gameObject()->AddComponent<SelectClass>();
    b->onClick.AddPersistentListener([item] { item->Click(); });
    return item;
  };
  select->Select_A = choice("Select_A", -26);
  select->Select_B = choice("Select_B", 78);
}
}  // namespace

// The story stage: pictures, caption, name and dialogue boxes, the advance control and the choice
// page. Built switched off and woken in one go, so every component finds its collaborators.
void BuildStoryScene(Runtime& rt) {
  UIFactory::WorldCamera({0, 0, 0, 1});
  GameObject* canvas = UIFactory::Canvas("Canvas");
  canvas->SetActive(false);

  GameObject* screen = UIFactory::FullScreen(canvas, "Screen");
  screen->AddComponent<Shake>();  // shake target 0: everything
  Stage stage = BuildPictures(screen);

  Image* caption = UIFactory::Picture(screen, "View", "Image/UI/Caption_Box", kCaptionCenter, kCaptionSize);
  UIFactory::Anchored(caption->gameObject(), UIFactory::Anchor::Top);
  Text* viewText = Write(caption->gameObject(), "View_Txt", {0, 0}, {580, 90}, 30, TextAnchor::MiddleCenter,
                         kCaptionInk, kCaptionOutline);
  ShrinkToFit(viewText, kCaptionFloor);
  caption->gameObject()->SetActive(false);

  Image* box = UIFactory::Picture(screen, "Dialog", "Image/UI/Dialogue_Box", kDialogCenter, kDialogSize);
  UIFactory::Anchored(box->gameObject(), UIFactory::Anchor::Bottom);
  Image* night = UIFactory::Picture(box->gameObject(), "Dialog_View", "Image/UI/Dialogue_Box_View", {0, 0}, kDialogSize,
                                    kThemeBox[0]);
  Text* dialog = Write(box->gameObject(), "Dialog_Txt", {0, 22}, {600, 210}, 32, TextAnchor::UpperLeft);
  dialog->lineSpacing = 1.4f;
  Image* nameBox = UIFactory::Picture(box->gameObject(), "Name_Box", "Image/UI/Name_Box", {-190, -150}, {280, 80});
  Text* name = Write(nameBox->gameObject(), "Name_Txt", {0, 0}, {260, 70}, 30, TextAnchor::MiddleCenter);
  name->lineSpacing = 1.1f;
  ShrinkToFit(name, NamePlate::kFloor);  // a player's 10-character name in 【真.…】 takes two lines
  nameBox->gameObject()->AddComponent<NamePlate>()->Name_Txt = name;
  Image* marker = UIFactory::Picture(box->gameObject(), "NextPoint", "Image/UI/Next_Marker", {300, 112}, {44, 44});
  marker->gameObject()->AddComponent<FlashAnim>();

  // A press anywhere outside the choice page advances like the space key.
  Image* tap = UIFactory::Cover(canvas, "Skip_Button", {1, 1, 1, 0});
  auto* tapButton = tap->gameObject()->AddComponent<Button>();
  tapButton->normalColor = {1, 1, 1, 0};
  GameObject* readerBar = StoryReaderBuilder::BuildButtons(canvas, kDialogCenter, kDialogSize);
  BuildSelectPage(canvas);
  StoryReaderBuilder::BuildLog(canvas, readerBar, tapButton);

  auto* shakes = screen->AddComponent<StoryShakeControl>();
  shakes->Power = kShakePower;
  auto* colors = canvas->AddComponent<StoryColorControl>();
  colors->Color_Arr = {kThemeBox[0], kThemeBox[1]};
  colors->OutLineColor_Arr = {kThemeOutline[0], kThemeOutline[1]};
  colors->Image_Arr = {night};
  // The caption's outline is its own; the themes recolour the halos on the two light boxes.
  for (Text* t : {dialog, name}) colors->Outline_Arr.push_back(t->gameObject()->GetComponent<Outline>());
  GameObject* dimmer = UIFactory::Rect(canvas, "CharacterFade", {0, 0}, {0, 0});
  dimmer->AddComponent<CharacterFade>()->CharacterImage_Arr = {stage.character, stage.expression};
  canvas->AddComponent<StoryActionControl>();

  // The player comes last: it hides the choice page and the dimmer, and plays line 0 on waking.
  GameObject* playerObject = UIFactory::Rect(canvas, "StoryPlayer", {0, 0}, {0, 0});
  auto* player = playerObject->AddComponent<StoryPlayer>();
  player->Background = stage.background;
  player->Character = stage.character;
  player->Expression = stage.expression;
  player->View_obj = caption->gameObject();
  player->View_Txt = viewText;
  player->Name_Txt = name;
  player->Dialog_Txt = dialog;
  player->NextPoint = marker->gameObject();
  tapButton->onClick.AddPersistentListener([player] { player->Skip(); });

  // The scene opens behind its fade; the chapter's end goes home on its own.
  auto* mask = UIFactory::Cover(canvas, "SceneFade", {0, 0, 0, 1});
  mask->fillMethod = Image::FillMethod::Vertical;
  mask->gameObject()->AddComponent<SenceFadeEffect>()->SceneName = "Main";
  canvas->SetActive(true);
}

void BuildAllStoryScene(Runtime& rt) { BuildStoryScene(rt); }
