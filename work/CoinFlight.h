#pragma once
// A coin that leaves the counter where a guest paid and flies up to the money counter, which swells
// as it lands: the player's eye follows the pay to the total it joined. It makes no sound of its
// own (the delivery's "Get" has just played), and several can be in the air at once.
#include <vector>

#include "platform/Component.h"

class Bump;
class Image;

class CoinFlight : public Component {
 public:
  COMPONENT(CoinFlight)
  static constexpr float kFlightSeconds = 0.6f;
  static constexpr float kArcHeight = 120;  // canvas units the path bows up by, at its middle

  std::vector<Image*> Coin_List;  // design-time: hidden coins on the canvas, reused in turn
  GameObject* Target = nullptr;   // design-time: where the coins land (the money icon)
  std::vector<Bump*> Land_Bumps;  // design-time: swell when a coin lands
  Bump* Counter_Bump = nullptr;   // design-time: the collection counter, swells as the guest pays
  Vector3 From{};                 // design-time: the delivery point, in world units

  // A guest paid at the delivery point.
  void Launch();
  void Update() override;

 private:
  struct Flight {
    Image* coin;
    Vector3 from;
    float elapsed;
  };
  std::vector<Flight> flights_;
};
