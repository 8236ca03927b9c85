#pragma once

#include <memory>
#include <vector>

#include "Colouring.h"
#include "Cutting.h"
#include "Hair.h"
#include "SalonCharacter.h"
#include "Styling.h"
#include "ToolDispatch.h"
#include "ToolPanel.h"
#include "ToolVisuals.h"
#include "Washing.h"
#include "activity/ActivityLayer.h"
#include "activity/VoiceLinePlayer.h"
#include "common/DesignSpace.h"

namespace engine {
class Sprite;
}

// Activity 1, the hair salon: the girl in the chair with a head of 294 strands, and a paged
// panel of twelve tools and twelve colours. A tap chooses a tool; every drag then works it on
// the hair under the finger.
class HairSalon : public ActivityLayer {
 public:
  static std::shared_ptr<HairSalon> create();
  static std::shared_ptr<engine::Scene> scene();
  const char* className() const override { return "HairSalon"; }

  void mainSound();
  void RemoveChildSeq(engine::Node* node);
  void ResetAllFlag();

  // The character's moods and blinks, and the hint hand.
  void Random_Animation();
  void EyeAnimation();
  void Happy_Animation();
  void Angry_Animation();
  void Sad_Animation();
  void Normal_Animation();
  void Appreciation_Sound();
  void ShowHint();
  void ParticleOnHint();

  void touchesBegan(const std::vector<engine::Touch*>& touches) override;
  void touchesMoved(const std::vector<engine::Touch*>& touches) override;
  void touchesEnded(const std::vector<engine::Touch*>& touches) override;
  // The finger lifted at `p` (salon-layer point): every touch ends here.
  void endTouch(engine::Vec2 p);
  bool toolInHand() const override { return visuals_.inHand(); }
  // Every strand as it stands (turn, length, shown, colour, style, wet or dry), the foam and
  // drops, and the tool chosen on its page.
  std::optional<engine::Value> workToKeep() override;
  bool takeBackWork(const engine::Value& work) override;

  // For tests and the tools.
  Hair& hair() { return hair_; }
  ToolPanel& panel() { return panel_; }
  ToolDispatch& tools() { return tools_; }
  ToolVisuals& visuals() { return visuals_; }
  SalonCharacter& character() { return character_; }
  const salon::Rgb& selectedColour() const { return colour_; }
  bool hintOn() const { return hint_; }

 private:
  bool init();
  void buildBackground();
  void buildHintHand();
  void startTimers();
  void wireTools();
  // A tap that ends on the panel: Next, Prev, a tool or a bottle.
  bool pressPanel(engine::Vec2 p);
  void choose(ToolPanel::Item item);
  void enterPage(int page);
  void hideHint();
  // The active tool's picture in the hint hand.
  void giveHintTheTool();
  void showToolInHand(engine::Vec2 p);
  void showMood(const salon::Mood& mood);
  // An expression on brows and lips, back to normal after a second.
  void moodForASecond(const salon::Mood& mood);
  static std::vector<std::string> praiseLines();

  SalonCharacter character_;
  Hair hair_;
  ToolPanel panel_;
  ToolDispatch tools_;
  ToolVisuals visuals_;
  engine::Sprite* hintHand_ = nullptr;
  engine::Sprite* hintTool_ = nullptr;
  engine::Vec2 touchStart_;
  engine::Vec2 lastMove_;
  salon::Rgb colour_;
  ToolPanel::Item chosen_;  // the tool or bottle last chosen
  bool hint_ = true;
  // The opening line and the praise, heard whole: a tool's sounds ending leaves them playing.
  VoiceLinePlayer voice_{praiseLines()};
  // The tool families, over the pieces above.
  ToolContext context_{this, &hair_, &visuals_, &character_, &touchStart_, &colour_, StrandTests(DesignSpace::S())};
  Washing washing_{context_};
  Cutting cutting_{context_};
  Styling styling_{context_};
  Colouring colouring_{context_};
};
