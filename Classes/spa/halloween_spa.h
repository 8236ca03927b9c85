#pragma once

#include <array>
#include <memory>
#include <vector>

#include "MaskPainting.h"
#include "PadsAndSteam.h"
#include "Page4Tools.h"
#include "PaintCanvas.h"
#include "Rinse.h"
#include "SpaContext.h"
#include "SpaLayout.h"
#include "SpaState.h"
#include "ToolInHand.h"
#include "ToolPanel.h"
#include "TowelDrying.h"
#include "WaterDrops.h"
#include "activity/ActivityLayer.h"
#include "activity/VoiceLinePlayer.h"

namespace engine {
class MenuItem;
class ParticleSystem;
class Sprite;
}  // namespace engine

// Activity 2, the face spa: three face masks painted on, rinsed off and dried, then brows,
// pimples, dark circles, cucumber pads and steam, worked with the tools of a six-page panel.
class halloween_spa : public ActivityLayer, private spa::SpaServices {
 public:
  static std::shared_ptr<halloween_spa> create();
  static std::shared_ptr<engine::Scene> scene();
  const char* className() const override { return "halloween_spa"; }

  void reset() override;
  void drawTexture();
  void eyeOpen() override;
  void eyeClose() override;
  void checkCucumber() override;
  void mainsound();
  void Button_Action(engine::MenuItem* item);
  void Prev_Menu();
  void Next_Menu();
  void resetTools();
  void audioSound();
  void tool_finish_prtcl() override;

  void touchesBegan(const std::vector<engine::Touch*>& touches) override;
  void touchesMoved(const std::vector<engine::Touch*>& touches) override;
  void touchesEnded(const std::vector<engine::Touch*>& touches) override;
  void touchesCancelled(const std::vector<engine::Touch*>& touches) override;
  bool toolInHand() const override { return state_.toolTag != 0; }
  // Her stages and counts, how every piece of the face and the panel stands, the page shown,
  // the drops and the paint canvas (what the brush painted of a mask).
  std::optional<engine::Value> workToKeep() override;
  bool takeBackWork(const engine::Value& work) override;

  // What the stages work with (the tests look at it too).
  spa::SpaContext context();
  const spa::SpaState& state() const { return state_; }
  spa::SpaState& state() { return state_; }
  engine::Sprite* sprite(spa::Role role) const { return sprites_[static_cast<int>(role)]; }
  const spa::ToolPanel& panel() const { return panel_; }
  const spa::ToolInHand& hand() const { return hand_; }
  const spa::FacePieces& pieces() const { return pieces_; }
  spa::WaterDrops& drops() { return drops_; }
  engine::ParticleSystem* spray() const { return spray_; }
  engine::ParticleSystem* steam() const { return steam_; }

 private:
  bool init();

  // The stages' services.
  void toolMoved() override { toolDragMoved(); }
  void settingShow() override { toolDragEnded(); }
  void takeOutTool(spa::Tool tool) override;
  void followTool(spa::Tool tool) override;
  void putBackTool(spa::Tool tool) override;
  void putBackAtEnd(spa::Tool tool) override;
  void startToolSound(const char* file, unsigned& id) override;
  void stopToolSound(unsigned& id) override;
  void silenceTools() override;
  void requestVoiceLine(spa::VoiceLine line, float delay) override;
  void sparkleAt(engine::Vec2 at, int z) override;
  void resetMarkers() override;
  void openTowel(int page) override;
  void closeTowel(int page) override;
  void startRinseCheck(int page) override;
  void stopRinseCheck(int page) override;
  void parkSteam() override;
  void after(const char* key, float seconds, std::function<void()> then) override;
  bool isPending(const char* key) const override { return isScheduled(key); }
  bool isBusy() const override { return isRunningAction(); }
  void stopRinseChecks();
  // The nodes whose looks the stages change, in the order they are built.
  std::vector<engine::Node*> workPieces() const;

  // What a kind of tool does on a move that works it, and at the end of its use.
  struct KindOps {
    spa::ToolKind kind;
    void (*move)(halloween_spa& spa, spa::Tool tool);
    void (*end)(halloween_spa& spa, spa::Tool tool);
  };
  static const std::array<KindOps, spa::kToolKinds> kKindOps;
  static constexpr bool opsInKindOrder();

  void buildSprites();
  void buildMarkersAndDrops();
  void buildPimples();
  void buildBrowHairs();
  void buildPimpleHints();
  void buildCanvas();
  // A node's bounding box in this layer's points.
  engine::Rect boxInLayer(const engine::Node& node) const;
  void buildParticles();
  void startLoops();
  void moveTool();
  void moveMask(spa::Tool tool);
  void parkSpray();
  void checkCompletion();
  void repaintCanvas();
  void paintCanvasOncePicturesAreUp();
  // The tools' sounds were stopped with every other effect.
  void forgetToolSounds();

  spa::SpaState state_;
  std::array<engine::Sprite*, spa::kRoleCount> sprites_{};
  engine::Node* face_ = nullptr;
  spa::FacePieces pieces_;
  spa::WaterDrops drops_;
  engine::ParticleSystem* spray_ = nullptr;
  engine::ParticleSystem* sparkle_ = nullptr;
  engine::ParticleSystem* steam_ = nullptr;
  spa::ToolPanel panel_;
  spa::ToolInHand hand_;
  spa::PaintCanvas canvas_;
  spa::MaskPainting masks_;
  spa::Rinse rinse_;
  spa::TowelDrying towels_;
  spa::Page4Tools page4_;
  spa::PadsAndSteam pads_;
  VoiceLinePlayer voices_;
};
