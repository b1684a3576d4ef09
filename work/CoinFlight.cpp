/*
 * Flies pooled coins from the delivery point to the money icon. Launch takes a hidden coin and
 * records its flight; Update moves the coins and hides those that land. A coin's active state thus
 * tells both methods whether it is free.
 */
#include "work/CoinFlight.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Runtime.h"
#include "work/Bump.h"

void CoinFlight::Launch() {
  // Comes before the checks, so the counter swells even when no coin can fly.
  if (Counter_Bump) Counter_Bump->Play();
  Camera* cam = Runtime::Current()->mainCamera();
  if (!cam || !Target || Coin_List.empty()) return;
  // The coin that has flown longest makes way when every coin is in the air.
  Image* coin = nullptr;
  for (Image* c : Coin_List)
    if (!c->gameObject()->activeSelf()) coin = c;
  if (!coin) {
    // Flights are appended, so the front one is the oldest.
    coin = flights_.front().coin;
    flights_.erase(flights_.begin());
  }
  const Vector2 at = cam->WorldToScreenPoint(From);
  flights_.push_back({coin, {at.x, at.y, 0}, 0});
  coin->gameObject()->SetPosition({at.x, at.y, 0});
  coin->gameObject()->SetActive(true);
}

void CoinFlight::Update() {
  if (flights_.empty() || !Target) return;
  const float dt = Runtime::Current()->time.deltaTime;
  const Vector3 to = Target->position();
  for (Flight& f : flights_) {
    f.elapsed += dt;
    const float t = std::min(f.elapsed / kFlightSeconds, 1.f);
    const float eased = t * t * (3 - 2 * t);
    Vector3 p = Vector3::Lerp(f.from, to, eased);
    // The bow is 0 at both ends and the full 120 at t = 0.5.
    p.y -= kArcHeight * 4 * t * (1 - t);
    f.coin->gameObject()->SetPosition(p);
    const float s = 1 - 0.35f * t;  // smaller as it nears the counter's icon
    f.coin->gameObject()->localScale = {s, s, 1};
    if (t < 1) continue;
    f.coin->gameObject()->SetActive(false);
    for (Bump* b : Land_Bumps)
      if (b) b->Play();
  }
  // Removal waits until here because erasing inside the loop would break its iteration.
  std::erase_if(flights_, [](const Flight& f) { return !f.coin->gameObject()->activeSelf(); });
}
