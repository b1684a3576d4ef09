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
  // The tail tip's distance from the bubble's nearer end, as a share of its width.
  static constexpr float kTailFromLeft = 0.22f;
  // Design time. For her on the left half: the tail near the bubble's lower right, leaning back to
  // her, so the bubble lies over her head toward the middle of the page; its mirror image for the
  // right half. Between the corner buttons the bubble then never reaches a button.
  std::shared_ptr<Sprite> OpenRight, OpenLeft;

  void Update() override;
  void SetTalkData(const std::string& _str, GameObject* _Tra);

 private:
  void Follow();
};
