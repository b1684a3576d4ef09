#include "work/WorkScene.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "ui/UIFactory.h"
#include "work/AutoModeControl.h"
#include "work/AutoWorkControl.h"
#include "work/CoinFlight.h"
#include "work/GuestControl.h"
#include "work/PlayerControl.h"
#include "work/RandomHelperControl.h"
#include "work/SpecialGuestClass.h"
#include "work/SpecialGuestControl.h"
#include "work/WorkGetDisplayControl.h"
#include "work/WorkPageControl.h"
#include "work/WorkSceneParts.h"
#include "work/WorkTimeDataControl.h"

using namespace WorkSceneParts;

// Everything is built switched off and then switched on in one go, in an order where each
// component finds the collaborators it looks up on creation: the page, the shopkeeper, the pool,
// then the controllers that use them all.
void BuildWorkScene(Runtime& rt) {
  UIFactory::WorldCamera({0.1f, 0.08f, 0.06f, 1});
  Page page = BuildPage(rt);
  World world = BuildWorld(rt);
  world.special->Dialog_Arr = {nullptr, page.couponMessage};
  page.coins->From = PlayerControl::kDeliveryPoint;  // where a guest pays
  page.coins->Counter_Bump = world.counterBump;
  world.moneyGain->Coin_Flight = page.coins;

  GameObject* control = rt.CreateObject("WorkControl");
  control->SetActive(false);
  control->AddComponent<RandomHelperControl>();
  auto* guests = control->AddComponent<GuestControl>();
  guests->SpawnPos_Arr = world.spawns;
  control->AddComponent<WorkTimeDataControl>()->WelcomeBack_Control = page.welcomeBack;
  auto* autoWork = control->AddComponent<AutoWorkControl>();
  autoWork->AutoButton = page.autoButton;
  autoWork->TimerDisplay_Control = page.badges;
  auto* autoMode = control->AddComponent<AutoModeControl>();
  autoMode->AutoWork_Control = autoWork;
  page.autoButton->onClick.AddPersistentListener([autoMode] { autoMode->ShowDialog(); });
  control->AddComponent<SpecialGuestControl>()->SpecialGuest = world.special;
  page.page->AutoWork_Control = autoWork;

  page.canvas->SetActive(true);
  for (GameObject* o : world.roots) o->SetActive(true);
  control->SetActive(true);
}
