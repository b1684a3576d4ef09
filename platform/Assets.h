#pragma once
// Loaded assets. Their pixel and sample data belong to the backend and stay opaque here.
#include <memory>
#include <string>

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
  mutable int opaque = -1;
  // The box around the visible pixels (world sprites are drawn from it, so the see-through margin
  // of a canvas costs nothing); w < 0 until measured.
  mutable int trimX = 0, trimY = 0, trimW = -1,
              trimH = -1;  // -1 not yet known, 0 has see-through pixels, 1 every pixel opaque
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
