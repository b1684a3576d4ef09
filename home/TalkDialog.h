#pragma once
// The home girl's speech bubble: shows one line above her for three seconds, following her.
#include <memory>
#include <string>

#include "platform/Component.h"

class Text;
class GameObject;
struct Sprite;

class TalkDialog : public Component {
 public:
  COMPONENT(TalkDialog)
  Text* Dialog_txt = nullptr;
  float timer = 0;
  GameObject* target = nullptr;
  Vector3 Offset{1, 2.5f, 0};  // world units above the target's feet
  float ShowSeconds = 3;
  static constexpr float kTailFromLeft = 0.22f;  // the bubble picture's tail tip, as a share of its width
  // Design time: the bubble opening to her right (tail at its lower left) and its mirror image,
  // used on the right half of the screen so the bubble stays beside her instead of pushed off.
  std::shared_ptr<Sprite> OpenRight, OpenLeft;

  void Update() override;
  void SetTalkData(const std::string& _str, GameObject* _Tra);

 private:
  void Follow();
};
