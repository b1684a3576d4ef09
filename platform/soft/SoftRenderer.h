#pragma once
// Draws a frame's draw list into a PixelImage with the CPU alone: no window system, no graphics
// card. Headless screenshots and the browser canvas are drawn by it. Pictures are drawn from copies
// made once at the size they are drawn at (mirrored where flipped), with their see-through rows
// skipped and fully opaque ones copied whole; lines of text are drawn once and kept. The reference
// every other renderer is compared with, and the window's where no GL context can be made.
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/FrameChange.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/SpriteWatcher.h"
#include "platform/Vec.h"
#include "platform/soft/LineRaster.h"
#include "platform/soft/PixelImage.h"
#include "platform/soft/TextLayout.h"

struct Sprite;
class DrawList;
struct SpriteDraw;
struct WorldTextDraw;
struct ImageDraw;
struct TextDraw;
struct ClipDraw;

class SoftRenderer : public Renderer, public SpriteWatcher {
 public:
  // why: what the log says this renderer was chosen for.
  explicit SoftRenderer(FontSet& fonts, std::string why = "no window");
  ~SoftRenderer() override;
  SoftRenderer(const SoftRenderer&) = delete;
  SoftRenderer& operator=(const SoftRenderer&) = delete;
  // Draws the list over the whole frame (list coordinates are the frame's pixels).
  void Draw(const DrawList& list, PixelImage& frame);
  // Draws into the renderer's own frame (Resize gives it its size, black until drawn); a list the
  // same as the one it last drew there draws nothing (LastDrew says which).
  void Draw(const DrawList& list) override;
  bool LastDrew() const { return drew_; }
  void Resize(int width, int height);
  const PixelImage& frame() const { return own_; }
  std::string Name() const override { return "software (" + why_ + ")"; }
  void SetWhy(std::string why) { why_ = std::move(why); }
  // The same, calling before(i) as item i is about to be drawn: what lies behind it is in frame.
  void Draw(const DrawList& list, PixelImage& frame, const std::function<void(size_t index)>& before);
  TextLayout& layout() { return layout_; }
  // The font set gained a face: texts drawn before are laid out and drawn again with it.
  void FacesChanged();

  // A picture ready to copy: premultiplied pixels and, per row, the span that is not see-through.
  struct Copy {
    PixelImage image;
    struct Span {
      int begin = 0, end = 0;
    };
    std::vector<Span> rows;
    bool opaque = false;
  };
  static Copy Prepare(PixelImage image);
  // A later picture may come at a gone one's address: the own frame is drawn again.
  void SpriteGone(const Sprite* sprite) override { ownKept_ = false; }

 private:
  struct Clip {
    int x0, y0, x1, y1;
  };
  struct SpriteCopies;
  SpriteCopies* CopiesOf(const Sprite& s);
  const Copy* Sized(const Sprite& s, bool mirrored, int w, int h);
  const Copy* Dissolved(const Sprite& s, int w, int h, float amount);
  // Copies the src part of a prepared picture with its corner at (x, y), tinted (premultiplied).
  void Blit(const Copy& c, int sx, int sy, int sw, int sh, int x, int y, uint32_t tint);
  void BlitRotated(const Copy& c, Rect dst, float degrees, uint32_t tint);
  void Fill(int x, int y, int w, int h, uint32_t color);
  void Underline(const TextDraw& t);
  // Runs draw once for each band of the clip around the whole pixels inside hidden (once, whole,
  // when nothing is hidden): what the bands show is exactly what one draw shows there.
  template <class F>
  void Around(const Rect& hidden, F draw);
  void DrawPicture(const Sprite& s, bool mirrored, Rect src, Rect dst, Color c, float dissolve = 0);
  void DrawText(const std::string& line, int size, bool bold, float x, float y, Color c, const Color* outline = nullptr,
                int outlinePx = 0);
  void DrawOne(const SpriteDraw& d);
  void DrawOne(const WorldTextDraw& d);
  void DrawOne(const ImageDraw& d);
  void DrawOne(const TextDraw& d);
  void DrawOne(const ClipDraw& d);

  std::string why_;
  PixelImage own_;
  DrawnFrame ownList_;  // what own_ shows, when ownKept_
  bool ownKept_ = false, drew_ = false;
  TextLayout layout_;
  LineRaster raster_;
  PixelImage* frame_ = nullptr;
  Clip clip_{};
  struct CachedLine {
    Copy copy;
    int pad;
    std::list<std::string>::iterator age;
  };
  static size_t LineBytes(const CachedLine& l) {
    return l.copy.image.pixels.size() * sizeof(uint32_t) + l.copy.rows.size() * sizeof(Copy::Span);
  }
  std::map<std::string, CachedLine> lines_;
  std::list<std::string> lineAges_;  // least recently drawn first
  size_t lineBytes_ = 0;             // pixels held by lines_
};
