/*
 * Tints every listed picture alike, alpha included; entries must not be null.
 */
#include "story/CharacterFade.h"

#include "platform/Image.h"

void CharacterFade::Fade() {
  for (Image* i : CharacterImage_Arr) i->color = kDimmed;
}

void CharacterFade::Reset() {
  for (Image* i : CharacterImage_Arr) i->color = kLit;
}
