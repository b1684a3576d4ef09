#pragma once
// The home girl's speech bubble: shows one line above her for three seconds, following her.
#include <string>

#include "platform/Component.h"

class Text;
class GameObject;

class TalkDialog : public Component {
 public:
  COMPONENT(TalkDialog)
  Text* Dialog_txt = nullptr;
  float timer = 0;
  GameObject* target = nullptr;
  Vector3 Offset{1, 2.5f, 0};  // world units above the target's feet
  float ShowSeconds = 3;
  static constexpr float kTailFromLeft = 0.22f;  // the bubble picture's tail tip, as a share of its width

  void Update() override;
  void SetTalkData(const std::string& _str, GameObject* _Tra);

 private:
  void Follow();
};
