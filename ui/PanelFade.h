#pragma once
// A panel that appears by fading in instead of popping: with reduced motion on, a pop-in shows its
// panel at full size at once and fades its pictures and texts up from clear over kSeconds. Their
// own colours come back exactly at the end, or as soon as the fade is let go (the panel hidden).
#include <vector>

class Component;
class GameObject;

class PanelFade {
 public:
  static constexpr float kSeconds = 0.2f;
  void Begin(GameObject* panel);
  // Moves the fade on; true once it has ended (every colour its own again).
  bool Step(float seconds);
  bool running() const { return panel_ != nullptr; }
  void Restore();

 private:
  void Show(float share);
  struct Faded {
    const Component* component;  // an Image or a Text found when the fade began
    float alpha;                 // its colour's own alpha
  };
  GameObject* panel_ = nullptr;
  std::vector<Faded> faded_;
  float timer_ = 0;
};
