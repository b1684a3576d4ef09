#pragma once
// Turns a picture file into pixels in the form the drawing backend wants. The backend installs one
// (ResourceStore::SetImageDecoder); the pixels stay opaque to the game.
#include <memory>
#include <string>

#include "platform/PictureShape.h"

class IImageDecoder {
 public:
  virtual ~IImageDecoder() = default;
  // The decoded picture, its size in pixels and its shape, or null with the reason in error.
  virtual std::shared_ptr<void> Decode(const std::string& file, int& width, int& height, PictureShape& shape,
                                       std::string& error) = 0;
};
