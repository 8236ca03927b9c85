#pragma once

#include "spa/SpaContext.h"
#include "spa/SpaLayout.h"

namespace spa {

// The last two pages: cucumber pads laid on the closed eyes and rinsed off with the shower,
// and the steamer whose steam leaves drops on the face for the last towel.
class PadsAndSteam {
 public:
  PadsAndSteam() = default;
  explicit PadsAndSteam(SpaContext context) : ctx_(context) {}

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

  SpaContext ctx_;
  bool sparkled_[2] = {false, false};
  bool slid_[2] = {false, false};
};

}  // namespace spa
