#pragma once
// The current frame drawn by the software renderer into a PNG file. Kept for the whole run, so
// the pictures' prepared copies and the lines of text carry over from one screenshot to the next.
#include <memory>
#include <string>

#include "platform/soft/FontSet.h"
#include "platform/soft/PixelImage.h"
#include "platform/soft/SoftRenderer.h"

class Runtime;

class SoftScreenshot {
 public:
  explicit SoftScreenshot(const FontFiles& fonts = FontFiles::Installed());
  // Draws the frame at the canvas size (design pixels) and writes it scaled to width x height.
  bool Write(Runtime& rt, int canvasW, int canvasH, int width, int height, const std::string& file, std::string& error);
  SoftRenderer& renderer() { return renderer_; }

 private:
  FontSet fonts_;
  SoftRenderer renderer_;
  PixelImage frame_;
};
