#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "CategoryThumbnails.h"
#include "DressedGirl.h"
#include "FinishingButtons.h"
#include "OutfitPanel.h"
#include "activity/ActivityLayer.h"
#include "activity/Look.h"
#include "activity/SettingPanelOwner.h"
#include "activity/VoiceLinePlayer.h"

// The dress-up room, the last activity: the girl full length in the make-up chosen at the
// make-up table, six outfit categories, and once she is finished, a picture to share.
class P4_DressUp : public ActivityLayer, public SettingPanelOwner {
 public:
  static std::shared_ptr<P4_DressUp> create();
  static std::shared_ptr<engine::Scene> scene();
  const char* className() const override { return "P4_DressUp"; }

  void touchEnable() { layerTouchOn(); }
  void ChangeTexture();
  void DoEyeRotation();
  void StopEyeRotation();
  void Menu();
  void Share();

  void touchesBegan(const std::vector<engine::Touch*>& touches) override;
  void touchesMoved(const std::vector<engine::Touch*>& touches) override;
  void touchesEnded(const std::vector<engine::Touch*>& touches) override;
  void onExit() override;
  std::vector<engine::Node*> nodesHiddenFromShare() override;
  // The outfit is the globals; the work is the category and page open, and whether she is
  // finished (her look kept).
  std::optional<engine::Value> workToKeep() override;
  bool takeBackWork(const engine::Value& work) override;

  int currentCategory() const { return current_; }
  int putOnCount() const { return putOns_; }

 private:
  bool init();
  void track(const std::vector<engine::Touch*>& touches);
  void changeCategory(int to);
  void tapItem(int item);
  void putOn(int item);
  void letGoOfUnseen();
  void finish();
  // The finished look goes into the look book, pictured as it is shared (once a visit; not
  // at all when it is the look the book put on again, unchanged).
  void keepLook();
  // Waits beside the celebration to hear whether the look was kept; says so when it was not.
  void watchKeeping();
  void showNotKept();

  DressedGirl girl_;
  OutfitPanel panel_;
  CategoryThumbnails thumbs_;
  FinishingButtons buttons_;
  VoiceLinePlayer praise_;
  int current_ = 1;
  int putOns_ = 0;
  bool lookKept_ = false;
  std::optional<Look> wornAgain_;  // the look the book put on again, as it was kept
  engine::Sprite* notKept_ = nullptr;
  engine::Vec2 scenePoint_, bodyPoint_, panelPoint_;
};
