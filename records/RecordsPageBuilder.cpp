/*
 * Builds the records page as a tree: a cover under the canvas, the panel on it, and on the panel
 * an icon, a title, a holder for the rows and the close button. The control sits on the cover's
 * object, so switching that one object shows or hides the whole page.
 */
#include "records/RecordsPageBuilder.h"

#include "audio/ButtonAudio.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Outline.h"
#include "platform/Text.h"
#include "records/RecordsPageControl.h"
#include "ui/PopupEffect.h"
#include "ui/UIFactory.h"

namespace RecordsPageBuilder {
namespace {
constexpr Vector2 kPanelSize{620, 980};  // design pixels
constexpr Color kInk{0.33f, 0.2f, 0.12f, 1};
}  // namespace

RecordsPageControl* Build(GameObject* canvas) {
  Image* cover = UIFactory::Cover(canvas, "RecordsPage", {0.1f, 0.06f, 0.03f, 0.6f});
  GameObject* page = cover->gameObject();
  Image* panel = UIFactory::Picture(page, "Records_Panel", "Image/UI/Dialog_Panel", {0, -10}, kPanelSize);
  panel->raycastTarget = true;
  panel->gameObject()->AddComponent<PopupEffect>();
  GameObject* p = panel->gameObject();
  UIFactory::Picture(p, "Records_Icon", "Image/UI/Icon_Records", {-120, -425}, {64, 64});
  Text* title = UIFactory::Label(p, "Title", "紀錄", {10, -425}, {200, 64}, 44, kInk, TextAnchor::MiddleCenter);
  title->bold = true;
  auto* outline = title->gameObject()->AddComponent<Outline>();
  outline->effectColor = {1, 0.96f, 0.88f, 0.9f};  // dark ink on the light panel, as on every page
  outline->effectDistance = {2, 2};

  auto* control = page->AddComponent<RecordsPageControl>();
  // As large as the panel and centred on it, so the control's row offsets are also the panel's. It
  // is kept apart from the title and the button because the control destroys every child of this
  // holder at each refill.
  control->Rows = UIFactory::Rect(p, "Records_Rows", {0, 0}, kPanelSize);
  Button* close = UIFactory::MakeButton(p, "Records_Close", "Image/UI/Button_Small", "關閉", {0, 415}, {240, 88}, 34);
  close->gameObject()->AddComponent<ButtonAudio>();
  close->onClick.AddPersistentListener([control] { control->Close(); });
  page->SetActive(false);
  return control;
}

}  // namespace RecordsPageBuilder
