#pragma once
// The speaker's name plate grows with a long name. The name shrinks to kFloor and then wraps (never
// smaller: a ten-character name must stay readable); one line sits on the plate as built, and each
// line past it raises the plate's top by a line, its bottom edge staying on the dialogue box.
// Lines are counted at a full-width glyph (one em) a character, the widest the name font draws, so
// a name of narrower letters only gets a roomier plate.
#include "platform/Component.h"

class Text;

class NamePlate : public Component {
 public:
  COMPONENT(NamePlate)
  static constexpr int kFloor = 24;         // canvas units
  static constexpr float kLineStep = 30;    // canvas units a line adds
  static constexpr size_t kPlateLines = 1;  // lines the plate holds at its built size
  Text* Name_Txt = nullptr;

  void Awake() override;
  void LateUpdate() override;

 private:
  Vector2 plateSize_{}, textSize_{};
  float plateY_ = 0;
  size_t lines_ = 0;
};
