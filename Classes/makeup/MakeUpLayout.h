#pragma once

// The make-up table's layout and tables, in design units of the 768 x 1024 canvas. Plain
// data: the art generator reads the same numbers to draw each overlay where its sprite sits.

#include <array>
#include <cstdio>
#include <string>

#include "../activity/MakeUpChoices.h"
#include "engine/base/TableChecks.h"

namespace MakeUpLayout {

struct Point {
  float x, y;
};

using MakeUpChoices::Choice;

// Sprites of the face, in the order they are added to the face layer. Scales are factors of
// the design factors sx and sy.
enum class Role {
  kEyeWhites,
  kRightEyeBall,
  kLeftEyeBall,
  kFace,
  kEyeLine,
  kEyeShadow,
  kEyeLashes,
  kLips,
  kTeeth,
  kEyeBrows,
  kEarrings,
  kHair,
  kHairPiece1,
  kHairPiece2,
  kRightEar,
  kLeftEar,
  kBlush,
};

struct FaceSprite {
  Role role;
  const char* image;  // the picture at build; a pattern with %d is formed by the start-state rule
  Point at;
  int z;
  float scaleX, scaleY;
};

inline constexpr std::array<FaceSprite, 17> kFace = {{
    {Role::kEyeWhites, "P3_eye-WhitePart.png", {335, 565}, 0, 1, 0.85f},
    {Role::kRightEyeBall, "makeup_eyeball_%d.png", {436, 565}, 2, 0.8f, 0.8f},
    {Role::kLeftEyeBall, "makeup_eyeball_%d.png", {236, 565}, 2, 0.8f, 0.8f},
    {Role::kFace, "P3_character%d.png", {341, 437}, 3, 1, 0.8f},
    {Role::kEyeLine, "P3_eye-line.png", {335, 563}, 4, 1, 0.8f},
    {Role::kEyeShadow, "makeup_eyeshadow_1.png", {337, 575}, 4, 1, 0.8f},
    {Role::kEyeLashes, "eye-change.png", {335, 575}, 6, 1, 0.8f},
    {Role::kLips, "makeup_lips_1.png", {336, 440}, 5, 1, 0.8f},
    {Role::kTeeth, "P3_teeth.png", {338, 439}, 5, 1, 0.8f},
    {Role::kEyeBrows, "P3_eye-bro.png", {340, 614}, 5, 1, 0.8f},
    {Role::kEarrings, "makeup_earing_1.png", {336, 433}, 15, 1, 0.8f},
    {Role::kHair, "makeup_Hair1.png", {322, 460}, 6, 1, 0.8f},
    {Role::kHairPiece1, "hairPart_1.png", {308, 449}, 5, 1, 1},
    {Role::kHairPiece2, "hairPart_2.png", {341, 446}, 5, 1, 1},
    // Her ears where the spa puts them on the same face picture, in shares of the face (the
    // face here is sx / S as wide as the spa's): the same girl at the table as at the spa.
    {Role::kRightEar, "Character%d_Ear_R.png", {531, 577}, 7, 0.86f, 0.8f},
    {Role::kLeftEar, "Character%d_Ear_L.png", {144, 577}, 7, 0.86f, 0.8f},
    {Role::kBlush, "makeup_blush_1.png", {334, 480}, 5, 1, 0.8f},
}};
static_assert(engine::rowsInEnumOrder(kFace, &FaceSprite::role) &&
                  kFace.size() == static_cast<size_t>(Role::kBlush) + 1,
              "a face sprite's row is its role");

// A picture name formed from a pattern with one number ("makeup_lips_%d.png" with 3).
inline std::string formed(const char* pattern, int number) {
  char name[96];
  std::snprintf(name, sizeof name, pattern, number);
  return name;
}

constexpr const FaceSprite& faceSprite(Role role) { return kFace[static_cast<int>(role)]; }

// The overlays' y scale (of sy): an overlay picture is drawn in design units with its
// heights divided by this.
inline constexpr float kOverlayScaleY = 0.8f;

// Where the hair sits for each style: item 2 and item 7 have their own place.
constexpr Point hairPlacement(int hairPicture) {
  if (hairPicture == 2) return {321, 462};
  if (hairPicture == MakeUpChoices::kHairWithPieces) return {325, 475};
  return {322, 460};
}

// The seven categories, in the order of the category strip.
struct Category {
  Choice choice;
  int stripPage;
  const char* button;
  const char* thumbnails;  // pattern with the item number 1..10
  int tagBase;             // item k carries tag base + k
  int visibleSlots;        // 3 for hair, 4 for the rest
  int upperArrowTag, lowerArrowTag;
  const char* tapLog;    // the log line of a tap on an item, with its tag
  const char* pattern;   // the face overlay of item k
  Role shows;            // the face sprite the items change
  Role particleFrom;     // the sprite whose position the sparkle starts from
  const char* takenOff;  // the picture once the item is taken off; null: the sprite hides
};

inline constexpr int kCategoryCount = 7;
inline constexpr int kItemCount = MakeUpChoices::kItemCount;

inline constexpr std::array<Category, kCategoryCount> kCategories = {{
    {Choice::kHair, 0, "makeup_1-Comb.png", "makeup_hair_penal%d.png", 6000, 3, 600, 601, "hairTag =%d",
     "makeup_Hair%d.png", Role::kHair, Role::kEarrings, "makeup_Hair1.png"},
    {Choice::kEyeBall, 0, "makeup_2-Eye.png", "makeup_eyeBall_penal%d.png", 2000, 4, 200, 201, "eyeBallTag =%d",
     "makeup_eyeball_%d.png", Role::kRightEyeBall, Role::kEyeLashes, "makeup_eyeball_0.png"},
    {Choice::kLips, 0, "makeup_3-lips.png", "makeup_lips_penal%d.png", 7000, 4, 700, 701, "lipsTag =%d",
     "makeup_lips_%d.png", Role::kLips, Role::kLips, "character_lips.png"},
    {Choice::kEyeLashes, 1, "makeup_4-eyelash.png", "makeup_EyeLash_penal%d.png", 5000, 4, 500, 501, "eyeLashTag =%d",
     "makeup_eyelash_%d.png", Role::kEyeLashes, Role::kEyeLashes, "eye-change.png"},
    {Choice::kEyeShadow, 1, "makeup_5-eyeshadow.png", "makeup_EyeShadow_penal%d.png", 3000, 4, 300, 301,
     "eyeShadowTag =%d", "makeup_eyeshadow_%d.png", Role::kEyeShadow, Role::kEyeLashes, nullptr},
    {Choice::kEarrings, 1, "makeup_6-ear-rings.png", "makeup_Earing_penal%d.png", 4000, 4, 400, 401, "eyeBrowTag =%d",
     "makeup_earing_%d.png", Role::kEarrings, Role::kEarrings, nullptr},
    {Choice::kBlush, 2, "makeup_7-blusher.png", "penalmakeup_blush_%d.png", 1000, 4, 100, 101, "blushTag =%d",
     "makeup_blush_%d.png", Role::kBlush, Role::kLips, nullptr},
}};

static_assert(engine::rowsInEnumOrder(kCategories, &Category::choice) &&
                  kCategories.size() == static_cast<size_t>(Choice::kBlush) + 1,
              "a category's row is its choice");

// Panels are built in this order (indices into kCategories); it decides their drawing order.
inline constexpr std::array<int, kCategoryCount> kPanelBuildOrder = {6, 1, 4, 5, 3, 0, 2};
static_assert(engine::eachValueOnce(kPanelBuildOrder, kCategoryCount), "every panel is built once");

// The category strip: three pages of up to three buttons, and its two page buttons.
inline constexpr int kStripPages = 3;
inline constexpr std::array<Point, 3> kStripButtonAt = {{{150, 104}, {365, 84}, {596, 114}}};
inline constexpr Point kStripParked{10000, 0};
inline constexpr Point kStripFromNext{2000, 0};
inline constexpr Point kStripFromPrevious{-1000, 0};
inline constexpr double kStripSlideSeconds = 0.3;
inline constexpr Point kNextPageAt{733, 83};
inline constexpr Point kPreviousPageAt{37, 83};

// An item panel and the points its items rest on (in the panel layer).
struct PanelSlots {
  float x;
  float parkedAboveY;
  std::array<float, 4> visibleY;  // top to bottom; the hair panel uses three
  float parkedBelowY;
  Point upperArrow, lowerArrow;
  float arrowScale;  // of S
  int arrowZ;
  bool thumbnailsAtSy;  // the hair thumbnails are shown at sy, the others at S
};

inline constexpr PanelSlots kFourSlots{700, 2400, {746, 622, 492, 362}, -500, {715, 839}, {715, 262}, 0.9f, 2, false};
inline constexpr PanelSlots kHairSlots{696, 2400, {708, 519, 335, 0}, -500, {715, 839}, {705, 245}, 1.0f, 20, true};
constexpr const PanelSlots& slotsOf(const Category& c) { return c.visibleSlots == 3 ? kHairSlots : kFourSlots; }

inline constexpr Point kSidePanelAt{685, 553};
inline constexpr Point kPanelShown{1, 1};
inline constexpr Point kPanelHidden{2400, 0};
inline constexpr double kPanelEaseSeconds = 0.8;
inline constexpr double kFirstPanelDelay = 1.0;

// The screen.
inline constexpr Point kBackgroundAt{384, 512};
inline constexpr Point kBottomBarAt{384, 40};
inline constexpr int kBottomBarZ = 20;
inline constexpr int kPageButtonZ = 100;
inline constexpr int kStripZ = 21;
inline constexpr int kOverlayZ = 1000;

// The eyes follow a finger over the face by this share of its offset from their rest.
inline constexpr float kGlanceShare = 0.012f;
inline constexpr double kGlanceBackSeconds = 0.2;

}  // namespace MakeUpLayout
