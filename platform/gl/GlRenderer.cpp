/*
 * Turns a draw list into triangles and paints them into an offscreen framebuffer that keeps its
 * picture between frames; Show then copies that to the screen. Init and Resize must run before the
 * first Draw, with the GL context current. Draw compares the list with the last one, narrows the
 * scissor box to what changed and visits the items in order. Each item ends up as quads collected
 * in batch_, which Flush sends in one draw call. Quads share a batch while look_ stays the same,
 * so whatever changes the look or the scissor box, or frees a cached line's texture, has to flush
 * first.
 */
#include "platform/gl/GlRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>

#include "platform/Assets.h"
#include "platform/DrawList.h"
#include "platform/ResourceStore.h"

namespace {
// Rasterised lines kept as textures; past this count the line unused for longest goes.
constexpr size_t kCacheLines = 400;
constexpr int kDissolveSteps = 48;  // as the software renderer's: the same clouds at the same moment

// The attribute locations 0, 1 and 2 must match the ones Init sets up. On a 720 x 1280 canvas the
// point (360, 320) becomes (0, 0.5) in clip space: centred, halfway up the upper half.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 pos;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 tint;
uniform vec2 canvas;
out vec2 vUv;
out vec4 vTint;
void main() {
  vUv = uv;
  vTint = tint;
  // Canvas units, origin top-left and y down, to clip space.
  gl_Position = vec4(pos.x / canvas.x * 2.0 - 1.0, 1.0 - pos.y / canvas.y * 2.0, 0.0, 1.0);
}
)";

// Premultiplied colour throughout. mode 0: the tint alone (a plain colour); 1: the picture times
// the tint; 2: the picture fading by the dissolve's soft pattern at amount cut, then tinted.
constexpr const char* kFragment = R"(#version 300 es
precision highp float;
precision highp int;
uniform sampler2D picture;
uniform int mode;
uniform float cut;
uniform vec2 texSize;
in vec2 vUv;
in vec4 vTint;
out vec4 colour;
float hash(int a, int b) {
  uint n = uint(a) * 374761393u + uint(b) * 668265263u;
  n = (n ^ (n >> 13u)) * 1274126177u;
  return float((n ^ (n >> 16u)) & 0xffffu) / 65535.0;
}
// One octave of the dissolve's value noise, smoothly blended (DissolveNoise's layer).
float layer(ivec2 p, int cell, int salt) {
  ivec2 c = p / cell;
  vec2 f = vec2(p % cell) / float(cell);
  f = f * f * (3.0 - 2.0 * f);
  float a = hash(c.x + salt, c.y), b = hash(c.x + 1 + salt, c.y);
  float d = hash(c.x + salt, c.y + 1), e = hash(c.x + 1 + salt, c.y + 1);
  float top = a + (b - a) * f.x, bottom = d + (e - d) * f.x;
  return top + (bottom - top) * f.y;
}
// The dissolve's threshold at a pixel of the picture (DissolveNoise, the software renderer's).
const float kFrom[11] = float[11](0.0, 0.187, 0.239, 0.284, 0.369, 0.462, 0.570, 0.664, 0.715, 0.783, 1.0);
const float kTo[11] = float[11](0.0, 0.01, 0.05, 0.10, 0.25, 0.5, 0.75, 0.9, 0.95, 0.99, 1.0);
float noise(ivec2 p) {
  float n = layer(p, 96, 0) * 0.7 + layer(p, 32, 7919) * 0.3;
  int i = 1;
  while (i < 10 && n > kFrom[i]) ++i;
  return kTo[i - 1] + (kTo[i] - kTo[i - 1]) * (n - kFrom[i - 1]) / (kFrom[i] - kFrom[i - 1]);
}
void main() {
  if (mode == 0) {
    colour = vTint;
    return;
  }
  vec4 p = texture(picture, vUv);
  if (mode == 2) {
    ivec2 texel = clamp(ivec2(floor(vUv * texSize)), ivec2(0), ivec2(texSize) - 1);
    // DissolveCover: how much stays, ramping softly from whole to gone past the threshold.
    const float soft = 0.35;
    p *= clamp((noise(texel) - (cut * (1.0 + soft) - soft)) / soft, 0.0, 1.0);
  }
  colour = p * vTint;
}
)";

// Returns a shader the caller must delete, or 0 with the driver's log in error, cut to fit the
// buffer.
unsigned Compile(unsigned kind, const char* source, std::string& error) {
  unsigned s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (ok) return s;
  char log[1024] = {};
  glGetShaderInfoLog(s, sizeof log, nullptr, log);
  error = std::string("shader: ") + log;
  glDeleteShader(s);
  return 0;
}

// Returns a texture name the caller owns and leaves it bound. That does not disturb a waiting
// batch, as Flush binds the batch's own texture before drawing.
unsigned Upload(const PixelImage& image, GLint filter) {
  unsigned t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  // GL's default minifying filter expects mipmap levels; with the single level uploaded here the
  // texture would be incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  // Without clamping, bilinear sampling at a border would blend in texels from the opposite edge.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // A row is width x 4 bytes, so this alignment never adds padding, whatever the width.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // Bytes R, G, B, A in memory, premultiplied: as the software renderer keeps pictures.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels.data());
  return t;
}

// GL takes a buffer's offsets in the shape of pointers.
const void* Offset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): the API's form
}

// White at alpha 0.5 becomes (0.5, 0.5, 0.5, 0.5), the form the blend function in Draw expects.
Color Premultiplied(Color c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }
// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
float Round(float v) { return static_cast<float>(std::lround(v)); }
}  // namespace

// A picture or a line on the card; goes with the picture (or the line's cache entry) that holds it.
struct GlRenderer::Texture {
  unsigned name = 0;
  int width = 0, height = 0;
  Texture(const PixelImage& image, GLint filter)
      : name(Upload(image, filter)), width(image.width), height(image.height) {}
  // Needs the GL context that made the texture to be current.
  ~Texture() { glDeleteTextures(1, &name); }
  // A copy would delete the same GL name twice.
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
};

GlRenderer::GlRenderer(FontSet& fonts) : layout_(fonts), raster_(layout_) {}

// Runs with the GL context still current. Names that are still 0 are skipped, so a renderer whose
// Init failed or never ran can be destroyed too. Textures of pictures are held by their sprites,
// not freed here.
GlRenderer::~GlRenderer() {
  lines_.clear();
  if (program_) glDeleteProgram(program_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (target_) glDeleteRenderbuffers(1, &target_);
}

// Builds the program and records the vertex layout. On failure it returns false with the reason in
// error, and nothing may be drawn.
bool GlRenderer::Init(std::string& error) {
  unsigned vs = Compile(GL_VERTEX_SHADER, kVertex, error);
  // Skipped when the vertex shader failed, so error keeps the first message.
  unsigned fs = vs ? Compile(GL_FRAGMENT_SHADER, kFragment, error) : 0;
  if (!fs) {
    if (vs) glDeleteShader(vs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // The linked program no longer needs the shader objects; GL holds them until the program itself
  // goes.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    error = std::string("shader link: ") + log;
    // program_ stays set here and the destructor deletes it.
    return false;
  }
  // The sampler "picture" is never set: a uniform starts at 0, which is the texture unit Draw
  // makes active.
  uCanvas_ = glGetUniformLocation(program_, "canvas");
  uMode_ = glGetUniformLocation(program_, "mode");
  uCut_ = glGetUniformLocation(program_, "cut");
  uTexSize_ = glGetUniformLocation(program_, "texSize");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  // Each pointer call ties the attribute to the buffer bound at that moment, so vbo_ must be bound
  // before these.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, r)));
  return true;
}

std::string GlRenderer::Name() const {
  // glGetString gives null when it fails, for instance without a current context.
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return std::string("gl (") + (name ? name : "unnamed") + ")";
}

// The canvas size is what items are placed in; the target size is the pixels really painted. A 720
// x 1280 canvas on a 360 x 640 target is drawn at half scale. A target of no size takes the
// canvas's.
void GlRenderer::Resize(int width, int height, int targetW, int targetH) {
  if (targetW <= 0 || targetH <= 0) targetW = width, targetH = height;
  // Returning early keeps the painted frame, so calling this every frame with the same sizes costs
  // no repaint.
  if (width == width_ && height == height_ && targetW == targetW_ && targetH == targetH_ && fbo_) return;
  width_ = width, height_ = height;
  targetW_ = targetW, targetH_ = targetH;
  // New storage below loses the old picture, so the next Draw must paint everything.
  kept_ = false;
  if (!target_) glGenRenderbuffers(1, &target_);
  if (!fbo_) glGenFramebuffers(1, &fbo_);
  glBindRenderbuffer(GL_RENDERBUFFER, target_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, targetW, targetH);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target_);
}

// Uploads a picture on first use and stores the texture in the sprite, which owns it. Null means
// there are no pixels to draw.
const GlRenderer::Texture* GlRenderer::TextureOf(const Sprite& s) {
  // The texture is stored without its type, so the owner check must pass before the cast: another
  // renderer may have put something else there.
  if (s.textureOwner == this && s.texture) return static_cast<const Texture*>(s.texture.get());
  std::shared_ptr<void> pixels = ResourceStore::Pixels(s);
  const auto* image = static_cast<const PixelImage*>(pixels.get());
  if (!image || image->width <= 0 || image->height <= 0) return nullptr;
  // Measured while the pixels are at hand, since they may be let go below; the sprite drawing
  // reads the visible box from it.
  if (!s.shape.known)  // alpha is the high byte of each little-endian word
    s.shape = PictureShape::Measure(reinterpret_cast<const uint8_t*>(image->pixels.data()) + 3, image->width,
                                    image->height, 4, static_cast<std::ptrdiff_t>(image->width) * 4);
  // Bilinear at each pixel's centre, as the software renderer resizes (no mipmap levels: a picture
  // drawn smaller samples the same source pixels as there).
  auto t = std::make_shared<Texture>(*image, GL_LINEAR);
  s.texture = t;
  s.mirrored.reset();
  s.textureOwner = this;
  // The card holds the picture now; a picture with a file to decode it from again lets its pixels go.
  if (!s.file.empty()) s.surface.reset();
  return t.get();
}

// Draws the waiting triangles with the look they were collected under. An empty batch costs
// nothing, so callers may flush freely before changing state.
void GlRenderer::Flush() {
  if (batch_.empty()) return;
  glUniform1i(uMode_, look_.mode);
  glUniform1f(uCut_, look_.cut);
  glUniform2f(uTexSize_, look_.texW, look_.texH);
  if (look_.mode != 0) glBindTexture(GL_TEXTURE_2D, look_.texture);
  // Fresh storage on each call, so draws already queued keep the vertices they were given.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)), batch_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
  batch_.clear();
}

// Corners run around the quad: top left, top right, bottom right, bottom left before any turning.
// Ten quads in a row with one look become 60 vertices and a single draw call.
void GlRenderer::Quad(const Look& look, const Vector2 (&p)[4], const Vector2 (&uv)[4], Color tint) {
  if (!(look == look_)) {
    // The waiting quads belong to the old look, so they must be sent before look_ is replaced.
    Flush();
    look_ = look;
  }
  const Color t = Premultiplied(tint);
  auto vertex = [&](int i) { return Vertex{p[i].x, p[i].y, uv[i].x, uv[i].y, t.r, t.g, t.b, t.a}; };
  // Two triangles sharing the diagonal from corner 0 to corner 2.
  for (int i : {0, 1, 2, 0, 2, 3}) batch_.push_back(vertex(i));
}

// A negative uv width is allowed and mirrors the picture.
void GlRenderer::Rect4(const Look& look, Rect dst, Rect uv, Color tint) {
  const Vector2 p[4] = {{dst.x, dst.y}, {dst.x + dst.w, dst.y}, {dst.x + dst.w, dst.y + dst.h}, {dst.x, dst.y + dst.h}};
  const Vector2 t[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
  Quad(look, p, t, tint);
}

void GlRenderer::Draw(const DrawList& list) {
  drawn_ = Drawn::Nothing;
  // The framebuffer still holds exactly this frame, so nothing is painted and drawn_ stays
  // Nothing.
  if (kept_ && list.background == last_.background && list.items == last_.items) return;
  DrawnFrame now = DrawnFrame::Of(list);
  std::optional<Rect> part;
  // Comparing makes sense only while the target still shows last_; otherwise part stays empty and
  // the whole canvas is painted.
  if (kept_) part = ChangedPart(last_, now, width_, height_);
  // Remembered before the early return below, so the next frame is compared with this list even if
  // no pixel changed.
  last_ = std::move(now);
  if (part && (part->w <= 0 || part->h <= 0)) return;  // only what later items hide changed
  // A change from x 10.4 to 20.2 gives the box 9 to 22.
  if (part) {
    // Whole pixels that the part touches, and one more each side for resampled edges.
    part_ = {std::clamp(static_cast<int>(std::floor(part->x)) - 1, 0, width_),
             std::clamp(static_cast<int>(std::floor(part->y)) - 1, 0, height_),
             std::clamp(static_cast<int>(std::ceil(part->x + part->w)) + 1, 0, width_),
             std::clamp(static_cast<int>(std::ceil(part->y + part->h)) + 1, 0, height_)};
  } else {
    part_ = {0, 0, width_, height_};
  }
  drawn_ = part ? Drawn::Part : Drawn::Whole;
  kept_ = true;
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, targetW_, targetH_);
  glEnable(GL_SCISSOR_TEST);
  // glClear obeys the scissor box, so this must be set before the clear to keep the unchanged part
  // of the frame. The full canvas is cut down to part_ inside.
  Scissor(0, 0, width_, height_);
  const Color& bg = list.background;
  glClearColor(bg.r, bg.g, bg.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glUseProgram(program_);
  glBindVertexArray(vao_);
  // The vertex array does not remember this binding, and Flush fills whichever buffer is bound.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glActiveTexture(GL_TEXTURE0);
  glUniform2f(uCanvas_, static_cast<float>(width_), static_cast<float>(height_));
  glEnable(GL_BLEND);
  // The source counts in full because its colour is already multiplied by its alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  look_ = {};
  // Every item is sent even for a partial repaint, as unchanged items may overlap the changed box;
  // the scissor drops the pixels outside it.
  for (const DrawItem& item : list.items) std::visit([this](const auto& d) { DrawOne(d); }, item);
  // The last batch must go out while its scissor box still applies.
  Flush();
  glDisable(GL_SCISSOR_TEST);
}

// Limits drawing to a canvas box, cut to the part being repainted. It takes effect at once, so
// quads meant for the previous box must be flushed before.
void GlRenderer::Scissor(int x0, int y0, int x1, int y1) {
  x0 = std::max(x0, part_.x0), y0 = std::max(y0, part_.y0);
  // The outer max keeps the size from going negative, which GL rejects: a box from 100 to 200
  // against a part from 300 to 400 becomes 300 to 300, empty.
  x1 = std::max(x0, std::min(x1, part_.x1)), y1 = std::max(y0, std::min(y1, part_.y1));
  // Canvas units to the target's pixels: every pixel the box touches.
  const float sx = static_cast<float>(targetW_) / width_, sy = static_cast<float>(targetH_) / height_;
  // At half scale a box from 101 to 201 covers 50.5 to 100.5, so pixels 50 up to 101.
  const int px0 = static_cast<int>(std::floor(x0 * sx)), px1 = static_cast<int>(std::ceil(x1 * sx));
  const int py0 = static_cast<int>(std::floor(y0 * sy)), py1 = static_cast<int>(std::ceil(y1 * sy));
  glScissor(px0, targetH_ - py1, px1 - px0, py1 - py0);  // GL's rows run bottom up
}

// The rectangle is in screen pixels with y down from the top. The kept frame is only read, so it
// can be shown again without a new Draw.
void GlRenderer::Show(int screenW, int screenH, const Rect& into) {
  Flush();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  // Both the clear and the blit would be cut by a scissor box left on.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, screenW, screenH);
  // GL's rows run bottom up.
  const int x0 = static_cast<int>(into.x), x1 = static_cast<int>(into.x + into.w);
  // On a screen 1000 high, a frame at y 50 and 800 tall covers GL rows 150 to 950.
  const int y0 = screenH - static_cast<int>(into.y + into.h), y1 = screenH - static_cast<int>(into.y);
  // Black bars where the frame does not reach.
  if (x0 > 0 || y0 > 0 || x1 < screenW || y1 < screenH) {
    // This clears the whole screen, so it has to come before the copy.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  if (targetW_ > 0 && targetH_ > 0) {
    // A target of the shown size is copied pixel for pixel, the cheaper copy.
    const bool same = x1 - x0 == targetW_ && y1 - y0 == targetH_;
    glBlitFramebuffer(0, 0, targetW_, targetH_, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, same ? GL_NEAREST : GL_LINEAR);
  }
  // Later framebuffer calls then reach the kept frame again, not the screen.
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

// Returns the painted frame at the target's size, top row first. Rows are swapped in pairs from
// the outside in; with an odd height the middle one stays put.
PixelImage GlRenderer::ReadBack() {
  PixelImage out(targetW_, targetH_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, targetW_, targetH_, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
  // GL's rows run bottom up.
  for (int y = 0; y < targetH_ / 2; ++y) std::swap_ranges(out.Row(y), out.Row(y) + targetW_, out.Row(targetH_ - 1 - y));
  return out;
}

void GlRenderer::DrawOne(const ClipDraw& d) {
  // Quads collected so far belong to the previous clip.
  Flush();
  if (!d.on) {
    Scissor(0, 0, width_, height_);
    return;
  }
  // Whole pixels that the rectangle touches at all, as the software renderer clips.
  Scissor(static_cast<int>(std::floor(d.rect.x)), static_cast<int>(std::floor(d.rect.y)),
          static_cast<int>(std::ceil(d.rect.x + d.rect.w)), static_cast<int>(std::ceil(d.rect.y + d.rect.h)));
}

// Placed as the software renderer places its copy made at the drawn size: whole pixels.
void GlRenderer::DrawPicture(const Sprite& s, bool mirrored, Rect src, Rect dst, Color c, float dissolve) {
  // src is in the picture's pixels, dst in canvas units.
  if (src.w <= 0 || src.h <= 0 || s.width <= 0 || s.height <= 0 || c.a <= 0) return;
  const Texture* t = TextureOf(s);
  if (!t) return;
  const float kx = dst.w / src.w, ky = dst.h / src.h;
  const Rect at{Round(dst.x), Round(dst.y), Round(src.w * kx), Round(src.h * ky)};
  const float sw = static_cast<float>(s.width), sh = static_cast<float>(s.height);
  // Fractions of the sprite's own size, so they hold whatever the texture's pixel size.
  Rect uv{src.x / sw, src.y / sh, src.w / sw, src.h / sh};
  // In a picture 100 wide, src from 60 to 90 becomes uv 0.4 running down to 0.1, so the texels
  // from 40 back to 10.
  if (mirrored) uv.x = 1 - uv.x, uv.w = -uv.w;  // src counts from the mirrored picture's left
  Look look{t->name, 1, 0, static_cast<float>(t->width), static_cast<float>(t->height)};
  if (dissolve > 0.001f) {
    look.mode = 2;
    // The amount moves in whole steps: 0.51 x 48 is 24.48, cut to 24, which gives 0.5.
    look.cut = static_cast<float>(static_cast<int>(dissolve * kDissolveSteps)) / kDissolveSteps;
  }
  Rect4(look, at, uv, c);
}

void GlRenderer::DrawOne(const SpriteDraw& d) {
  const Sprite& sp = *d.sprite;
  // TextureOf also measures the shape on first use, so it must run before the visible box is read
  // further down.
  if (sp.width <= 0 || sp.height <= 0 || !TextureOf(sp)) return;
  if (d.rotation != 0) {
    const Texture* t = TextureOf(sp);
    // Turned about the bottom centre; counter-clockwise on screen for positive degrees.
    const float rad = d.rotation * 3.14159265f / 180.f, cs = std::cos(rad), sn = std::sin(rad);
    const float px = d.rect.x + d.rect.w / 2, py = d.rect.y + d.rect.h;
    const Rect& r = d.rect;
    Vector2 p[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    // At 90 degrees a corner h above the pivot lands h to its left: the top falls to the left.
    // Corners are not rounded to whole pixels here.
    for (Vector2& q : p) q = {px + (q.x - px) * cs + (q.y - py) * sn, py - (q.x - px) * sn + (q.y - py) * cs};
    const float u0 = d.flip ? 1.f : 0.f, u1 = 1 - u0;
    const Vector2 uv[4] = {{u0, 0}, {u1, 0}, {u1, 1}, {u0, 1}};
    Quad({t->name, 1, 0, static_cast<float>(t->width), static_cast<float>(t->height)}, p, uv, d.color);
    return;
  }
  const PixelBox& seen = sp.shape.visible;
  // A picture with no visible pixel draws nothing.
  if (seen.empty()) return;
  // Only the visible box, placed where it sits in the full canvas (mirrored when flipped).
  const float kx = d.rect.w / sp.width, ky = d.rect.h / sp.height;
  // In a picture 100 wide, a visible box at 10 and 30 wide starts at 60 once flipped.
  const int tx = d.flip ? sp.width - seen.x - seen.w : seen.x;
  const Rect src{static_cast<float>(tx), static_cast<float>(seen.y), static_cast<float>(seen.w),
                 static_cast<float>(seen.h)};
  DrawPicture(sp, d.flip, src, {d.rect.x + tx * kx, d.rect.y + seen.y * ky, seen.w * kx, seen.h * ky}, d.color);
}

void GlRenderer::DrawOne(const ImageDraw& d) {
  if (!d.sprite) {
    const Rect f = d.Filled();
    // A fill with some size gets at least one pixel: a width of 0.4 truncates to 0 and is raised
    // to 1.
    if (f.w <= 0 || f.h <= 0) return;
    // Whole pixels from the truncated corner, as the software renderer fills.
    const Rect at{std::trunc(f.x), std::trunc(f.y), std::max(1.f, std::trunc(f.w)), std::max(1.f, std::trunc(f.h))};
    Rect4({}, at, {}, d.color);
    return;
  }
  const auto [src, dst] = d.PictureCut();
  DrawPicture(*d.sprite, false, src, dst, d.color, d.dissolve);
}

// Draws one line from the texture cache, rasterising it on a miss. lines_ finds an entry by key
// and lineAges_ orders the keys from longest unused to newest; the two must change together.
void GlRenderer::DrawLine(const std::string& line, int size, bool bold, float x, float y, Color c, const Color* outline,
                          int outlinePx) {
  if (line.empty()) return;
  const std::string key = LineRaster::Key(line, size, bold, c, outline, outlinePx);
  auto it = lines_.find(key);
  if (it == lines_.end()) {
    LineRaster::Line drawn = raster_.Draw(line, size, bold, c, outline, outlinePx);
    // Left before lineAges_ is touched, so a line without an image leaves no stray key.
    if (drawn.image.width <= 0 || drawn.image.height <= 0) return;
    lineAges_.push_back(key);
    // Sampled at its texels' centres on a target of the canvas's size, so exactly its pixels; a
    // smaller target (a small window) resamples it smoothly.
    auto texture = std::make_shared<Texture>(drawn.image, GL_LINEAR);
    // The entry keeps its place in lineAges_, so a later hit can move it without a search.
    it = lines_.emplace(key, CachedLine{std::move(texture), drawn.pad, std::prev(lineAges_.end())}).first;
    if (lines_.size() > kCacheLines) {
      Flush();  // the batch may hold the line that goes
      // The new line sits at the back, so it is never the one dropped. The key is read from the
      // front before that node is popped.
      lines_.erase(lineAges_.front());
      lineAges_.pop_front();
    }
  } else {
    // Moves the node to the newest end; the stored iterator stays valid.
    lineAges_.splice(lineAges_.end(), lineAges_, it->second.age);
  }
  const CachedLine& cl = it->second;
  const Texture& t = *cl.texture;
  // Pixel for pixel at whole positions; the fill's alpha fades the whole line, ring included.
  const Rect at{std::floor(x) - cl.pad, std::floor(y) - cl.pad, static_cast<float>(t.width),
                static_cast<float>(t.height)};
  // The colour is already in the image, so the tint is white and carries just the alpha. With x
  // 10.7 and a pad of 3 the image starts at 7, which puts the text itself at 10.
  Rect4({t.name, 1, 0, static_cast<float>(t.width), static_cast<float>(t.height)}, at, {0, 0, 1, 1}, {1, 1, 1, c.a});
}

void GlRenderer::DrawOne(const WorldTextDraw& d) {
  // World text has one fixed ring colour, 2 wide, and is drawn bold throughout.
  const Color ring{0.2f, 0.1f, 0.05f, 1};
  for (const auto& line : layout_.ArrangeCentered(d.text, d.fontSize, d.center))
    DrawLine(line.text, d.fontSize, true, line.x, line.y, d.color, d.outline ? &ring : nullptr, 2);
}

void GlRenderer::DrawOne(const TextDraw& t) {
  // The ring is equally wide all round, so the larger distance decides: 1.4 and 2.6 give 3, and
  // anything smaller than 1 gives 1.
  int px = t.outline
               ? std::max(1, static_cast<int>(std::lround(std::max(t.outline->distance.x, t.outline->distance.y))))
               : 0;
  for (const auto& line : layout_.Arrange(t)) {
    // Drawn before the line so that it lies underneath. Its alpha follows the text's: a 0.5 shadow
    // under text at 0.5 is drawn at 0.25.
    if (t.shadow)
      DrawLine(line.text, line.size, t.bold, line.x + t.shadow->distance.x, line.y + t.shadow->distance.y,
               {t.shadow->color.r, t.shadow->color.g, t.shadow->color.b, t.shadow->color.a * t.color.a});
    DrawLine(line.text, line.size, t.bold, line.x, line.y, t.color, t.outline ? &t.outline->color : nullptr, px);
  }
  for (const Rect& bar : layout_.Underlines(t)) Rect4({}, bar, {}, t.color);
}

// To be called when the fonts change: measured layouts and rasterised lines of the old faces are
// dropped.
void GlRenderer::FacesChanged() {
  Flush();  // the batch may hold a line that goes
  layout_.Forget();
  lines_.clear();
  lineAges_.clear();
  // The same draw list would otherwise compare equal in Draw and leave the old glyphs on screen.
  kept_ = false;
}
