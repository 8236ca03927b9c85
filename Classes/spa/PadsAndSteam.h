#pragma once

#include "spa/SpaLayout.h"

class halloween_spa;

namespace spa {

// The last two pages: cucumber pads laid on the closed eyes and rinsed off with the shower,
// and the steamer whose steam leaves drops on the face for the last towel.
class PadsAndSteam {
 public:
  PadsAndSteam() = default;
  explicit PadsAndSteam(halloween_spa* spa) : spa_(spa) {}

  void cucumber(Tool tool);
  void padShower();
  void steamer();
  // The pads have slid off: back on the plate, the drops for the towel.
  void showCucumberOnPannel();
  // The face has been steamed long enough.
  void displaySteamDrops();
  void clearSlides() { slid_[0] = slid_[1] = false; }

 private:
  void place(Tool tool, int side);

  halloween_spa* spa_ = nullptr;
  bool sparkled_[2] = {false, false};
  bool slid_[2] = {false, false};
};

}  // namespace spa
