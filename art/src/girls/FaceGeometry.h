#pragma once

// Where the girls' faces are in the three scenes that show them close up: the hair salon,
// the face spa and the make-up table. Every picture laid over a face (masks, grime, make-up,
// hair, towels, lids) is drawn against these numbers, and the face pictures themselves are
// drawn from them, so that all of them line up for all three girls (they share one layout).
//
// Units: the scene's 768 x 1024 design units, x right, y up, as the scene positions its
// sprites. "L" is the screen's left (smaller x). The salon's numbers are in the salon
// layer's units; that layer is shown at 84 % height (screenYScale), so its pictures are drawn
// 1 / 0.84 taller to look round.
//
// An overlay is drawn by taking its scene's layout (kSalon, kSpa, kMakeUp) and its own sprite's
// Placement: Placement::toLocal turns a design point into the picture's points from its centre
// (art/src/girls/FaceFrame.h does the same into on-screen drawing units).
//
// Plain data, no engine or drawing includes: scenes and the art generator may both read it.

#include <array>

namespace girls {

struct Pt {
  double x = 0, y = 0;
};

// An ellipse: centre and half sizes.
struct Oval {
  Pt c;
  double rx = 0, ry = 0;
};

// The design factors of the 320 x 568 design size.
inline constexpr double kSx = 320.0 / 768, kSy = 568.0 / 1024, kS = (kSx + kSy) / 2;

// How a scene shows a picture: the design point of the sprite's centre and the design units
// one picture point covers along each axis (the sprite's scale divided by sx or sy).
struct Placement {
  Pt at;
  double kx = 1, ky = 1;
  // A point given in picture points from the picture's centre (y up), in design units.
  constexpr Pt toScene(Pt local) const { return {at.x + local.x * kx, at.y + local.y * ky}; }
  constexpr Pt toLocal(Pt p) const { return {(p.x - at.x) / kx, (p.y - at.y) / ky}; }
  constexpr Oval toSceneOval(Oval o) const { return {toScene(o.c), o.rx * kx, o.ry * ky}; }
};

inline constexpr int kOutlinePoints = 60;

struct FaceLayout {
  // The whole head's outline (skull and face, no ears), counter-clockwise from the chin,
  // close enough that straight lines between the points follow the drawn curve.
  std::array<Pt, kOutlinePoints> outline;
  // The face proper (chin to hairline, cheek to cheek) as an ellipse: masks and spots go here.
  Oval face;
  double headTop = 0;   // top of the skull
  double hairline = 0;  // forehead hairline on the centre line
  Pt templeL, templeR;  // where the hairline meets the sides of the head
  Oval eyeL, eyeR;      // the eyes' outlines: whites, sockets and lids all follow them
  Pt browL, browR;      // centre of each eyebrow
  double browHalfWidth = 0;
  Pt nose;  // tip
  Pt mouth;
  double mouthHalfWidth = 0, mouthHalfHeight = 0;  // of the closed lips, corner to corner
  Oval cheekL, cheekR;                             // where blush goes
  Pt earL, earR;                                   // centres of the ear pictures
  Pt lobeL, lobeR;                                 // ear lobes: where an earring hangs
  Pt chin;
  double screenYScale = 1;  // the layer's own y scale
};

// The face seen in the spa and at the make-up table is one picture, "P3_character%d.png"
// (face and neck, no hair). Its layout in picture points from the picture's centre, y up.
// The picture is kFacePictureW x kFacePictureH points.
inline constexpr double kFacePictureW = 560, kFacePictureH = 960;
namespace model {
inline constexpr double kCentreX = -5;  // the face's centre line
inline constexpr double kEyeY = 165, kEyeDx = 98.5, kEyeR = 44;
inline constexpr double kBrowY = 236;
// Half widths of the head at heights from the chin (-100) to the top (420).
inline constexpr std::array<Pt, 11> kProfile{{{0, -100},
                                              {70, -88},
                                              {118, -50},
                                              {145, 0},
                                              {162, 60},
                                              {170, 140},
                                              {168, 220},
                                              {155, 300},
                                              {120, 370},
                                              {65, 405},
                                              {0, 420}}};
}  // namespace model

// A head outline from a profile of half widths (x) at heights (y) around a centre line: the
// profile's points mirrored, and two more between each pair on the smooth curve through them.
constexpr std::array<Pt, kOutlinePoints> outlineFromProfile(const std::array<Pt, 11>& profile, double centreX) {
  constexpr int kCorners = kOutlinePoints / 3;
  std::array<Pt, kCorners> corner{};
  int n = 0;
  for (int i = 0; i < 11; ++i) corner[n++] = {centreX + profile[i].x, profile[i].y};  // chin, right side, top
  for (int i = 9; i > 0; --i) corner[n++] = {centreX - profile[i].x, profile[i].y};   // left side down
  std::array<Pt, kOutlinePoints> out{};
  for (int i = 0; i < kCorners; ++i) {
    const Pt p0 = corner[(i + kCorners - 1) % kCorners], p1 = corner[i], p2 = corner[(i + 1) % kCorners],
             p3 = corner[(i + 2) % kCorners];
    const Pt c1{p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6},
        c2{p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6};
    for (int k = 0; k < 3; ++k) {
      const double t = k / 3.0, u = 1 - t;
      const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
      out[3 * i + k] = {a * p1.x + b * c1.x + c * c2.x + d * p2.x, a * p1.y + b * c1.y + c * c2.y + d * p2.y};
    }
  }
  return out;
}

inline constexpr FaceLayout kFaceModel{
    .outline = outlineFromProfile(model::kProfile, model::kCentreX),
    .face = {{model::kCentreX, 115}, 170, 220},
    .headTop = 420,
    .hairline = 362,
    .templeL = {model::kCentreX - 150, 300},
    .templeR = {model::kCentreX + 150, 300},
    .eyeL = {{model::kCentreX - model::kEyeDx, model::kEyeY}, model::kEyeR, model::kEyeR},
    .eyeR = {{model::kCentreX + model::kEyeDx, model::kEyeY}, model::kEyeR, model::kEyeR},
    .browL = {model::kCentreX - model::kEyeDx, model::kBrowY},
    .browR = {model::kCentreX + model::kEyeDx, model::kBrowY},
    .browHalfWidth = 40,
    .nose = {model::kCentreX, 82},
    .mouth = {model::kCentreX, 0},
    .mouthHalfWidth = 36,
    .mouthHalfHeight = 16,
    .cheekL = {{model::kCentreX - 110, 66}, 32, 20},
    .cheekR = {{model::kCentreX + 110, 66}, 32, 20},
    // The ears are not part of this picture: each scene places its own (placeFace).
    .earL = {},
    .earR = {},
    .lobeL = {},
    .lobeR = {},
    .chin = {model::kCentreX, -100},
};

// The ear pictures ("Character%d_Ear_L/R.png") are shown at x scale sx in every scene, so
// their x is in design units; their y in picture points. The lobe, from the ear's centre:
inline constexpr Pt kLobeOffsetL{6, -46}, kLobeOffsetR{-6, -46};
// The ear reaches this far towards the face from its centre, fading out over its last 16 units
// where it lies on the face (the face's edge is 20 to 30 units in from the ear's centre), and
// at most this far outwards, up (the wolf's tip) and down (the lobe's bottom).
inline constexpr double kEarRoot = 46, kEarOut = 36, kEarUp = 86, kEarDown = 54;

// The eye lids ("Character%d_Eyes_1..4.png"), shown in the salon and the spa: eye centres and
// size in picture points from the picture's centre.
inline constexpr Pt kLidEyeL{-model::kEyeDx, -1}, kLidEyeR{model::kEyeDx, -1};
inline constexpr double kLidEyeRadius = model::kEyeR;

// Where the scenes put the pictures that more than one of them shows.
inline constexpr Placement kSpaFacePicture{{396, 397}, kS / kSx, 0.85};
inline constexpr Placement kMakeUpFacePicture{{341, 437}, 1, 0.8};
inline constexpr Placement kSalonLids{{386, 589}, 1, 1};
inline constexpr Placement kSpaLids{{390, 538}, kS / kSx, 0.85};
inline constexpr Placement kSalonEarL{{188, 581}, 1, 1}, kSalonEarR{{576, 581}, 1, 1};
inline constexpr Placement kSpaEarL{{166, 546}, 1, 0.85}, kSpaEarR{{617, 546}, 1, 0.85};
inline constexpr Placement kMakeUpEarL{{143, 560}, 1, 0.8}, kMakeUpEarR{{533, 560}, 1, 0.8};

// The model face as a scene shows it, with that scene's ears.
constexpr FaceLayout placeFace(const FaceLayout& m, const Placement& p, const Placement& earL, const Placement& earR) {
  FaceLayout f = m;
  for (auto& q : f.outline) q = p.toScene(q);
  f.face = p.toSceneOval(m.face);
  f.headTop = p.toScene(Pt{0, m.headTop}).y;
  f.hairline = p.toScene(Pt{0, m.hairline}).y;
  f.templeL = p.toScene(m.templeL);
  f.templeR = p.toScene(m.templeR);
  f.eyeL = p.toSceneOval(m.eyeL);
  f.eyeR = p.toSceneOval(m.eyeR);
  f.browL = p.toScene(m.browL);
  f.browR = p.toScene(m.browR);
  f.browHalfWidth = m.browHalfWidth * p.kx;
  f.nose = p.toScene(m.nose);
  f.mouth = p.toScene(m.mouth);
  f.mouthHalfWidth = m.mouthHalfWidth * p.kx;
  f.mouthHalfHeight = m.mouthHalfHeight * p.ky;
  f.cheekL = p.toSceneOval(m.cheekL);
  f.cheekR = p.toSceneOval(m.cheekR);
  f.earL = earL.at;
  f.earR = earR.at;
  f.lobeL = earL.toScene(kLobeOffsetL);
  f.lobeR = earR.toScene(kLobeOffsetR);
  f.chin = p.toScene(m.chin);
  return f;
}

inline constexpr FaceLayout kSpa = placeFace(kFaceModel, kSpaFacePicture, kSpaEarL, kSpaEarR);
inline constexpr FaceLayout kMakeUp = placeFace(kFaceModel, kMakeUpFacePicture, kMakeUpEarL, kMakeUpEarR);

// The salon's bald head ("Character%d_Face.png" at (393, 597)) is its own picture, taller than
// the close-up face because the salon's hair grows from a crown up to y 851.
namespace salon {
inline constexpr double kCentreX = 386;
inline constexpr std::array<Pt, 11> kProfile{{{0, 348},
                                              {60, 360},
                                              {112, 395},
                                              {148, 450},
                                              {168, 525},
                                              {182, 600},
                                              {187, 670},
                                              {184, 745},
                                              {140, 815},
                                              {72, 852},
                                              {0, 864}}};
}  // namespace salon

inline constexpr FaceLayout kSalon{
    .outline = outlineFromProfile(salon::kProfile, salon::kCentreX),
    .face = {{salon::kCentreX, 527}, 185, 180},
    .headTop = 864,
    .hairline = 706,
    .templeL = {207, 652},
    .templeR = {560, 645},
    .eyeL = {kSalonLids.toScene(kLidEyeL), kLidEyeRadius, kLidEyeRadius},
    .eyeR = {kSalonLids.toScene(kLidEyeR), kLidEyeRadius, kLidEyeRadius},
    .browL = {kSalonLids.toScene(kLidEyeL).x, 660},
    .browR = {kSalonLids.toScene(kLidEyeR).x, 660},
    .browHalfWidth = 40,
    .nose = {salon::kCentreX, 505},
    .mouth = {384, 425},
    .mouthHalfWidth = 36,
    .mouthHalfHeight = 16,
    .cheekL = {{salon::kCentreX - 110, 492}, 32, 20},
    .cheekR = {{salon::kCentreX + 110, 492}, 32, 20},
    .earL = kSalonEarL.at,
    .earR = kSalonEarR.at,
    .lobeL = kSalonEarL.toScene(kLobeOffsetL),
    .lobeR = kSalonEarR.toScene(kLobeOffsetR),
    .chin = {salon::kCentreX, 348},
    .screenYScale = 0.84,
};

// Where each scene puts the rest of the face's sprites, with their scales as design units
// per picture point (a sprite at x scale sx has kx 1, at S it has kS / kSx).
namespace salonSprites {
inline constexpr Placement kFace{{393, 597}, 1, 1}, kNose{{384, 565}, 1, 1}, kLips{{384, 425}, 1, 1};
inline constexpr Placement kWhiteL{{283, 590}, 1, 1}, kWhiteR{{483, 590}, 1, 1};
inline constexpr Placement kEyeBallL{{284, 583}, 1, 1}, kEyeBallR{{485, 583}, 1, 1};  // at rest
inline constexpr Placement kBrowL{{289, 637}, 1, 1}, kBrowR{{489, 637}, 1, 1};
}  // namespace salonSprites

namespace spaSprites {
inline constexpr Placement kEyeSockets{{390, 536}, kS / kSx, kS / kSy};  // also the eye cut-out
inline constexpr Placement kEyeBallL{{280, 538}, 0.85 * kS / kSx, 0.85 * kS / kSy};
inline constexpr Placement kEyeBallR{{505, 538}, 0.85 * kS / kSx, 0.85 * kS / kSy};
inline constexpr Placement kBrows{{395, 590}, 1.1, 1};
inline constexpr Placement kLips{{389, 395}, 1, 1}, kTeeth{{389, 395}, 1, 1};
// The stray eyebrow hairs ("character_eyeBrow_Hair1..8.png", at sx, sy): the right brow's,
// and the left brow's, which show the same pictures mirrored.
inline constexpr std::array<Pt, 8> kBrowHairsR{
    {{464, 605}, {480, 605}, {506, 610}, {526, 618}, {473, 577}, {493, 583}, {517, 585}, {534, 585}}};
inline constexpr std::array<Pt, 8> kBrowHairsL{
    {{330, 606}, {315, 600}, {285, 611}, {267, 615}, {325, 577}, {304, 583}, {284, 586}, {266, 587}}};
}  // namespace spaSprites

namespace makeUpSprites {
inline constexpr Placement kWhites{{335, 565}, 1, 0.85};
inline constexpr Placement kEyeBallR{{436, 565}, 0.8, 0.8}, kEyeBallL{{236, 565}, 0.8, 0.8};
inline constexpr Placement kEyeLine{{335, 563}, 1, 0.8}, kLashes{{335, 575}, 1, 0.8};
inline constexpr Placement kBrows{{340, 614}, 1, 0.8}, kTeeth{{338, 439}, 1, 0.8}, kLips{{336, 440}, 1, 0.8};
}  // namespace makeUpSprites

// The girls, 1 to 3.
inline constexpr int kGirls = 3;

}  // namespace girls
