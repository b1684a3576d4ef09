#pragma once
// Draws the runtime's scene with an SDL renderer (a window's, or a software one for screenshots):
// world sprites and world texts sorted by sorting order then z, then every canvas in hierarchy
// order, on a 720 x 1280 design canvas.
#include <map>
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
  SDL_Texture* Texture(const Sprite& s);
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
};
