#pragma once

namespace engine {

// The page's one WebGL context, on its canvas: made once, then current for the page's life
// (a lost one is restored by the browser on the same canvas).
class CanvasContext {
 public:
  // Current after the call; false (logged) when the browser gives no WebGL.
  static bool makeCurrent();
  // The canvas's drawing buffer in pixels, which the page sizes (or a scripted run).
  static void setPixelSize(int width, int height);
  static void pixelSize(int& width, int& height);
};

}  // namespace engine
