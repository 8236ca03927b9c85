/*
 * Builds a small scene for trying the engine, with its pictures painted in memory rather than
 * loaded. Launch sets the design size and runs a scene whose layer places a turning tile and a
 * button and logs touches. The back key builds another such scene and hands it to a transition,
 * which swaps the two halfway and then finishes. The scenes share the texture cache, so the
 * pictures are painted only when the tile is not in it.
 */
#include "engine/platform/sandbox/SandboxApp.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/EventLog.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionScene.h"

namespace engine {
namespace {

// Distance d is scaled so that 1 is the edge: at side 160 the centre is 79.5 and the rim starts
// about 65 pixels out. Corners lie beyond 1 and get alpha 0.
Image roundTile(int side, uint8_t r, uint8_t g, uint8_t b) {
  Image image{side, side, std::vector<uint8_t>(static_cast<size_t>(side) * side * 4)};
  const float c = (side - 1) / 2.0f;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float d = std::hypot(x - c, y - c) / c;
      uint8_t* p = image.at(x, y);
      const bool rim = d > 0.82f;
      p[0] = rim ? 30 : r;
      p[1] = rim ? 10 : g;
      p[2] = rim ? 40 : b;
      p[3] = d <= 1 ? 255 : 0;
    }
  }
  return image;
}

void ensureTextures() {
  auto& cache = Services::textures();
  // The tile's entry answers for all three pictures, so they must be added and dropped together.
  if (cache.contains("sandbox-tile")) return;
  cache.add("sandbox-tile", roundTile(160, 240, 130, 30));
  cache.add("sandbox-button", roundTile(96, 120, 200, 80));
  cache.add("sandbox-button-down", roundTile(96, 80, 150, 50));
}

// Fades by waiting half the time, swapping, and waiting the other half.
class SandboxTransition : public TransitionScene {
 public:
  using TransitionScene::TransitionScene;
  void onEnter() override {
    TransitionScene::onEnter();
    // The incoming scene stays hidden until hideOutShowIn() runs, 0.5 s into the 1 s transition
    // the back key asks for.
    inScene()->setVisible(false);
    const double half = duration() / 2;
    runAction(Sequence::create(DelayTime::create(half), CallFunc::create([this] { hideOutShowIn(); }),
                               DelayTime::create(half), CallFunc::create([this] { finish(); })));
  }
};

class SandboxLayer : public Layer {
 public:
  const char* className() const override { return "SandboxLayer"; }

  static std::shared_ptr<Scene> scene() {
    // build() uses the pictures by name, so they go into the cache first.
    ensureTextures();
    auto scene = Scene::create();
    auto layer = makeNode<SandboxLayer>();
    layer->build();
    scene->addChild(std::move(layer));
    return scene;
  }

  void touchesBegan(const std::vector<Touch*>& touches) override {
    const Vec2 p = touches.front()->location;
    logf("sandbox touch began at %.0f %.0f", p.x, p.y);
  }

  void touchesEnded(const std::vector<Touch*>& touches) override {
    const Vec2 p = touches.front()->location;
    logf("sandbox touch ended at %.0f %.0f", p.x, p.y);
  }

  void keyBackClicked() override {
    log("sandbox back key");
    Services::director().replaceScene(makeNode<SandboxTransition>(1.0, SandboxLayer::scene()));
  }

 private:
  void build() {
    const Size win = Services::director().winSize();
    setTouchEnabled(true);
    setKeypadEnabled(true);
    Sprite* tile = addChild(Sprite::create(SpriteFrame::fromFile("sandbox-tile")), 1, 7);
    tile->setPosition({win.width / 2, win.height * 0.6f});
    tile->runAction(RepeatForever::create(RotateBy::create(4, 360)));
    // The callback keeps a plain pointer, so the tile must stay in the layer as long as the button
    // can be pressed.
    auto button = MenuItemImage::create("sandbox-button", "sandbox-button-down", [tile](MenuItem*) {
      log("sandbox button pressed");
      tile->runAction(Sequence::create(ScaleTo::create(0.1, 1.2f), ScaleTo::create(0.2, 1.0f)));
    });
    button->setPosition({win.width / 2, win.height * 0.2f});
    addChild(Menu::create(std::move(button)), 2, 8);
  }
};

}  // namespace

bool SandboxApp::applicationDidFinishLaunching() {
  Director& director = Services::director();
  // Set before the scene is made, because build() reads winSize() to place the tile and the
  // button.
  director.setDesignSize({320, 568});
  director.runWithScene(SandboxLayer::scene());
  return true;
}

void SandboxApp::applicationDidEnterBackground() { Services::director().stopAnimation(); }
void SandboxApp::applicationWillEnterForeground() { Services::director().startAnimation(); }

}  // namespace engine
