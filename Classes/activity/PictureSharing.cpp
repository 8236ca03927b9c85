#include "PictureSharing.h"

#include <string>

#include "common/demoClass.h"
#include "engine/base/BesideTheGame.h"
#include "engine/base/EventLog.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"
#include "engine/scene/Node.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"

using namespace engine;

namespace {

constexpr const char* kHandOnTimer = "handOnPicture";
constexpr float kHandOnSeconds = 0.25f;
constexpr const char* kReadBackTimer = "readBackShared";

std::string sharePath() { return Services::files().writablePath() + PictureSharing::kShareFile; }

}  // namespace

std::optional<Image> PictureSharing::capture() {
  const auto canvas = drawCapture();
  if (!canvas) return std::nullopt;
  return canvas->readImage();
}

std::shared_ptr<RenderTexture> PictureSharing::drawCapture() {
  Node* activity = panel_.parent();
  if (!activity) return nullptr;
  auto canvas = RenderTexture::create(320, 568);
  // Without a drawing context the canvas reads back empty: that is no picture to hand on.
  if (!canvas || !canvas->sprite()->texture()->glName()) return nullptr;
  canvas->setPosition({160, 284});
  const std::vector<Node*> hidden = leftOut_(panel_);
  std::vector<bool> wasVisible;
  for (Node* n : hidden) {
    wasVisible.push_back(n->isVisible());
    n->setVisible(false);
  }
  canvas->begin();
  canvas->drawNode(*activity);
  canvas->end();
  for (size_t i = 0; i < hidden.size(); ++i) hidden[i]->setVisible(wasVisible[i]);
  return canvas;
}

void PictureSharing::SavePictureAndShare() {
  if (encoding_.valid() || drawn_) return;  // the last picture is not handed on yet
  // Pictures nothing shows are let go; those in use, and those kept for every scene change
  // (the fade's mask), stay, so the next fade does not decode them again.
  Services::textures().removeUnused();
  drawn_ = drawCapture();
  if (!drawn_) {
    log("The picture could not be taken; nothing to share");
    return;
  }
  // GL draws the picture while this frame goes on; it is read back once a later frame has
  // begun, so that no frame waits for it. Encoding takes longer than a frame: it runs beside
  // the game, and the picture is written and handed on a moment later, always after the same
  // delay.
  drawnInFrame_ = Services::director().frames();
  panel_.schedule(kReadBackTimer, [this](float) {
    if (Services::director().frames() > drawnInFrame_ + 1) readBack();
  });
  panel_.scheduleOnce(
      kHandOnTimer, [this](float) { handOn(); }, kHandOnSeconds);
}

void PictureSharing::readBack() {
  panel_.unschedule(kReadBackTimer);
  const std::shared_ptr<RenderTexture> canvas = std::move(drawn_);
  drawn_.reset();
  auto picture = canvas ? canvas->readImage() : std::nullopt;
  if (!picture) {
    log("The picture could not be taken; nothing to share");
    panel_.unschedule(kHandOnTimer);
    return;
  }
  // Written beside the game too: a file of some megabytes made durable is no frame's work.
  encoding_ = std::async(engine::kBesideTheGame, [image = std::move(*picture), path = sharePath()] {
    const auto png = image.encodePng();
    return png && FileUtils::writeAtomically(path, *png);
  });
}

void PictureSharing::finishNow() {
  if (drawn_) readBack();
  if (encoding_.valid()) {
    panel_.unschedule(kHandOnTimer);
    handOn();
  }
}

void PictureSharing::handOn() {
  if (drawn_) readBack();  // a slow frame: the delay ran out before the read-back
  if (!encoding_.valid()) return;
  if (!encoding_.get()) {  // waits only if encoding and writing are slower than the delay
    logf("The picture could not be saved to %s; nothing to share", sharePath().c_str());
    return;
  }
  log("Image Captured Successfully");
  demoClass::Open_Share_Sheet();
}
