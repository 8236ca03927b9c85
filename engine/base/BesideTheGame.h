#pragma once

#include <future>

namespace engine {

// How work longer than a frame runs beside the game (std::async): on a thread of its own;
// in a browser page without workers (no -pthread), on the drawing thread once its result
// is asked for.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr std::launch kBesideTheGame = std::launch::deferred;
#else
inline constexpr std::launch kBesideTheGame = std::launch::async;
#endif

}  // namespace engine
