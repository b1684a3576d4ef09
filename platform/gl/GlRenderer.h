#pragma once
// Draws a frame's draw list on the graphics card with OpenGL ES 3.0 (WebGL 2 in the browser): the
// same list the software renderer draws, to the same pixels within a small tolerance (the parity
// test). Pictures are uploaded once as premultiplied textures and their decoded pixels let go;
// quads that share a texture and a look go to the card in one batch; tints, the dissolve and
// colour fills are done by the one shader, fill amounts and mirroring by the quads' texture
// coordinates, masks by the scissor. Lines of text come from the shared text layout and line
// rasteriser (outlines included) and are kept as textures. The frame is drawn into a kept
// offscreen target of the canvas's size, which Show puts on the screen, scaled and letterboxed:
// a list the same as the last one draws nothing, one changed in a small part (FrameChange) draws
// that part only, scissored, over the kept frame. Needs a current GL ES 3 context on the calling
// thread.
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/FrameChange.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/SpriteWatcher.h"
#include "platform/soft/FontSet.h"
#include "platform/soft/LineRaster.h"
#include "platform/soft/PixelImage.h"
#include "platform/soft/TextLayout.h"

struct Sprite;
struct SpriteDraw;
struct WorldTextDraw;
struct ImageDraw;
struct TextDraw;
struct ClipDraw;

class GlRenderer : public Renderer, public SpriteWatcher {
 public:
  explicit GlRenderer(FontSet& fonts);
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;
  // Compiles the shader; false with the reason when the context cannot run it.
  bool Init(std::string& error);
  // The canvas's size in canvas units, and the offscreen target's in pixels (the canvas's when
  // none is given): a window smaller than the canvas is drawn at its own size, not scaled down
  // from a larger frame. A new size draws the next frame whole.
  void Resize(int width, int height, int targetW = 0, int targetH = 0);
  void Draw(const DrawList& list) override;
  std::string Name() const override;
  // What the last Draw did to the kept frame: a host shows it again only when something was drawn
  // (or its window was exposed or resized).
  enum class Drawn { Nothing, Part, Whole };
  Drawn LastDrawn() const { return drawn_; }
  // A later picture may come at a gone one's address, with other pixels: the next frame is drawn whole.
  void SpriteGone(const Sprite* sprite) override { kept_ = false; }
  // The next frame is drawn whole.
  void Forget() { kept_ = false; }
  // The font set gained a face: texts are laid out and drawn again with it.
  void FacesChanged();
  // The target scaled into the part into (pixels, origin top-left) of the screen's framebuffer
  // (screenW x screenH pixels), the rest black.
  void Show(int screenW, int screenH, const Rect& into);
  // The target's pixels, top row first, bytes R, G, B, A (the parity test's).
  PixelImage ReadBack();

 private:
  struct Vertex {
    float x, y, u, v;
    float r, g, b, a;  // the tint, premultiplied
  };
  struct Look {  // what a batch shares
    unsigned texture = 0;
    int mode = 0;  // 0 a plain colour, 1 a picture, 2 a dissolving picture
    float cut = 0;
    float texW = 1, texH = 1;
    bool operator==(const Look&) const = default;
  };
  struct Texture;
  const Texture* TextureOf(const Sprite& s);
  // A quad with corners (clockwise from top-left) p and texture corners u, in one batch with its look.
  void Quad(const Look& look, const Vector2 (&p)[4], const Vector2 (&uv)[4], Color tint);
  void Rect4(const Look& look, Rect dst, Rect uv, Color tint);
  void Flush();
  // The scissor to whole pixels x0..x1, y0..y1 of the canvas (top-down), inside the part drawn.
  void Scissor(int x0, int y0, int x1, int y1);
  void DrawPicture(const Sprite& s, bool mirrored, Rect src, Rect dst, Color c, float dissolve = 0);
  void DrawLine(const std::string& line, int size, bool bold, float x, float y, Color c, const Color* outline = nullptr,
                int outlinePx = 0);
  void DrawOne(const SpriteDraw& d);
  void DrawOne(const WorldTextDraw& d);
  void DrawOne(const ImageDraw& d);
  void DrawOne(const TextDraw& d);
  void DrawOne(const ClipDraw& d);

  TextLayout layout_;
  LineRaster raster_;
  unsigned program_ = 0, vao_ = 0, vbo_ = 0;
  int uCanvas_ = -1, uMode_ = -1, uCut_ = -1, uTexSize_ = -1;
  unsigned fbo_ = 0, target_ = 0;
  int width_ = 0, height_ = 0;     // the canvas, in canvas units
  int targetW_ = 0, targetH_ = 0;  // the offscreen target, in pixels
  std::vector<Vertex> batch_;
  Look look_;
  DrawnFrame last_;  // what the kept frame shows, when kept_
  bool kept_ = false;
  Drawn drawn_ = Drawn::Nothing;
  struct Box {
    int x0, y0, x1, y1;
  } part_{};  // the whole canvas units drawn this frame
  struct CachedLine {
    std::shared_ptr<Texture> texture;
    int pad;
    std::list<std::string>::iterator age;
  };
  std::map<std::string, CachedLine> lines_;
  std::list<std::string> lineAges_;  // least recently drawn first
};
