#pragma once
// The screen the game draws on and the UI canvas laid over it. The pages are designed for a
// 720 x 1280 portrait canvas; a screen of another shape gets a canvas of its own shape, 720 units
// wide and as tall as the screen makes it (1560 at 9:19.5). A screen wider than 9:16 (a 3:4
// tablet) would make that canvas shorter than the designed 1280, cutting pages off at the top
// and bottom; there the canvas stays 1280 tall and widens instead, showing more at the sides.
// Taps, dumps and every UI position are in canvas units.
struct ScreenSettings {
  // What the screen's notch, rounded corners and home indicator cover at each edge, in canvas
  // units: the backgrounds run under them, the controls and texts keep clear (UIFactory::Anchored).
  struct SafeArea {
    int top = 0, right = 0, bottom = 0, left = 0;
  };
  static constexpr int kDesignWidth = 720, kDesignHeight = 1280;
  int width = kDesignWidth, height = kDesignHeight;            // the UI canvas, in canvas units
  int pixelWidth = kDesignWidth, pixelHeight = kDesignHeight;  // the screen, in pixels
  SafeArea safe;                                               // set by the host before the first scene is built
  bool neverSleep = false;
  int targetFrameRate = 60;
  // Less motion on screen: shakes stand still, cross-fades are short, pop-ins only fade. The save
  // sets it from the player's setting; with none stored, the host's word (the browser's system
  // setting) stands.
  bool reducedMotion = false;

  // Sizes the canvas for a screen of w x h pixels. A screen of no size, or lying on its side,
  // gets the design canvas, with a log line: the game is played upright.
  void FitScreen(int w, int h);
};
