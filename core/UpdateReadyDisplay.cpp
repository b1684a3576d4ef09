/*
 * Offers the player a reload when a newer build is waiting, on scenes that may be interrupted.
 * Build makes the canvas, the panel and this component together; from then on Update shows or
 * hides the panel from the runtime's flag and the current scene, and a tap runs Reload.
 */
#include "core/UpdateReadyDisplay.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "ui/UIFactory.h"

namespace {
constexpr int kOverPages = 990;  // over every page, under the save banner
constexpr int kStory = 2, kAllOverStory = 5, kLogo = 0;
}  // namespace

void UpdateReadyDisplay::Update() {
  Runtime* rt = Runtime::Current();
  const int scene = rt->sceneBuildIndex();
  const bool show = rt->updateReady && scene != kStory && scene != kAllOverStory && scene != kLogo &&
                    rt->sceneName() != "SaveDamaged";
  // Touches the panel only when its state has to change.
  if (Panel && Panel->activeSelf() != show) Panel->SetActive(show);
}

void UpdateReadyDisplay::Reload() {
  Runtime* rt = Runtime::Current();
  // Everything owed reaches the store before the page goes; a save that fails stays owed and the
  // reload waits for the player's next tap.
  if (!rt->prefs().Flush()) {
    Log::Error("存檔沒有寫完，先不重新載入");
    return;
  }
  Log::Info("重新載入，換上新版本");
  // The hook may be unset; a tap then flushes and logs but reloads nothing.
  if (rt->reloadForUpdate) rt->reloadForUpdate();
}

UpdateReadyDisplay* UpdateReadyDisplay::Build(GameObject* parent) {
  GameObject* canvas = UIFactory::Canvas("UpdateReady", kOverPages, parent);
  Button* panel = UIFactory::MakeButton(canvas, "UpdateReady_Panel", "", "", {0, 400}, {660, 110});
  panel->gameObject()->GetComponent<Image>()->color = {0.11f, 0.42f, 0.42f, 0.94f};
  UIFactory::Label(panel->gameObject(), "UpdateReady_Text", "新版本已經準備好了\n點這裡重新載入（進度都已存好）",
                   {0, 0}, {620, 100}, 28, {1, 0.97f, 0.9f, 1}, TextAnchor::MiddleCenter)
      ->bold = true;
  UIFactory::Anchored(panel->gameObject(), UIFactory::Anchor::Bottom);
  panel->gameObject()->SetActive(false);
  // The component goes on the canvas, so hiding the panel does not deactivate the object that has
  // to show it again.
  auto* display = canvas->AddComponent<UpdateReadyDisplay>();
  display->Panel = panel->gameObject();
  panel->onClick.AddPersistentListener([display] { display->Reload(); });
  return display;
}
