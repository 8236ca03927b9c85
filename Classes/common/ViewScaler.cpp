#include "ViewScaler.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "GameGlobals.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/EventLog.h"
#include "engine/scene/Node.h"

namespace ViewScaler {
namespace {

// A banner takes at most a quarter of the screen's height.
constexpr long kLeastPercent = 75;

// The anchor and the percentage the current request asks for.
float anchorAndPercent(engine::Node* layer) {
  if (ScalePixels < 0) {
    layer->setAnchorPoint({0.5f, 0});
    return -ScalePixels;
  }
  layer->setAnchorPoint({0.5f, 1});
  return ScalePixels;
}

}  // namespace

void ScaleMyView(engine::Node* layer, double factor) {
  if (!IsScaleWithAnimation) return;
  const double p = anchorAndPercent(layer);
  layer->runAction(engine::ScaleTo::create(0.5, 1.0f, static_cast<float>(p / 100.0 * factor)));
  IsScaleWithAnimation = false;
}

void ScaleMyView_Init(engine::Node* layer, double factor) {
  const double p = anchorAndPercent(layer);
  layer->setScaleY(static_cast<float>(p / 100.0 * factor));
  IsScaleWithAnimation = false;
}

void HostRequest(const std::string& text) {
  errno = 0;
  char* end = nullptr;
  const long n = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || end == text.c_str() || *end != '\0' || errno == ERANGE || n < INT_MIN + 1 || n > INT_MAX - 1) {
    engine::logf("ScaleMyView: \"%s\" is not a whole number; ignored", text.c_str());
    return;
  }
  // The view keeps p percent of its height and the banner takes the rest: a banner of a
  // negative height, or of more than a quarter of the screen, would squash the game.
  const long percent = std::labs(n + 1);
  if (percent < kLeastPercent || percent > 100) {
    engine::logf("ScaleMyView: %ld leaves the game %ld %% of the screen; ignored", n, percent);
    return;
  }
  ScalePixels = static_cast<float>(n + 1);
  IsScaleWithAnimation = true;
  engine::logf("%d View Scale", static_cast<int>(n));
}

}  // namespace ViewScaler
