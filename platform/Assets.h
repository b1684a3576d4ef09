#pragma once
// Loaded assets. Their pixel and sample data belong to the backend and stay opaque here.
#include <memory>
#include <string>

struct Sprite {
  std::string name;  // file name without extension
  std::string path;  // resource path
  int width = 0, height = 0;
  std::shared_ptr<void> surface;          // decoded pixels (backend type)
  mutable std::shared_ptr<void> texture;  // uploaded copy, made by the renderer on first draw
  mutable const void* textureOwner = nullptr;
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
