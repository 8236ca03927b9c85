/*
 * Creates the WebGL context on the first makeCurrent call, keeps its handle in one file-wide
 * variable and makes that same context current on later calls. The size calls address the canvas
 * element by its selector, so they work before there is a context.
 */
#include "engine/platform/web/CanvasContext.h"

#include <emscripten/html5.h>

#include "engine/base/EventLog.h"

namespace engine {
namespace {

constexpr const char* kCanvas = "#canvas";

EMSCRIPTEN_WEBGL_CONTEXT_HANDLE g_context = 0;

}  // namespace

bool CanvasContext::makeCurrent() {
  if (!g_context) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    // The engine draws every pixel and the bars itself, straight alpha, no depth.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    g_context = emscripten_webgl_create_context(kCanvas, &attributes);
    // A failed creation gives zero or a negative code; storing 0 again lets the next call try once
    // more.
    if (g_context <= 0) {
      logf("no WebGL context on the page's canvas (%d)", static_cast<int>(g_context));
      g_context = 0;
      return false;
    }
  }
  return emscripten_webgl_make_context_current(g_context) == EMSCRIPTEN_RESULT_SUCCESS;
}

void CanvasContext::setPixelSize(int width, int height) { emscripten_set_canvas_element_size(kCanvas, width, height); }

void CanvasContext::pixelSize(int& width, int& height) {
  // Set first, so that a query that fails without writing leaves 0 x 0.
  width = height = 0;
  emscripten_get_canvas_element_size(kCanvas, &width, &height);
}

}  // namespace engine
