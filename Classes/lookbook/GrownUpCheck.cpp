#include "GrownUpCheck.h"

#include "LookBookLayout.h"
#include "activity/Sounds.h"
#include "common/DesignSpace.h"
#include "common/HostBridge.h"
#include "common/demoClass.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/EventLog.h"
#include "engine/runtime/Services.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace lookbook;

namespace {

// The one question the host may be answering, and what a yes does.
struct HostQuestion {
  std::string token;
  std::function<void()> agreed;
  const GrownUpCheck* asker = nullptr;
};

HostQuestion& hostQuestion() {
  static HostQuestion question;
  return question;
}

int nextToken = 0;

}  // namespace

GrownUpCheck::~GrownUpCheck() {
  // An answer that comes after the scene went has nothing left to do.
  if (hostQuestion().asker == this) hostQuestion() = {};
}

void GrownUpCheck::build(Node* layer) {
  panel_ = layer->addChild(Sprite::create(kConfirm), kConfirmZ);
  panel_->setPosition(DesignSpace::pos(kConfirmAt.x, kConfirmAt.y));
  panel_->setScale(DesignSpace::S());
  panel_->setHitGroup(true);  // over the book: its two answers share the screen only with each other
  auto button = [this](const char* picture, Point at) {
    Sprite* b = panel_->addChild(Sprite::create(picture), 1);
    b->setTouchable(true);
    b->setPosition({panel_->contentSize().width * at.x, panel_->contentSize().height * at.y});
    return b;
  };
  yes_ = button(kYes, kYesAt);
  no_ = button(kNo, kNoAt);
  panel_->setVisible(false);
}

bool GrownUpCheck::open() const { return panel_ && panel_->isVisible(); }

void GrownUpCheck::ask(std::function<void()> agreed) {
  HostBridge& host = HostBridge::current();
  if (host.hasParentalGate()) {
    const std::string token = std::to_string(++nextToken);
    hostQuestion() = {token, agreed, this};
    if (host.callStatic(demoClass::kAndroidJNI, kHostQuestion, "(Ljava/lang/String;)V", token)) return;
    // A host without the question (reported by the bridge): the game asks on its own screen.
    hostQuestion() = {};
  }
  agreed_ = std::move(agreed);
  panel_->setVisible(true);
  Services::audio().playEffect(Sounds::kPopupClick);
}

void GrownUpCheck::tap(Vec2 point) {
  const Vec2 inPanel = panel_->convertToNodeSpace(panel_->parent()->convertToWorldSpace(point));
  if (yes_->hitBox().contains(inPanel)) {
    auto agreed = std::move(agreed_);
    close();
    Services::audio().playEffect(Sounds::kClick);
    if (agreed) agreed();
    return;
  }
  const bool onPanel = panel_->boundingBox().contains(point);
  if (no_->hitBox().contains(inPanel) || !onPanel) {
    close();
    Services::audio().playEffect(Sounds::kClick);
  }
}

void GrownUpCheck::close() {
  agreed_ = nullptr;
  if (panel_) panel_->setVisible(false);
}

void GrownUpCheck::HostAnswered(const std::string& token) {
  HostQuestion& question = hostQuestion();
  if (token.empty() || token != question.token || !question.agreed) {
    logf("%s: no question \"%s\" is waiting; ignored", kHostAnswer, token.c_str());
    return;
  }
  // The question is emptied before its action runs, so a repeated answer finds nothing and a
  // question asked by the action itself is not wiped.
  auto agreed = std::move(question.agreed);
  question = {};
  agreed();
}
