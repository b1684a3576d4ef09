#pragma once
// A window's frame kept from one frame to the next. Most pages show the same picture frame after
// frame (the home page, a dialog waiting for a tap), or change in one small part of it (the home
// girl walking): drawing every layer again fills each pixel several times over with blending, where
// copying the kept frame fills it once, unblended.
//   Once a frame's draw list has stayed the same for a few frames (lists that change wholly every
// frame or two are only drawn), the drawn frame is read back from the window. A later frame with
// the same list copies it; one whose pictures and colours moved or changed within a part of the
// screen copies it, draws every layer again inside that part only and reads that part back. Either
// way each pixel comes out as drawing the whole list would make it. Anything else (another number
// of items, a changed text, another window size, a picture gone) draws the whole list again.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

class StillFrame {
 public:
  explicit StillFrame(SDL_Renderer* r) : r_(r) {}
  // How a frame came to the window.
  enum class Shown { Drawn, Copied, PartDrawn };
  // Shows list in the renderer's window, drawing with drawLayers: the background and every item at
  // the renderer's logical size, everywhere (clip null) or at least inside clip (canvas units).
  void Draw(const DrawList& list, const std::function<void(const Rect* clip)>& drawLayers);
  // A picture went: a later one may come at its address with other pixels.
  void Forget();
  Shown LastShown() const { return shown_; }

  // Frames in a row a list must come again before its frame is kept.
  static constexpr int kSameFrames = 2;

 private:
  struct Frame {
    Color background;
    std::vector<DrawItem> items;
    bool operator==(const Frame&) const = default;
  };
  static Frame Of(const DrawList& list) { return {list.background, list.items}; }
  // The part of a lw x lh canvas where the pixels of to may differ from those of from, when small
  // enough to draw alone.
  static std::optional<Rect> Changed(const Frame& from, const Frame& to, int lw, int lh);
  bool Keep(int w, int h);
  bool Reread(const Rect& part, int w, int h);
  void Show();
  SDL_Renderer* r_;
  std::shared_ptr<SDL_Texture> kept_;
  int keptW_ = 0, keptH_ = 0;
  bool valid_ = false;  // kept_ shows kept list
  bool usable_ = true;  // false once the renderer cannot read its window back
  Shown shown_ = Shown::Drawn;
  Frame last_;  // the last frame's list
  Frame keptList_;
  int same_ = 0;  // frames in a row that showed last_ again
};
