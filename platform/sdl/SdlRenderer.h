#pragma once
// Draws the runtime's scene with an SDL renderer (a window's, or a software one for screenshots):
// world sprites and world texts sorted by sorting order then z, then every canvas in hierarchy
// order, on a 720 x 1280 design canvas.
#include <map>
#include <SDL2/SDL_rect.h>

#include <memory>

#include "platform/sdl/TextRenderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct Sprite;
class Runtime;
class GameObject;
class Image;
class Text;

class SdlRenderer {
 public:
  explicit SdlRenderer(SDL_Renderer* r);
  void Draw(Runtime& rt);

 private:
  SDL_Texture* Texture(const Sprite& s, bool mirrored = false);
  void SetBlend(SDL_Texture* t, const Sprite& s, float alpha);
  // The picture resampled once to w x h (smoothly), for pictures drawn at another size: the
  // software renderer would otherwise stretch with a temporary copy on every draw.
  SDL_Texture* Scaled(const Sprite& s, bool mirrored, int w, int h);
  // Draws the src part of a picture into dst, from a copy made at the drawn size when it differs.
  void Blit(const Sprite& s, bool mirrored, SDL_Rect src, SDL_FRect dst, Color c);
  SDL_Texture* Dissolved(const Sprite& s, float amount);
  void DrawWorld(Runtime& rt);
  void DrawUI(Runtime& rt);
  void DrawUIObject(GameObject* o);
  void DrawImage(const Image& img, Color tint);
  void DrawText(const Text& t);
  SDL_Renderer* r_;
  TextRenderer text_;
  struct DissolveCache {
    std::shared_ptr<void> tex;
    int step = -1;
  };
  std::map<const Sprite*, DissolveCache> dissolve_;
  struct ScaledKey {
    const Sprite* sprite;
    bool mirrored;
    int w, h;
    auto operator<=>(const ScaledKey&) const = default;
  };
  std::map<ScaledKey, std::shared_ptr<void>> scaled_;
};
