// Frame benchmark: 1,000 rotated, tinted sprites over 4 textures, one particle system and a
// render texture receiving 500 stamps a frame, drawn at 640 x 1136 on whatever GL is there
// (Mesa's llvmpipe headless). Prints frame CPU time (median, p99), frames per second and
// draw calls per frame.

#include <SDL_opengles2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/base/EventLog.h"
#include "engine/base/Random.h"
#include "engine/platform/desktop/SdlDisplay.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteBatch.h"

using namespace engine;

namespace {

Image disc(int side, uint8_t r, uint8_t g, uint8_t b) {
  Image image{side, side, std::vector<uint8_t>(static_cast<size_t>(side) * side * 4)};
  const float c = (side - 1) / 2.0f;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      uint8_t* p = image.at(x, y);
      p[0] = r;
      p[1] = g;
      p[2] = b;
      p[3] = std::hypot(x - c, y - c) <= c ? 255 : 0;
    }
  }
  return image;
}

Value sparkleDescription() {
  Value::Dict d;
  d["maxParticles"] = Value::real(200);
  d["particleLifespan"] = Value::real(1.5);
  d["speed"] = Value::real(120);
  d["speedVariance"] = Value::real(40);
  d["angleVariance"] = Value::real(180);
  d["gravityy"] = Value::real(-60);
  d["startParticleSize"] = Value::real(20);
  d["finishParticleSize"] = Value::real(4);
  d["blendFuncDestination"] = Value::integer(1);
  d["textureFileName"] = Value::string("bench-0");
  return Value::dict(std::move(d));
}

}  // namespace

int main() {
  EventLog::setSink([](const Event&) {});  // the scene's log lines are not the benchmark's output
  const Size window{640, 1136};
  auto display = SdlDisplay::open(window, false, "bench");
  if (!display) {
    std::fprintf(stderr, "bench: no OpenGL ES 2 context\n");
    return 1;
  }
  Director& director = Director::instance();
  director.setWindowSize(window);
  director.setDesignSize({320, 568});
  auto& cache = TextureCache::instance();
  const uint8_t colours[4][3] = {{240, 130, 30}, {120, 200, 80}, {150, 90, 200}, {230, 80, 120}};
  for (int t = 0; t < 4; ++t)
    cache.add("bench-" + std::to_string(t), disc(64, colours[t][0], colours[t][1], colours[t][2]));

  auto scene = Scene::create();
  Random random(7);
  std::vector<Sprite*> sprites;
  for (int t = 0; t < 4; ++t) {
    SpriteBatch* batch = scene->addChild(SpriteBatch::create("bench-" + std::to_string(t)));
    for (int i = 0; i < 250; ++i) {
      Sprite* s = batch->addSprite(Rect{0, 0, 32, 32});
      s->setPosition({random.range(0, 320), random.range(0, 568)});
      s->setColor({static_cast<uint8_t>(random.next()), static_cast<uint8_t>(random.next()), 255});
      sprites.push_back(s);
    }
  }
  ParticleSystem* particles = scene->addChild(ParticleSystem::createWithDescription(sparkleDescription(), "bench"), 5);
  particles->setPosition({160, 284});
  RenderTexture* canvas = scene->addChild(RenderTexture::create(320, 568), 6);
  canvas->setPosition({160, 284});
  auto stamp = Sprite::createWithTexture(cache.get("bench-1"));
  stamp->setScale(0.25f);
  stamp->setBlendFunc({0, 771});
  director.runWithScene(scene);

  constexpr int kWarmUp = 30, kFrames = 300;
  std::vector<double> cpuMs;
  size_t drawCalls = 0;
  const auto wallStart = std::chrono::steady_clock::now();
  for (int frame = 0; frame < kWarmUp + kFrames; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < sprites.size(); ++i) sprites[i]->setRotation(static_cast<float>(frame * 3 + i));
    director.step(1.0 / 60);
    canvas->begin();
    canvas->setAlphaOnly(true);
    for (int i = 0; i < 500; ++i) {
      stamp->setPosition({static_cast<float>((frame * 7 + i * 13) % 320), static_cast<float>((i * 29) % 568)});
      canvas->drawNode(*stamp);
    }
    canvas->end();
    display->present(director);
    const auto cpuEnd = std::chrono::steady_clock::now();
    glFinish();
    if (frame >= kWarmUp) {
      cpuMs.push_back(std::chrono::duration<double, std::milli>(cpuEnd - start).count());
      drawCalls += display->renderer().drawCalls();
    }
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  std::sort(cpuMs.begin(), cpuMs.end());
  const auto* gl = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  std::printf("frame benchmark on %s at %.0fx%.0f, %d frames\n", gl ? gl : "?", window.width, window.height, kFrames);
  std::printf("  frame CPU time: median %.2f ms, p99 %.2f ms\n", cpuMs[cpuMs.size() / 2],
              cpuMs[static_cast<size_t>(cpuMs.size() * 0.99)]);
  std::printf("  frames per second (CPU and GPU, vsync off): %.1f\n", (kWarmUp + kFrames) / wall);
  std::printf("  draw calls per frame (window): %.1f\n", static_cast<double>(drawCalls) / kFrames);
  std::printf("  particles alive: %zu\n", particles->particleCount());
  Director::reset();
  cache.clear();
  return 0;
}
