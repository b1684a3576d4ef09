#pragma once
// Loaded assets. Their pixel and sample data belong to the backend and stay opaque here.
#include <memory>
#include <string>

#include "platform/PictureShape.h"

struct Sprite {
  ~Sprite();         // tells the SpriteWatchers
  std::string name;  // file name without extension
  std::string path;  // resource path
  std::string file;  // the file on disk, for decoding again after the pixels were let go
  int width = 0, height = 0;
  // Decoded pixels (backend type). A window lets them go once the picture is uploaded; whoever needs
  // them again asks ResourceStore::Pixels.
  mutable std::shared_ptr<void> surface;
  mutable std::shared_ptr<void> texture;   // uploaded copy, made by the renderer on first draw
  mutable std::shared_ptr<void> mirrored;  // the same picture flipped left to right, made when needed
  mutable const void* textureOwner = nullptr;
  // Measured as the picture is decoded (by a renderer on first draw for pixels made otherwise):
  // pictures are drawn from their visible box, so a see-through margin costs nothing, and what lies
  // under a solid box is not drawn at all.
  mutable PictureShape shape;
  // The last look (ResourceStore::LetGoOffScreen) that found the picture on screen, in seconds of the
  // game's clock; and whether its pixels were let go for being off screen, to be decoded and kept
  // again when it shows.
  mutable double lastShown = 0;
  mutable bool letGo = false;
};

struct AudioClip {
  std::string name;
  std::string file;                     // file on disk
  mutable std::shared_ptr<void> music;  // backend handles, made on first play
  mutable std::shared_ptr<void> chunk;
};

struct TextAsset {
  std::string name;
  std::string text;
};
