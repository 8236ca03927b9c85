/*
 * Shows the splash picture for two seconds and then replaces itself with the main screen. init()
 * does all the setting up, including the early decoding of the next screen's pictures, and leaves
 * a single timer that calls RunMyScene().
 */
#include "SplashScreen.h"

#include "activity/CornerWeb.h"
#include "activity/ScreenFill.h"
#include "common/DesignSpace.h"
#include "common/RoundFadeTransition.h"
#include "common/SceneDirectory.h"
#include "common/SceneNames.h"
#include "common/demoClass.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

std::shared_ptr<SplashScreen> SplashScreen::create() {
  auto layer = makeNode<SplashScreen>();
  return layer->init() ? layer : nullptr;
}

std::shared_ptr<Scene> SplashScreen::scene() { return Scene::wrapping(create()); }

bool SplashScreen::init() {
  setTouchEnabled(true);
  demoClass::ORBPromotion_HideMoreButton();
  Sprite* picture = addChild(Sprite::create("Splash_ipad_Potrait@Normal.png"));
  // The centre of the 768 x 1024 canvas; scaling each axis by its own factor stretches the picture
  // along with the canvas.
  picture->setPosition(DesignSpace::pos(384, 512));
  picture->setScaleX(DesignSpace::sx());
  picture->setScaleY(DesignSpace::sy());
  ScreenFill::Add(this, "Splash_ipad_Potrait@Normal.png");
  CornerWeb::Hang(this, {{CornerWeb::Corner::TopLeft, 96, 0.35f}, {CornerWeb::Corner::TopRight, 70, 0.3f}});
  // Decoded while the splash shows, so that the main screen and the first transition out of
  // it appear without a wait.
  Services::textures().preload(SceneDirectory::PicturesOf(SceneNames::kMainScreen));
  Services::textures().keep({RoundFadeTransition::kMaskPicture});
  // Asked for after the preload, and fires once, so the scene is replaced a single time.
  scheduleOnce(
      "RunMyScene", [this](float) { RunMyScene(); }, 2.0f);
  return true;
}

// The main screen is built only at this moment, so its init() reads the settings as they are after
// the splash.
void SplashScreen::RunMyScene() { Services::director().replaceScene(SceneDirectory::Make(SceneNames::kMainScreen)); }
