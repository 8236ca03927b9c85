#pragma once

#include <array>
#include <memory>
#include <vector>

#include "CategoryStrip.h"
#include "ItemPanel.h"
#include "MakeUpFace.h"
#include "MakeUpLayout.h"
#include "MakeUpPraise.h"
#include "activity/ActivityLayer.h"
#include "activity/SettingPanelOwner.h"

namespace engine {
class MenuItem;
class Sprite;
}  // namespace engine

// The make-up table (activity 3): the chosen girl's face close up, a strip of seven make-up
// categories and a side panel of ten items for the selected one. A tap on a thumbnail puts
// its item on (or, tapped again, takes it off) and writes the choice to the shared globals at
// once; the level is finished once every category has been used.
class P3_MakeUp_View : public ActivityLayer, public SettingPanelOwner {
 public:
  static std::shared_ptr<P3_MakeUp_View> create();
  static std::shared_ptr<engine::Scene> scene();
  const char* className() const override { return "P3_MakeUp_View"; }

  void mainSound();

  // The category strip's page buttons.
  void Next();
  void Previous();
  // The category buttons (selectEyeBrow serves the earrings).
  void selectHair();
  void selectEyeBall();
  void selectLipstick();
  void selectEyeLash();
  void selectEyeShadow();
  void selectEyeBrow();
  void selectBlush();
  // The panels' arrows; `item` is the pressed arrow.
  void hairAction(engine::MenuItem* item);
  void eyeBallAction(engine::MenuItem* item);
  void lipsAction(engine::MenuItem* item);
  void eyeLashAction(engine::MenuItem* item);
  void eyeShadowAction(engine::MenuItem* item);
  void eyeBrowAction(engine::MenuItem* item);
  void blushAction(engine::MenuItem* item);

  void appreciation();

  void touchesBegan(const std::vector<engine::Touch*>& touches) override;
  void touchesMoved(const std::vector<engine::Touch*>& touches) override;
  void touchesEnded(const std::vector<engine::Touch*>& touches) override;

  std::vector<engine::Node*> nodesHiddenFromShare() override;
  // The choices are the globals; the work is which category is open and what each was tapped.
  std::optional<engine::Value> workToKeep() override;
  bool takeBackWork(const engine::Value& work) override;

 private:
  // What the scene remembers of each category's taps.
  struct TapState {
    bool done = false;
    bool applied = false;
    int tag = 0;
    int previousTag = 0;
  };

  bool init();
  void selectCategory(int category);
  void tapItem(int category, int item);
  bool allCategoriesUsed() const;

  MakeUpFace face_;
  CategoryStrip strip_;
  std::array<std::unique_ptr<ItemPanel>, MakeUpLayout::kCategoryCount> panels_;
  std::array<TapState, MakeUpLayout::kCategoryCount> taps_{};
  MakeUpPraise praise_;
  engine::Sprite* bottomBar_ = nullptr;
  int active_ = 0;
};
