#pragma once

// Where each interactive piece of the game stays on a screen of another shape than the
// design's (a tablet, a tall phone, a fold, a split screen), and so where a child finds it.
// Plain data: the screen tests hold every scene's pieces to it.

#include <array>

namespace screen_place {

enum class Place {
  // Its place in the design area. The design area is fitted into the screen's safe area
  // whole, so a piece there is always reachable, clear of the bars and the cutout, and
  // beside what it belongs to (a tray's tools under the girl, the arrows on their panel).
  InDesign,
  // Its distance from the visible screen's corner: what belongs to the screen's edge, not to
  // the room (the cobwebs in the corners).
  AtCorner,
};

struct Piece {
  const char* picture;  // as the scenes show it (and the dumps name it)
  Place place;
};

inline constexpr std::array<Piece, 31> kPieces{{
    // The menus' buttons, the character's arrows and the level tiles.
    {"Main_play.png", Place::InDesign},
    {"Main_multi.png", Place::InDesign},
    {"Main_book.png", Place::InDesign},
    {"Main_soudnon.png", Place::InDesign},
    {"Main_micon.png", Place::InDesign},
    {"PopUp_Close.png", Place::InDesign},
    {"home_button.png", Place::InDesign},
    {"Character_next.png", Place::InDesign},
    {"Character_pre.png", Place::InDesign},
    {"Level_1.png", Place::InDesign},
    {"Level_multi.png", Place::InDesign},
    {"previous_button.png", Place::InDesign},
    // Every activity's settings, leave and next buttons.
    {"setting_button.png", Place::InDesign},
    {"next_button.png", Place::InDesign},
    {"done_button.png", Place::InDesign},
    // The tool panels and trays, and their page arrows.
    {"Panel_ShampooBottle.png", Place::InDesign},
    {"Nxt_Button.png", Place::InDesign},
    {"halloween_pannel_towel.png", Place::InDesign},
    {"next_dummy.png", Place::InDesign},
    {"prev_dummy.png", Place::InDesign},
    {"makeup_2-Eye.png", Place::InDesign},
    {"makeup_hair_penal1.png", Place::InDesign},
    {"P4_Thumb_1.png", Place::InDesign},
    {"P4_CharDressup_Panel_1_1.png", Place::InDesign},
    {"P4_Panel_next.png", Place::InDesign},
    // The look book and its grown-up's gate.
    {"LookBook_home.png", Place::InDesign},
    {"LookBook_removeAll.png", Place::InDesign},
    {"LookBook_yes.png", Place::InDesign},
    {"LookBook_no.png", Place::InDesign},
    // Decoration of the screen's own corners.
    {"Corner_web.png", Place::AtCorner},
    {"Main_English.png", Place::InDesign},
}};

}  // namespace screen_place
