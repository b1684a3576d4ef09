#include "core/LogoScene.h"

#include "audio/AudioControl.h"
#include "audio/BGMControl.h"
#include "core/LogoControl.h"
#include "core/SenceFadeEffect.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "ui/UIFactory.h"

void BuildLogoScene(Runtime& rt, GameObject* persistent) {
  UIFactory::WorldCamera({1, 0.97f, 0.9f, 1});
  GameObject* canvas = UIFactory::Canvas("Canvas");
  UIFactory::Cover(canvas, "Background", {1, 0.96f, 0.88f, 1})->raycastTarget = false;  // the whole screen
  auto* logo = UIFactory::Picture(canvas, "Logo", "Image/UI/Logo", {0, -60}, {460, 460});
  logo->preserveAspect = true;
  Text* studio = UIFactory::Label(canvas, "Studio", "霧港小工作室　出品", {0, 520}, {600, 50}, 26,
                                  {0.45f, 0.32f, 0.22f, 1}, TextAnchor::MiddleCenter);
  UIFactory::Anchored(studio->gameObject(), UIFactory::Anchor::Bottom);
  auto* mask = UIFactory::Cover(canvas, "Mask", {0, 0, 0, 1});
  mask->raycastTarget = false;
  // Like every scene, the logo opens behind a scene fade; the logo page itself chooses and loads
  // the next scene after its own fade to black.
  auto* fade = UIFactory::Cover(canvas, "SceneFade", {0, 0, 0, 1});
  fade->fillMethod = Image::FillMethod::Vertical;
  fade->gameObject()->AddComponent<SenceFadeEffect>()->SceneName = "Main";
  GameObject* page = rt.CreateObject("LogoPage");
  auto* logoControl = page->AddComponent<LogoControl>();
  logoControl->MaskImage = mask;
  // Held directly: the sound children are still switched off while this scene is built, so a
  // lookup of live components would not see them yet.
  logoControl->BGM = persistent->GetComponentInChildren<BGMControl>(true);
  logoControl->Audio = persistent->GetComponentInChildren<AudioControl>(true);
}
