#pragma once
// While the shopkeeper carries a guest to the counter, the pair is drawn over the crowd and an
// arrow bobs over the carried guest: in a full shop the guest being served is otherwise lost
// among the others. Purely a look; it reads the shopkeeper's state and changes nothing of it.
#include "platform/Component.h"

class GameObject;
class GuestClass;
class PlayerControl;
class SpriteRenderer;

class CarryHighlight : public Component {
 public:
  COMPONENT(CarryHighlight)
  // Over standing (10) and fallen (11) guests, under the special guest (20).
  static constexpr int kPlayerOrder = 15;
  static constexpr int kCarriedOrder = 16;

  GameObject* Marker = nullptr;  // design-time: the arrow, a child of the shopkeeper

  void Awake() override;
  void LateUpdate() override;

 private:
  void Let(GuestClass* guest);
  PlayerControl* player_ = nullptr;
  SpriteRenderer* playerBody_ = nullptr;
  int playerOrder_ = 0;
  GuestClass* carried_ = nullptr;
  int carriedOrder_ = 0;
};
