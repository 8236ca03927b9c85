#pragma once

#include <array>
#include <memory>
#include <vector>

#include "activity/ActivityLayer.h"
#include "activity/VoiceLinePlayer.h"
#include "spa/MaskPainting.h"
#include "spa/PadsAndSteam.h"
#include "spa/Page4Tools.h"
#include "spa/PaintCanvas.h"
#include "spa/Rinse.h"
#include "spa/SpaLayout.h"
#include "spa/SpaState.h"
#include "spa/ToolInHand.h"
#include "spa/ToolPanel.h"
#include "spa/TowelDrying.h"
#include "spa/WaterDrops.h"

namespace engine {
class MenuItem;
class ParticleSystem;
class Sprite;
}  // namespace engine

// Activity 2, the face spa: three face masks painted on, rinsed off and dried, then brows,
// pimples, dark circles, cucumber pads and steam, worked with the tools of a six-page panel.
class halloween_spa : public ActivityLayer {
 public:
  static std::shared_ptr<halloween_spa> create();
  static std::shared_ptr<engine::Scene> scene();
  const char* className() const override { return "halloween_spa"; }

  void reset();
  void drawTexture();
  void eyeOpen();
  void eyeClose();
  void checkCucumber();
  void mainsound();
  void stopSound();
  void soundReset();
  void Button_Action(engine::MenuItem* item);
  void Prev_Menu();
  void Next_Menu();
  void resetTools();
  void audioSound();
  void tool_finish_prtcl();

  void touchesBegan(const std::vector<engine::Touch*>& touches) override;
  void touchesMoved(const std::vector<engine::Touch*>& touches) override;
  void touchesEnded(const std::vector<engine::Touch*>& touches) override;
  void touchesCancelled(const std::vector<engine::Touch*>& touches) override;

  // What the stages work with.
  spa::SpaState& state() { return state_; }
  bool toolInHand() const override { return state_.toolTag != 0; }
  engine::Sprite* sprite(spa::Role role) const { return sprites_[static_cast<int>(role)]; }
  spa::ToolPanel& panel() { return panel_; }
  const spa::ToolInHand& hand() const { return hand_; }
  spa::PaintCanvas& canvas() { return canvas_; }
  const std::vector<engine::Sprite*>& markers() const { return markers_; }
  void settingShow() { toolDragEnded(); }
  // Asks for voice line `line` after `delay` seconds.
  void requestVoiceLine(int line, float delay);
  // Starts a tool's looping sound unless one started less than half a second ago.
  void startToolSound(const char* file, unsigned& id);
  // Every water drop stopped, hidden and opaque again.
  void stopDrops() { drops_.stop(); }
  spa::WaterDrops& drops() { return drops_; }
  // The common steps of a tool in hand: a move that works it, its first move out of the
  // panel, following the finger, and going back to the panel.
  void toolMoved() { toolDragMoved(); }
  void takeOutTool(int tag);
  void followTool(int tag);
  void putBackTool(int tag);
  // The tag's own end of use, as when the finger lifts.
  void putBackAtEnd(int tag);
  void startRinseCheck(int page);
  const std::vector<engine::Sprite*>& leftHairs() const { return leftHairs_; }
  const std::vector<engine::Sprite*>& rightHairs() const { return rightHairs_; }
  const std::vector<engine::Sprite*>& pimples() const { return pimples_; }
  const std::vector<engine::Sprite*>& pimpleHints() const { return pimpleHints_; }
  engine::ParticleSystem* pimpleBurst() const { return pimpleBurst_; }
  // The scene's sparkle, restarted at `at`, with its sound.
  void sparkleAt(engine::Vec2 at, int z);
  void parkSteam();
  void openTowel(int page);
  void closeTowel(int page);
  void stopRinseCheck(int page);
  void stopRinseChecks();
  // Every path marker untouched again.
  void resetMarkers();

 private:
  bool init();
  void buildSprites();
  void buildParticles();
  void startLoops();
  void moveTool();
  void moveMask(const spa::MaskEntry& mask);
  void moveTool(int tag);
  void checkCompletion();
  void repaintCanvas();
  const spa::MaskEntry* maskOf(int tag) const;

  spa::SpaState state_;
  std::array<engine::Sprite*, spa::kRoleCount> sprites_{};
  engine::Node* face_ = nullptr;
  std::vector<engine::Sprite*> markers_;
  spa::WaterDrops drops_;
  std::vector<engine::Sprite*> pimples_;
  std::vector<engine::Sprite*> pimpleHints_;
  std::vector<engine::Sprite*> rightHairs_, leftHairs_;
  engine::ParticleSystem* spray_ = nullptr;
  engine::ParticleSystem* pimpleBurst_ = nullptr;
  engine::ParticleSystem* sparkle_ = nullptr;
  engine::ParticleSystem* steam_ = nullptr;
  spa::ToolPanel panel_;
  spa::ToolInHand hand_;
  // The mask overlays' clips hold this member's address, so it must live as long as they can be
  // drawn.
  spa::PaintCanvas canvas_;
  // The five stage objects from here on are unusable until init assigns them, after the sprites,
  // hand and particles are ready.
  spa::MaskPainting masks_;
  spa::Rinse rinse_;
  spa::TowelDrying towels_;
  spa::Page4Tools page4_;
  spa::PadsAndSteam pads_;
  VoiceLinePlayer voices_;
};
