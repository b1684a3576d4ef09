#pragma once
// A window's frame kept while it stands still. Most pages show the same picture frame after frame
// (the home page, a dialog waiting for a tap): drawing every layer again fills each pixel several
// times over with blending, where copying the kept frame fills it once, unblended. Once a frame's
// draw list has stayed the same for a few frames (lists that change every frame or two are only
// drawn), the drawn frame is read back from the window and later frames copy it, pixel for pixel,
// as long as the list stays the same, the window keeps its size and no picture has gone.
#include <functional>
#include <memory>
#include <vector>

#include "platform/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

class StillFrame {
 public:
  explicit StillFrame(SDL_Renderer* r) : r_(r) {}
  // Shows list in the renderer's window: drawn by drawLayers (the background and every item, at
  // the renderer's logical size), or copied from the kept frame.
  void Draw(const DrawList& list, const std::function<void()>& drawLayers);
  // A picture went: a later one may come at its address with other pixels.
  void Forget();
  // Whether the last Draw copied the kept frame.
  bool Copied() const { return copied_; }

  // Frames in a row a list must come again before its frame is kept.
  static constexpr int kSameFrames = 2;

 private:
  bool Keep(int w, int h);
  void Show();
  SDL_Renderer* r_;
  std::shared_ptr<SDL_Texture> kept_;
  int keptW_ = 0, keptH_ = 0;
  bool valid_ = false;  // kept_ shows last_
  bool usable_ = true;  // false once the renderer cannot read its window back
  bool copied_ = false;
  Color background_{};
  std::vector<DrawItem> last_;
  int same_ = 0;  // frames in a row that showed last_ again
};
