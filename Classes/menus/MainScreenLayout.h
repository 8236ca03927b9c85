#pragma once

// The main screen's go-on card, where the scene places it and the art generator draws it by.
// Canvas points are on the 768 x 1024 authoring canvas; sizes are on-screen design points.
// Plain data.

namespace mainscreen {

struct Point {
  float x, y;
};

// Her work waiting: a big card with her picture of the activity, between the two girls.
inline constexpr Point kGoOnAt = {384, 540};
inline constexpr float kGoOnW = 84, kGoOnH = 136;
// The picture shows through the card's window, this far in from its edges.
inline constexpr float kGoOnInset = 8;
inline constexpr int kGoOnZ = 16;
inline constexpr double kGoOnAfterSeconds = 0.8;  // it pops in once the buttons have landed
inline constexpr const char* kGoOnPicture = "Main_goOn.png";
// Where her own picture is missing: the girl as the character selection shows her.
inline constexpr const char* kGirlPicture = "Character_girl%d.png";

}  // namespace mainscreen
