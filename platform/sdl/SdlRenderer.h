#pragma once
// Draws a frame's draw list with an SDL renderer (a window's, or a software one for screenshots) on
// a 720 x 1280 design canvas.
#include <SDL2/SDL_rect.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/SpriteWatcher.h"
#include "platform/sdl/StillFrame.h"
#include "platform/sdl/TextRenderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct Sprite;
class DrawList;
struct SpriteDraw;
struct WorldTextDraw;
struct ImageDraw;
struct TextDraw;
struct ClipDraw;

class SdlRenderer : public Renderer, public SpriteWatcher {
 public:
  // target: for a software renderer, the surface it draws into; pictures are then copied into it
  // directly from run-length coded copies, several times faster than through the renderer.
  explicit SdlRenderer(SDL_Renderer* r, SDL_Surface* target = nullptr);
  void Draw(const DrawList& list) override;
  // "gl (" and the GL renderer's name ")" when SDL draws with GL; else SDL's driver's name.
  std::string Name() const override;
  void SpriteGone(const Sprite* sprite) override;

 private:
  SDL_Texture* Texture(const Sprite& s, bool mirrored = false);
  void SetBlend(SDL_Texture* t, const Sprite& s, float alpha);
  // The picture resampled once to w x h (smoothly), for pictures drawn at another size: the
  // software renderer would otherwise stretch with a temporary copy on every draw.
  SDL_Texture* Scaled(const Sprite& s, bool mirrored, int w, int h);
  // The picture at w x h with a tint multiplied in, for tints that hold from one frame to the next:
  // tinted copies are several times slower to draw in software than plain ones. Null while a tint
  // is still changing (fades), which then draw the slow way.
  SDL_Texture* Tinted(const Sprite& s, bool mirrored, int w, int h, Color c);
  // Draws the src part of a picture into dst, from a copy made at the drawn size when it differs.
  // A window draws pictures whole, hidden parts and all: pieces of one would sample their picture
  // a rounding apart from the whole copy along their cuts.
  void Blit(const Sprite& s, bool mirrored, SDL_Rect src, SDL_FRect dst, Color c);
  // A plain colour in f, around the part that later items hide: pieces of one colour meet exactly.
  void FillAround(SDL_FRect f, const Rect& hidden);
  SDL_Texture* Dissolved(const Sprite& s, float amount);
  // The background and every item; with a part (canvas units), only inside it.
  void DrawLayers(const DrawList& list, const Rect* part);
  void DrawOne(const SpriteDraw& d);
  void DrawOne(const WorldTextDraw& d);
  void DrawOne(const ImageDraw& d);
  void DrawOne(const TextDraw& d);
  void DrawOne(const ClipDraw& d);
  SDL_Renderer* r_;
  TextRenderer text_;
  struct DissolveCache {
    std::shared_ptr<void> pixels;
    std::shared_ptr<void> tex;
    int step = -1;
  };
  std::map<const Sprite*, DissolveCache> dissolve_;
  struct ScaledKey {
    const Sprite* sprite;
    bool mirrored;
    int w, h;
    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the defaulted <=>'s 0 for a pointer
    auto operator<=>(const ScaledKey&) const = default;
  };
  std::map<ScaledKey, std::shared_ptr<void>> scaled_;
  struct TintState {
    uint32_t tint = 0;
    int64_t lastFrame = -10;
    bool stable = false;
    std::shared_ptr<void> tex;
  };
  // Picture, size and tint: one picture drawn at one size in several tints keeps one state each.
  struct CodedKey {
    ScaledKey at;
    uint32_t tint;
    // NOLINTNEXTLINE(modernize-use-nullptr): as above
    auto operator<=>(const CodedKey&) const = default;
  };
  std::map<CodedKey, TintState> tinted_;
  // Software target only: run-length coded copies by picture, size and tint (CodedKey).
  SDL_Surface* Coded(const Sprite& s, bool mirrored, int w, int h, Color c);
  bool BlitCoded(const Sprite& s, bool mirrored, int w, int h, Color c, SDL_Rect at, SDL_FRect dst);
  SDL_Surface* target_ = nullptr;
  // Drawing in software (screenshots, or a window without a graphics card): pictures keep their
  // decoded pixels for the resized and tinted copies that make software drawing fast.
  bool software_ = false;
  std::map<CodedKey, std::shared_ptr<void>> coded_;
  int64_t frame_ = 0;
  bool clipOn_ = false;
  SDL_Rect clip_{};
  std::unique_ptr<StillFrame> still_;  // a window's
  std::optional<SDL_Rect> part_;       // the part of the canvas drawn, when not all
};
