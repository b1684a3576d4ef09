#include "work/CarryHighlight.h"

#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "work/GuestClass.h"
#include "work/PlayerControl.h"

namespace {
SpriteRenderer* Body(GuestClass* g) { return g->gameObject()->GetComponent<SpriteRenderer>(); }
}  // namespace

void CarryHighlight::Awake() {
  player_ = gameObject()->GetComponent<PlayerControl>();
  playerBody_ = gameObject()->GetComponent<SpriteRenderer>();
  if (playerBody_) playerOrder_ = playerBody_->sortingOrder;
  if (Marker) Marker->SetActive(false);
}

// The carried guest gets its own order back, unless it has gone back to the pool (its next
// dressing sets the order afresh).
void CarryHighlight::Let(GuestClass* guest) {
  if (carried_ && carried_->gameObject()->activeSelf())
    if (SpriteRenderer* b = Body(carried_)) b->sortingOrder = carriedOrder_;
  carried_ = guest;
  if (!guest) return;
  if (SpriteRenderer* b = Body(guest)) {
    carriedOrder_ = b->sortingOrder;
    b->sortingOrder = kCarriedOrder;
  }
}

void CarryHighlight::LateUpdate() {
  if (!player_) return;
  GuestClass* now = player_->BehaviourStatus == 3 ? player_->Target : nullptr;
  if (now != carried_) Let(now);
  if (playerBody_) playerBody_->sortingOrder = now ? kPlayerOrder : playerOrder_;
  if (Marker && Marker->activeSelf() != (now != nullptr)) Marker->SetActive(now != nullptr);
}
