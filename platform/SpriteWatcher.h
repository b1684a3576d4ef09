#pragma once
// Something that keeps copies of pictures by the picture's address (a renderer's resized, tinted or
// run-length coded copies) hears when a picture goes. Its copies can then go with it, and a later
// picture that happens to get the same address never finds a stale copy.
struct Sprite;

class SpriteWatcher {
 public:
  SpriteWatcher();
  virtual ~SpriteWatcher();
  SpriteWatcher(const SpriteWatcher&) = delete;
  SpriteWatcher& operator=(const SpriteWatcher&) = delete;
  // Called while the picture is being destroyed: forget it, do not read it.
  virtual void SpriteGone(const Sprite* sprite) = 0;
  static void Gone(const Sprite* sprite);
};
