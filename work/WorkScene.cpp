#include "work/WorkScene.h"

#include "core/SenceFadeEffect.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Runtime.h"
#include "ui/UIFactory.h"

// The shop floor; its guests, shopkeeper and pages are built by the work scene's components.
void BuildWorkScene(Runtime& rt) {
  UIFactory::WorldCamera({0.1f, 0.08f, 0.06f, 1});
  GameObject* canvas = UIFactory::Canvas("Canvas");
  UIFactory::Picture(canvas, "Floor", "Image/Work/Shop_Floor", {0, 0}, {720, 1280});
  auto* home = UIFactory::MakeButton(canvas, "Home_Button", "Image/UI/Button_Round", "回家", {-280, -560}, {120, 120}, 30);
  auto* mask = UIFactory::Cover(canvas, "SceneFade", {0.12f, 0.08f, 0.05f, 1});
  mask->fillMethod = Image::FillMethod::Vertical;
  auto* fade = mask->gameObject()->AddComponent<SenceFadeEffect>();
  fade->SceneName = "Main";
  home->onClick.AddPersistentListener([fade] { fade->FadeOut(); });
}
