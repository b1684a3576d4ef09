/*
 * When a look is due, gathers the sprites held by live Image and SpriteRenderer components and
 * hands them to the store, which stamps them as shown and lets go of pixels unseen too long.
 */
#include "platform/PictureLifetime.h"

#include <vector>

#include "platform/Image.h"
#include "platform/ResourceStore.h"
#include "platform/Runtime.h"
#include "platform/SpriteRenderer.h"

void LookForShownPictures(const Runtime& rt, ResourceStore& store) {
  if (!store.TimeToLook(rt.time.time)) return;
  std::vector<const Sprite*> shown;
  rt.ForEachLive([&](Component* c) {
    if (auto* image = dynamic_cast<Image*>(c); image && image->sprite) shown.push_back(image->sprite.get());
    if (auto* world = dynamic_cast<SpriteRenderer*>(c); world && world->sprite) shown.push_back(world->sprite.get());
  });
  store.LetGoOffScreen(shown, rt.time.time);
}
