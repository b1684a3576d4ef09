/*
 * Walks a draw list in order and sends each item to the DrawOne for its type, which ends in Blit,
 * BlitRotated or Fill writing to frame_ inside clip_. Both are set when a Draw starts; a clip item
 * changes clip_ for the items after it, and Around narrows it for a moment. Pictures come from
 * Sized or Dissolved, which hang their resampled copies on the sprite, and text comes from
 * DrawText, which keeps drawn lines in order of use. Drawing to the renderer's own frame first
 * compares the list with the last one and may skip all of this.
 */
#include "platform/soft/SoftRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>

#include "platform/Assets.h"
#include "platform/DrawList.h"
#include "platform/ResourceStore.h"
#include "platform/soft/DissolveNoise.h"

namespace {
constexpr size_t kCacheLines = 400;
constexpr size_t kCacheLineBytes = size_t{8} << 20;  // and no more pixels than this: lines of a title are large
constexpr size_t kCopiesPerPicture = 12;             // sizes and mirrors of one picture; more means churn
constexpr uint32_t kNoTint = 0xffffffffu;
// Dissolve amounts are cut to this many steps, so a dissolved copy serves until the step changes:
// 0.50 and 0.51 both give step 24.
constexpr int kDissolveSteps = 48;

uint32_t Tint(Color c) { return Rgba::FromColor(c.r, c.g, c.b, c.a); }

// The plain pointer is good only while hold keeps the pixels alive, so the caller keeps hold until
// it has finished reading.
const PixelImage* SourceOf(const Sprite& s, std::shared_ptr<void>& hold) {
  hold = ResourceStore::Pixels(s);
  return static_cast<const PixelImage*>(hold.get());
}

// The shape of a picture whose pixels were made without the decoder measuring them.
void MeasureShape(const Sprite& sp, const PixelImage& src) {
  // Alpha is the high byte of each little-endian word.
  sp.shape = PictureShape::Measure(reinterpret_cast<const uint8_t*>(src.pixels.data()) + 3, src.width, src.height, 4,
                                   static_cast<std::ptrdiff_t>(src.width) * 4);
}
}  // namespace

// What this renderer made of one picture, hung on the picture itself so it goes when the picture
// goes (a new picture at the same address never finds an old one's copies).
struct SoftRenderer::SpriteCopies {
  // Keyed by mirrored, width and height. Adding an entry does not move the others, so a pointer
  // from Sized lasts until the map is cleared or the sprite drops its copies.
  std::map<std::tuple<bool, int, int>, Copy> sized;
  // -1 matches no real step, so the first request builds the copy. One dissolved copy is kept per
  // picture, and another step or size replaces it.
  int dissolveStep = -1;
  Copy dissolved;
};

SoftRenderer::SoftRenderer(FontSet& fonts, std::string why) : why_(std::move(why)), layout_(fonts), raster_(layout_) {}
SoftRenderer::~SoftRenderer() = default;

void SoftRenderer::Resize(int width, int height) {
  // The same size keeps the pixels and ownKept_, so an unchanged list can still be skipped
  // afterwards.
  if (own_.width == width && own_.height == height) return;
  own_ = PixelImage(width, height, Rgba::Pack(0, 0, 0, 255));
  ownKept_ = false;
}

void SoftRenderer::Draw(const DrawList& list) {
  // ownKept_ is false after a resize or when a sprite has gone; then the frame is drawn even if
  // the lists compare equal.
  drew_ = !ownKept_ || list.background != ownList_.background || list.items != ownList_.items;
  if (!drew_) return;
  Draw(list, own_);
  ownList_ = DrawnFrame::Of(list);
  ownKept_ = true;
}

// Trims the clear pixels from both ends of each row: alphas 0, 0, 255, 128, 0 give the span 2 to
// 4. A wholly clear row ends with begin equal to end, which Blit skips. opaque survives only if
// every span is the full width and every alpha is 255, as Blit's plain row copy needs.
SoftRenderer::Copy SoftRenderer::Prepare(PixelImage image) {
  Copy c;
  c.opaque = true;
  c.rows.resize(static_cast<size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    const uint32_t* row = image.Row(y);
    int b = 0, e = image.width;
    while (b < e && Rgba::Alpha(row[b]) == 0) ++b;
    while (e > b && Rgba::Alpha(row[e - 1]) == 0) --e;
    c.rows[y] = {b, e};
    if (b != 0 || e != image.width) c.opaque = false;
    for (int x = b; x < e && c.opaque; ++x)
      if (Rgba::Alpha(row[x]) != 255) c.opaque = false;
  }
  c.image = std::move(image);
  return c;
}

// The sprite's texture slot is untyped and can belong to another owner, so the cast is right only
// after textureOwner has been checked. Taking the slot over drops what it held, along with
// mirrored.
SoftRenderer::SpriteCopies* SoftRenderer::CopiesOf(const Sprite& s) {
  if (s.textureOwner != this || !s.texture) {
    s.texture = std::make_shared<SpriteCopies>();
    s.mirrored.reset();
    s.textureOwner = this;
  }
  return static_cast<SpriteCopies*>(s.texture.get());
}

// Returns null for an empty or oversized request or a picture without pixels, and callers then
// draw nothing. A size made before is found without fetching the source pixels.
const SoftRenderer::Copy* SoftRenderer::Sized(const Sprite& s, bool mirrored, int w, int h) {
  if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return nullptr;
  SpriteCopies* copies = CopiesOf(s);
  auto key = std::make_tuple(mirrored, w, h);
  if (auto it = copies->sized.find(key); it != copies->sized.end()) return &it->second;
  std::shared_ptr<void> hold;
  const PixelImage* src = SourceOf(s, hold);
  if (!src || src->width <= 0 || src->height <= 0) return nullptr;
  // DrawOne for sprites relies on this side effect to learn the visible box.
  if (!s.shape.known) MeasureShape(s, *src);
  // A thirteenth size empties the whole map instead of dropping one entry, so pointers handed out
  // earlier for this picture end here.
  if (copies->sized.size() >= kCopiesPerPicture) copies->sized.clear();
  return &(copies->sized[key] = Prepare(Resized(*src, mirrored, w, h)));
}

const SoftRenderer::Copy* SoftRenderer::Dissolved(const Sprite& s, int w, int h, float amount) {
  int step = static_cast<int>(amount * kDissolveSteps);
  SpriteCopies* copies = CopiesOf(s);
  if (copies->dissolveStep == step && copies->dissolved.image.width == w && copies->dissolved.image.height == h)
    return &copies->dissolved;
  // The whole copy stays in the cache untouched; the dissolve works on a duplicate of it.
  const Copy* whole = Sized(s, false, w, h);
  if (!whole) return nullptr;
  PixelImage img = whole->image;
  const float fade = static_cast<float>(step) / kDissolveSteps;
  for (int y = 0; y < h; ++y) {
    uint32_t* row = img.Row(y);
    // The noise is looked up in the picture's own pixels, so its pattern grows with the picture: a
    // height of 64 drawn at 128 maps row 10 to noise row 5. The product is taken in 64 bits so
    // that it cannot overflow.
    int ny = static_cast<int>(static_cast<int64_t>(y) * s.height / h);
    for (int x = 0; x < w; ++x) {
      const float cover = DissolveCover(static_cast<int>(static_cast<int64_t>(x) * s.width / w), ny, fade);
      // Scaling all four bytes keeps the pixel premultiplied.
      if (cover < 1) row[x] = Rgba::Scale(row[x], static_cast<uint32_t>(std::lround(cover * 255)));
    }
  }
  copies->dissolved = Prepare(std::move(img));
  copies->dissolveStep = step;
  return &copies->dissolved;
}

void SoftRenderer::Blit(const Copy& c, int sx, int sy, int sw, int sh, int x, int y, uint32_t tint) {
  if (Rgba::Alpha(tint) == 0) return;
  // The source rectangle cut to the picture, then to the clip.
  sx = std::max(sx, 0), sy = std::max(sy, 0);
  sw = std::min(sw, c.image.width - sx), sh = std::min(sh, c.image.height - sy);
  // clip_ lies inside the frame, so the cut range also keeps the writes below within its rows.
  int y0 = std::max(y, clip_.y0), y1 = std::min(y + sh, clip_.y1);
  int x0 = std::max(x, clip_.x0), x1 = std::min(x + sw, clip_.x1);
  for (int ty = y0; ty < y1; ++ty) {
    int row = sy + ty - y;
    const Copy::Span span = c.rows[row];
    // The row's span is moved into frame coordinates: with x 100, sx 10 and a span of 15 to 40,
    // the columns are 105 to 130 before the cut.
    int b = std::max(x0, x + span.begin - sx), e = std::min(x1, x + span.end - sx);
    if (b >= e) continue;
    const uint32_t* from = c.image.Row(row) + (sx + b - x);
    uint32_t* to = frame_->Row(ty) + b;
    int n = e - b;
    if (tint == kNoTint) {
      // Nothing behind an opaque copy can show through, so the row needs no blending.
      if (c.opaque) {
        std::memcpy(to, from, static_cast<size_t>(n) * 4);
        continue;
      }
      for (int i = 0; i < n; ++i) {
        uint32_t p = from[i], a = Rgba::Alpha(p);
        if (a == 255)
          to[i] = p;
        else if (a)
          to[i] = Rgba::Over(p, to[i]);
      }
    } else {
      // A zero word is a clear premultiplied pixel and would leave the frame as it is.
      for (int i = 0; i < n; ++i)
        if (uint32_t p = from[i]) to[i] = Rgba::Over(Rgba::Modulate(p, tint), to[i]);
    }
  }
}

// Visits the frame pixels in the turned rectangle's bounding box and looks up the picture point
// behind each, so the result has no holes. At 90 degrees the top centre, dst.h above the pivot,
// lands dst.h to its left.
void SoftRenderer::BlitRotated(const Copy& c, Rect dst, float degrees, uint32_t tint) {
  // Turned about the bottom centre; counter-clockwise on screen for positive degrees.
  float rad = degrees * 3.14159265f / 180.f;
  float cs = std::cos(rad), sn = std::sin(rad);
  float px = dst.x + dst.w / 2, py = dst.y + dst.h;
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  // The turned corners give the bounding box, which is then widened to whole pixels and cut to the
  // clip.
  for (auto [cx, cy] : {std::pair{dst.x, dst.y}, {dst.x + dst.w, dst.y}, {dst.x, py}, {dst.x + dst.w, py}}) {
    float rx = px + (cx - px) * cs + (cy - py) * sn, ry = py - (cx - px) * sn + (cy - py) * cs;
    minX = std::min(minX, rx), maxX = std::max(maxX, rx), minY = std::min(minY, ry), maxY = std::max(maxY, ry);
  }
  int x0 = std::max(clip_.x0, static_cast<int>(std::floor(minX))),
      x1 = std::min(clip_.x1, static_cast<int>(std::ceil(maxX)));
  int y0 = std::max(clip_.y0, static_cast<int>(std::floor(minY))),
      y1 = std::min(clip_.y1, static_cast<int>(std::ceil(maxY)));
  // The copy has whole-pixel sides while dst may not, so these factors bridge the small
  // difference.
  float kx = c.image.width / dst.w, ky = c.image.height / dst.h;
  for (int y = y0; y < y1; ++y) {
    uint32_t* to = frame_->Row(y);
    for (int x = x0; x < x1; ++x) {
      // Back from the screen to the picture: the inverse turn.
      float dx = x + 0.5f - px, dy = y + 0.5f - py;
      // Adding half the width and the full height moves the origin from the pivot to the picture's
      // top left corner.
      float lx = dx * cs - dy * sn + dst.w / 2, ly = dx * sn + dy * cs + dst.h;
      if (lx < 0 || ly < 0 || lx >= dst.w || ly >= dst.h) continue;
      // Half a pixel is taken off because a picture pixel's centre lies at .5 here but at a whole
      // number for Sample.
      uint32_t p =
          Sample(c.image, static_cast<int>((lx * kx - 0.5f) * 65536), static_cast<int>((ly * ky - 0.5f) * 65536));
      if (!p) continue;
      if (tint != kNoTint) p = Rgba::Modulate(p, tint);
      to[x] = Rgba::Over(p, to[x]);
    }
  }
}

void SoftRenderer::Fill(int x, int y, int w, int h, uint32_t color) {
  int x0 = std::max(x, clip_.x0), x1 = std::min(x + w, clip_.x1);
  int y0 = std::max(y, clip_.y0), y1 = std::min(y + h, clip_.y1);
  // std::fill needs x0 below x1, whereas an empty range of rows simply ends the loop.
  if (x0 >= x1 || Rgba::Alpha(color) == 0) return;
  for (int ty = y0; ty < y1; ++ty) {
    uint32_t* row = frame_->Row(ty);
    if (Rgba::Alpha(color) == 255) {
      std::fill(row + x0, row + x1, color);
    } else {
      for (int tx = x0; tx < x1; ++tx) row[tx] = Rgba::Over(color, row[tx]);
    }
  }
}

template <class F>
void SoftRenderer::Around(const Rect& hidden, F draw) {
  // The callbacks read clip_, so it is swapped for each band and put back at the end. The hidden
  // edges round inwards: 10.4 to 20.6 hides pixels 11 to 19, and the partly covered ones are still
  // drawn.
  const Clip kept = clip_;
  int x0 = std::clamp(static_cast<int>(std::ceil(hidden.x)), kept.x0, kept.x1);
  int y0 = std::clamp(static_cast<int>(std::ceil(hidden.y)), kept.y0, kept.y1);
  int x1 = std::clamp(static_cast<int>(std::floor(hidden.x + hidden.w)), kept.x0, kept.x1);
  int y1 = std::clamp(static_cast<int>(std::floor(hidden.y + hidden.h)), kept.y0, kept.y1);
  if (hidden.w <= 0 || hidden.h <= 0 || x1 <= x0 || y1 <= y0) {
    draw();
    return;
  }
  // The bands above and below take the full width, and those left and right only the rows between.
  // They do not overlap, so a see-through pixel is not blended twice.
  for (const Clip& band : {Clip{kept.x0, kept.y0, kept.x1, y0}, Clip{kept.x0, y1, kept.x1, kept.y1},
                           Clip{kept.x0, y0, x0, y1}, Clip{x1, y0, kept.x1, y1}})
    if (band.x0 < band.x1 && band.y0 < band.y1) {
      clip_ = band;
      draw();
    }
  clip_ = kept;
}

void SoftRenderer::Draw(const DrawList& list, PixelImage& frame) { Draw(list, frame, nullptr); }

void SoftRenderer::Draw(const DrawList& list, PixelImage& frame, const std::function<void(size_t index)>& before) {
  frame_ = &frame;
  // Starting from the whole frame keeps a clip left on by an earlier list out of this one.
  clip_ = {0, 0, frame.width, frame.height};
  const Color& bg = list.background;
  // The background's own alpha is ignored, since the frame must be opaque.
  std::fill(frame.pixels.begin(), frame.pixels.end(), Rgba::FromColor(bg.r, bg.g, bg.b, 1));
  for (size_t i = 0; i < list.items.size(); ++i) {
    if (before) before(i);
    std::visit([this](const auto& d) { DrawOne(d); }, list.items[i]);
  }
  frame_ = nullptr;
}

void SoftRenderer::DrawOne(const ClipDraw& d) {
  // A clip item replaces the one before it and does not narrow it; one that is off restores the
  // whole frame.
  clip_ = {0, 0, frame_->width, frame_->height};
  if (!d.on) return;
  // Whole pixels that the rectangle touches at all.
  clip_.x0 = std::max(0, static_cast<int>(std::floor(d.rect.x)));
  clip_.y0 = std::max(0, static_cast<int>(std::floor(d.rect.y)));
  clip_.x1 = std::min(frame_->width, static_cast<int>(std::ceil(d.rect.x + d.rect.w)));
  clip_.y1 = std::min(frame_->height, static_cast<int>(std::ceil(d.rect.y + d.rect.h)));
}

void SoftRenderer::DrawPicture(const Sprite& s, bool mirrored, Rect src, Rect dst, Color c, float dissolve) {
  if (src.w <= 0 || src.h <= 0 || s.width <= 0 || s.height <= 0) return;
  // The copy is made at the size the whole picture is drawn at, in whole pixels.
  float kx = dst.w / src.w, ky = dst.h / src.h;
  // The part's scale is applied to the whole picture: 32 of 64 columns drawn 48 wide give a factor
  // of 1.5, a copy 96 wide, and a part starting at column 16 is read from column 24.
  int fw = static_cast<int>(std::lround(s.width * kx)), fh = static_cast<int>(std::lround(s.height * ky));
  // Dissolved makes no mirrored copies; the one caller that passes a dissolve draws unmirrored.
  const Copy* copy = dissolve > 0.001f ? Dissolved(s, fw, fh, dissolve) : Sized(s, mirrored, fw, fh);
  if (!copy) return;
  int ax = static_cast<int>(std::lround(src.x * kx)), ay = static_cast<int>(std::lround(src.y * ky));
  int aw = static_cast<int>(std::lround(src.w * kx)), ah = static_cast<int>(std::lround(src.h * ky));
  uint32_t tint = Tint(c);
  if (tint == Rgba::Pack(255, 255, 255, 255)) tint = kNoTint;
  Blit(*copy, ax, ay, aw, ah, static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)), tint);
}

void SoftRenderer::DrawOne(const SpriteDraw& d) {
  const Sprite& sp = *d.sprite;
  if (sp.width <= 0 || sp.height <= 0) return;
  int fw = static_cast<int>(std::lround(d.rect.w)), fh = static_cast<int>(std::lround(d.rect.h));
  // A turned sprite is drawn from its full canvas, because the pivot is the bottom centre of the
  // whole rectangle.
  if (d.rotation != 0) {
    if (const Copy* c = Sized(sp, d.flip, fw, fh)) {
      uint32_t tint = Tint(d.color);
      BlitRotated(*c, d.rect, d.rotation, tint == Rgba::Pack(255, 255, 255, 255) ? kNoTint : tint);
    }
    return;
  }
  if (!sp.shape.known && !Sized(sp, d.flip, fw, fh)) return;  // measures the visible box
  const PixelBox& seen = sp.shape.visible;
  if (seen.empty()) return;
  // Only the visible box, placed where it sits in the full canvas (mirrored when flipped).
  float kx = d.rect.w / sp.width, ky = d.rect.h / sp.height;
  // In a mirrored picture 100 wide, a visible box at 10 that is 30 wide starts at 60.
  int tx = d.flip ? sp.width - seen.x - seen.w : seen.x;
  Rect src{static_cast<float>(tx), static_cast<float>(seen.y), static_cast<float>(seen.w), static_cast<float>(seen.h)};
  Rect part{d.rect.x + tx * kx, d.rect.y + seen.y * ky, seen.w * kx, seen.h * ky};
  Around(d.hidden, [&] { DrawPicture(sp, d.flip, src, part, d.color); });
}

void SoftRenderer::DrawOne(const ImageDraw& d) {
  if (!d.sprite) {
    const Rect f = d.Filled();
    if (f.w <= 0 || f.h <= 0) return;
    // Sizes are cut to whole pixels but kept at 1 or more, so a bar 0.4 wide still shows.
    Around(d.hidden, [&] {
      Fill(static_cast<int>(f.x), static_cast<int>(f.y), std::max(1, static_cast<int>(f.w)),
           std::max(1, static_cast<int>(f.h)), Tint(d.color));
    });
    return;
  }
  const ImageDraw::Cut cut = d.PictureCut();
  Around(d.hidden, [&] { DrawPicture(*d.sprite, false, cut.src, cut.dst, d.color, d.dissolve); });
}

void SoftRenderer::DrawText(const std::string& line, int size, bool bold, float x, float y, Color c,
                            const Color* outline, int outlinePx) {
  if (line.empty()) return;
  std::string key = LineRaster::Key(line, size, bold, c, outline, outlinePx);
  auto it = lines_.find(key);
  if (it == lines_.end()) {
    LineRaster::Line drawn = raster_.Draw(line, size, bold, c, outline, outlinePx);
    // The cached line remembers its place in lineAges_, so a later use can move it to the end
    // without a search.
    lineAges_.push_back(key);
    it = lines_.emplace(key, CachedLine{Prepare(std::move(drawn.image)), drawn.pad, std::prev(lineAges_.end())}).first;
    lineBytes_ += LineBytes(it->second);
    // The new line is at the back and one line is always left, so it still points to a live entry
    // below, even if that line alone is over the byte limit.
    while (lines_.size() > 1 && (lines_.size() > kCacheLines || lineBytes_ > kCacheLineBytes)) {
      auto oldest = lines_.find(lineAges_.front());
      lineBytes_ -= LineBytes(oldest->second);
      lines_.erase(oldest);
      lineAges_.pop_front();
    }
  } else {
    // splice moves the list node itself, so the stored age stays valid.
    lineAges_.splice(lineAges_.end(), lineAges_, it->second.age);
  }
  const CachedLine& cl = it->second;
  // The colour is already in the picture, so only the fade is left: a tint with four equal bytes
  // scales letters and ring together.
  uint32_t alpha = Rgba::Alpha(Tint({1, 1, 1, c.a}));
  uint32_t tint = alpha == 255 ? kNoTint : Rgba::Pack(alpha, alpha, alpha, alpha);
  // Taking pad off puts the letters, not the ring, at the line's corner: x 20.7 with a pad of 2
  // starts at 18.
  Blit(cl.copy, 0, 0, cl.copy.image.width, cl.copy.image.height, static_cast<int>(std::floor(x)) - cl.pad,
       static_cast<int>(std::floor(y)) - cl.pad, tint);
}

void SoftRenderer::DrawOne(const WorldTextDraw& d) {
  const Color ring{0.2f, 0.1f, 0.05f, 1};
  for (const auto& line : layout_.ArrangeCentered(d.text, d.fontSize, d.center))
    DrawText(line.text, d.fontSize, true, line.x, line.y, d.color, d.outline ? &ring : nullptr, 2);
}

void SoftRenderer::DrawOne(const TextDraw& t) {
  // The ring is as wide as the larger distance, rounded, and at least 1: distances 1.6 and 1 give
  // 2.
  int px = t.outline
               ? std::max(1, static_cast<int>(std::lround(std::max(t.outline->distance.x, t.outline->distance.y))))
               : 0;
  for (const auto& line : layout_.Arrange(t)) {
    // The shadow goes first so that the letters cover it, and its alpha is multiplied by the
    // text's so both fade together.
    if (t.shadow)
      DrawText(line.text, line.size, t.bold, line.x + t.shadow->distance.x, line.y + t.shadow->distance.y,
               {t.shadow->color.r, t.shadow->color.g, t.shadow->color.b, t.shadow->color.a * t.color.a});
    DrawText(line.text, line.size, t.bold, line.x, line.y, t.color, t.outline ? &t.outline->color : nullptr, px);
  }
  if (t.underlineTo > t.underlineFrom) Underline(t);
}

void SoftRenderer::FacesChanged() {
  layout_.Forget();
  lines_.clear();
  lineAges_.clear();
}

void SoftRenderer::Underline(const TextDraw& t) {
  for (const Rect& bar : layout_.Underlines(t))
    Fill(static_cast<int>(bar.x), static_cast<int>(bar.y), static_cast<int>(bar.w), static_cast<int>(bar.h),
         Tint(t.color));
}
