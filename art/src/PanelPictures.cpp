// The buttons of the activities' settings panel.

#include "Icons.h"
#include "Pictures.h"

namespace art {

void addPanelPictures(Pictures& out) {
  struct Button {
    const char* name;
    Rgb body;
    Icon icon;
    bool off;
  };
  const Button buttons[] = {
      {"setting_button.png", pal::violet, Icon::Gear, false},
      {"menu_button.png", pal::pumpkin, Icon::Menu, false},
      {"vocal_on_button.png", pal::pink, Icon::Mic, false},
      {"vocal_off_button.png", pal::pink, Icon::Mic, true},
      {"sound_on_button.png", pal::slime, Icon::Music, false},
      {"sound_off_button.png", pal::slime, Icon::Music, true},
      {"share_button.png", pal::teal, Icon::Share, false},
      // Leaving the activity: a door, unlike the flat arrows that turn a panel's pages.
      {"next_button.png", pal::pumpkin, Icon::DoorOut, false},
      {"previous_button.png", pal::pumpkin, Icon::DoorBack, false},
  };
  for (const Button& b : buttons) {
    out.push_back(
        uniform(b.name, 46, 46, [b](cairo_t* cr, double w, double) { roundIconButton(cr, w, b.body, b.icon, b.off); }));
  }
}

}  // namespace art
