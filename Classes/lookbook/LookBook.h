#pragma once

#include <vector>

#include "GrownUpCheck.h"
#include "LookBookLayout.h"
#include "LookBookStore.h"
#include "LookPages.h"
#include "LookViewer.h"
#include "activity/SceneLayer.h"
#include "activity/VoiceLinePlayer.h"

namespace engine {
class Sprite;
}

// Every finished look, kept: pages of thumbnails, newest first; a look opens full size to be
// worn again or shared; only a grown-up takes looks out.
class LookBook : public SceneLayer {
 public:
  static std::shared_ptr<LookBook> create();
  static std::shared_ptr<engine::Scene> scene();
  const char* className() const override { return "LookBook"; }

  void touchesBegan(const std::vector<engine::Touch*>& touches) override;
  void keyBackClicked() override;

  int lookCount() const { return static_cast<int>(book_.size()); }
  bool showsFull() const;
  // The book says that looks cannot be kept in it (full, or its folder refused).
  bool showsNotKept() const;
  const LookPages& pages() const { return pages_; }

 private:
  bool init();
  // Reads the book again and lays it out, on page `page` (after a removal).
  void layOut(int page);
  // The pages and their buttons give way to an opened look.
  void showBook(bool shown);
  void openLook(int index);
  void closeLook();
  void viewerTap(LookViewer::Button button);
  void wearAgain();
  void share();
  void removeShown();
  void removeAll();
  void forgetRemovedPictures();
  // The sign that the book cannot be changed, at `at` on `parent` (once there).
  engine::Sprite* addNotKept(engine::Node* parent, lookbook::Point at);
  void leave();

  LookBookStore store_ = LookBookStore::InWritableFolder();
  std::vector<LookBookStore::Kept> book_;
  engine::Node* content_ = nullptr;  // what layOut builds
  LookPages pages_;
  LookViewer viewer_;
  GrownUpCheck grownUp_;
  VoiceLinePlayer lines_;
  engine::Sprite* home_ = nullptr;
  engine::Sprite* removeAll_ = nullptr;
  engine::Sprite* full_ = nullptr;
  engine::Sprite* notKept_ = nullptr;        // in the book
  engine::Sprite* removeRefused_ = nullptr;  // over the open look
  bool reported_ = false;
  bool leaving_ = false;
};
