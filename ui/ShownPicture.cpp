/*
 * Swaps a loaded sprite for its path on hiding and loads it back on showing. HoldWhileShown
 * attaches the component, and from then on the enable and disable calls do the work.
 */
#include "ui/ShownPicture.h"

#include <vector>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/ResourceStore.h"
#include "platform/Runtime.h"

void ShownPicture::OnEnable() {
  auto* img = gameObject()->GetComponent<Image>();
  // A picture set while hidden is newer than the one kept here.
  if (!img || img->sprite || path.empty()) return;
  img->sprite = Runtime::Current()->resources().LoadSprite(path);
  // The path is kept after a failed load, so the next showing tries again.
  if (!img->sprite) Log::Error("找不到圖片：" + path);
}

void ShownPicture::OnDisable() { LetGo(); }

void ShownPicture::LetGo() {
  auto* img = gameObject()->GetComponent<Image>();
  if (!img || !img->sprite || img->sprite->path.empty()) return;
  path = img->sprite->path;
  img->sprite.reset();
}

void ShownPicture::HoldWhileShown(GameObject* root) {
  std::vector<Image*> images;
  root->GetComponentsInChildren(images, true);
  for (Image* img : images) {
    GameObject* o = img->gameObject();
    // Skipping objects that already have the component lets this run twice over one tree. A sprite
    // without a path could not be loaded again, so it stays.
    if (o->GetComponent<ShownPicture>() || !img->sprite || img->sprite->path.empty()) continue;
    auto* held = o->AddComponent<ShownPicture>();
    // A hidden object hears nothing until it shows again.
    if (!o->activeInHierarchy()) held->LetGo();
  }
}
