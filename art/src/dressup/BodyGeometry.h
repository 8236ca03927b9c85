#pragma once

// The one body every dress-up girl shares, in body points with y down (cairo's), so that
// every outfit drawn over it fits all three girls. The scene's positions (y up) come from
// the room's layout; here they are turned the other way up.

#include <cairo.h>

#include <functional>
#include <string>

#include "Classes/dressup/DressUpLayout.h"
#include "DollFit.h"
#include "Palette.h"
#include "Pictures.h"

namespace art::dressup_body {

using ::dressup::kBodyH;
using ::dressup::kBodyW;

// A body point of the layout (y up) in drawing coordinates (y down).
constexpr double down(double yUp) { return kBodyH - yUp; }

struct P {
  double x, y;
};
constexpr P at(::dressup::Point p) { return {p.x, down(p.y)}; }

// Head and face.
inline constexpr P kHead = at(::dressup::kFace.at);
inline constexpr double kHeadRx = doll_fit::kHeadRx, kHeadRy = 72;
inline constexpr P kEyeL = at(::dressup::kEyeBallLeft.at);
inline constexpr P kEyeR = at(::dressup::kEyeBallRight.at);
inline constexpr double kSocketRx = 13, kSocketRy = 15;
inline constexpr P kMouth = at(::dressup::kLips.at);
inline constexpr double kBrowY = down(758);
inline constexpr P kCheekL = {138, down(700)}, kCheekR = {236, down(700)};
inline constexpr P kEarL = at(::dressup::kEarLeft.at);
inline constexpr P kEarR = at(::dressup::kEarRight.at);
inline constexpr double kEarOut = 14;  // the ears stand this far out from where the layout puts them
inline constexpr P kLobeL = {kEarL.x - kEarOut - 2, kEarL.y + 20}, kLobeR = {kEarR.x + kEarOut + 2, kEarR.y + 20};

// Neck, torso and arms.
inline constexpr double kCx = 188;
inline constexpr double kNeckTop = 215, kNeckHalf = 13;
inline constexpr double kShoulderY = 266, kShoulderHalf = 48;
inline constexpr double kWaistY = 360, kWaistHalf = 33;
inline constexpr double kHipY = 430, kHipHalf = 44;
inline constexpr P kShoulderL = {148, 278}, kElbowL = {124, 350}, kWristL = {110, 424};
inline constexpr P kShoulderR = {228, 278}, kElbowR = {252, 350}, kWristR = {266, 424};
inline constexpr P kHandL = {107, 437}, kHandR = {269, 437};
inline constexpr double kArmHalf = 12, kHandR_ = 14;

// Legs and feet.
inline constexpr double kLegTop = 420, kKneeY = 620, kAnkleY = 795;
inline constexpr double kLegLX = 169, kLegRX = 207;
inline constexpr double kThighHalf = 21, kKneeHalf = 17, kAnkleHalf = 12.5;
inline constexpr P kFootL = {163, 806}, kFootR = {213, 806};
inline constexpr double kFootRx = 20, kFootRy = 11;

// The line width of every outline on the body.
inline constexpr double kLine = 4.5;

// A picture of `w` x `h` body points centred on the layout point `centre` (y up), drawn in
// body coordinates, so that it lands where the scene puts it; its pixels are those of the body
// on screen, at S.
Picture bodyPicture(std::string name, ::dressup::Point centre, double w, double h, std::function<void(cairo_t*)> fn);

// A picture of `w` x `h` points showing what `fn` draws (in any coordinates), fitted inside
// a margin and centred; a panel item, with the pixels it is shown at on the panel.
Picture fittedPicture(std::string name, double w, double h, double margin, std::function<void(cairo_t*)> fn);
// Draws what `fn` draws fitted into the box (x, y, w, h).
void drawFitted(cairo_t* cr, double x, double y, double w, double h, const std::function<void(cairo_t*)>& fn);

// The path of one leg (side -1 left, +1 right) from `top` down to the ankle, a little wider
// by `grow` (stockings sit on the skin).
void legPath(cairo_t* cr, int side, double top, double grow);
// The path of one arm (upper and lower) with `grow` added to its half-width, down to `until`
// of the way (1 = the wrist).
void armPath(cairo_t* cr, int side, double grow, double until = 1);
// The torso from the shoulders to the hips.
void torsoPath(cairo_t* cr, double grow);
// Strokes the current open path as an outlined tube of the line width it was given.
void strokeTube(cairo_t* cr, Rgb fill);

}  // namespace art::dressup_body
