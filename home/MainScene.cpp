#include "home/MainScene.h"

#include "core/SenceFadeEffect.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "ui/UIFactory.h"

// The home page grows with the story and work scenes; for now it offers the way to work.
void BuildMainScene(Runtime& rt) {
  UIFactory::WorldCamera({0.1f, 0.08f, 0.06f, 1});
  GameObject* canvas = UIFactory::Canvas("Canvas");
  UIFactory::Picture(canvas, "Background", "Image/Main/Home_Background", {0, 0}, {720, 1280});
  auto* mask = UIFactory::Cover(canvas, "SceneFade", {0.12f, 0.08f, 0.05f, 1});
  mask->fillMethod = Image::FillMethod::Vertical;
  auto* fade = mask->gameObject()->AddComponent<SenceFadeEffect>();
  fade->SceneName = "Work";
  auto* work = UIFactory::MakeButton(canvas, "Work_Button", "Image/UI/Button_Main", "去顧店", {0, 520}, {320, 100});
  work->gameObject()->SetAsLastSibling();
  mask->gameObject()->SetAsLastSibling();
  work->onClick.AddPersistentListener([fade] { fade->FadeOut(); });
}
