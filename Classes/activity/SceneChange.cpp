#include "SceneChange.h"

#include "Sounds.h"
#include "common/RoundFadeTransition.h"
#include "common/SceneDirectory.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"

namespace SceneChange {

void FadeTo(std::shared_ptr<engine::Scene> next, double seconds) {
  if (!next) return;
  engine::Services::director().replaceScene(RoundFadeTransition::create(seconds, std::move(next)));
}

void FadeTo(std::string_view name, double seconds) { FadeTo(SceneDirectory::Make(name), seconds); }

void ClickAndFadeTo(std::shared_ptr<engine::Scene> next, double seconds) {
  engine::Services::audio().playEffect(Sounds::kClick);
  FadeTo(std::move(next), seconds);
}

// The click sounds before the next scene is made, so that its start-up (music, voices)
// comes after it.
void ClickAndFadeTo(std::string_view name, double seconds) {
  engine::Services::audio().playEffect(Sounds::kClick);
  FadeTo(name, seconds);
}

}  // namespace SceneChange
