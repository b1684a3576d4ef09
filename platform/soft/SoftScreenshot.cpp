/*
 * Builds a draw list from the runtime, draws it into the kept frame_ and writes that as a PNG,
 * resampled if the sizes differ. An empty size or a folder that cannot be made returns false with
 * error set.
 */
#include "platform/soft/SoftScreenshot.h"

#include <filesystem>

#include "platform/DrawList.h"
#include "platform/soft/PngFile.h"

SoftScreenshot::SoftScreenshot(const FontFiles& fonts) : fonts_(fonts), renderer_(fonts_, "headless") {}

bool SoftScreenshot::Write(Runtime& rt, int canvasW, int canvasH, int width, int height, const std::string& file,
                           std::string& error) {
  if (canvasW <= 0 || canvasH <= 0 || width <= 0 || height <= 0) {
    error = "empty screenshot size";
    return false;
  }
  if (frame_.width != canvasW || frame_.height != canvasH) frame_ = PixelImage(canvasW, canvasH);
  DrawList list;
  list.Build(rt);
  renderer_.Draw(list, frame_);
  std::error_code ec;
  // A bare file name has an empty parent path, for which there is no folder to create.
  const std::filesystem::path folder = std::filesystem::path(file).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  // An existing folder leaves ec clear, so ec is tested and not the call's result.
  if (ec) {
    error = "cannot create " + folder.string() + ": " + ec.message();
    return false;
  }
  if (width == canvasW && height == canvasH) return PngFile::Write(frame_, file, error);
  return PngFile::Write(Resized(frame_, false, width, height), file, error);
}
