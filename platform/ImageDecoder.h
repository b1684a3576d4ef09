#pragma once
// Turns a picture file into pixels in the form the drawing backend wants. The backend installs one
// (ResourceStore::SetImageDecoder); the pixels stay opaque to the game.
#include <memory>
#include <string>

class IImageDecoder {
 public:
  virtual ~IImageDecoder() = default;
  // The decoded picture and its size in pixels, or null with the reason in error.
  virtual std::shared_ptr<void> Decode(const std::string& file, int& width, int& height, std::string& error) = 0;
};
