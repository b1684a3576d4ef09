#pragma once
// Draws a frame's draw list (DrawList): the one thing every host hands its renderer, once per frame.
// The list says what to draw in canvas units, and each renderer turns it into pixels its own way: the
// software renderer with the CPU into a picture in memory (screenshots, tests, and the fallback where
// no GL context can be made), the window's renderer on the graphics card.
#include <string>

class DrawList;

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Draws the list over the whole of the renderer's target, background first.
  virtual void Draw(const DrawList& list) = 0;
  // What the log's first lines name: "gl (" and the GL renderer's own name ")", or
  // "software (" and why ")".
  virtual std::string Name() const = 0;
};
