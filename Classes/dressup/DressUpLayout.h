#pragma once

// The dress-up room's layout and tables in one place. The scene places its sprites by these
// numbers and the art generator draws its pictures by them, so every outfit, make-up layer and
// panel item lines up with what it is drawn over. Plain data: no engine types.
//
// Canvas points are on the 768 x 1024 authoring canvas; body points are in the body sprite's
// own space (y up, origin at its bottom-left), panel points likewise in the side panel's.

#include <cstdio>
#include <string>

namespace dressup {

struct Point {
  float x, y;
};

// Outfit categories 1 to 6; entry 0 is unused so that a category is its own index.
inline constexpr int kCategoryCount = 6;
inline constexpr int kMostItems = 10;
inline constexpr int kItemsPerPage = 5;

struct Category {
  int items;
  Point layer;           // body points: the centre of the outfit layer
  int layerZ;            // in the body
  Point particles;       // canvas: where a put-on sparkles
  float layerW, layerH;  // body points: the size of every outfit picture of the category
};

// 1 dresses, 2 stockings, 3 hair (the make-up table's hair), 4 earrings (the make-up
// table's earrings), 5 things to carry, 6 shoes.
inline constexpr Category kCategories[kCategoryCount + 1] = {
    {},
    {10, {209, 319}, 2, {367, 641}, 300, 680},
    {7, {229, 197}, 1, {387, 281}, 180, 560},
    {9, {183, 692}, 2, {357, 844}, 250, 420},
    {10, {188, 682}, 4, {357, 809}, 190, 110},
    {8, {191, 428}, 5, {475, 730}, 320, 380},
    {8, {229, 119}, 1, {395, 188}, 190, 130},
};
inline constexpr int kHairCategory = 3;

// The body and what it carries (body points).
inline constexpr Point kBodyAt = {337, 460};  // canvas
inline constexpr float kBodyW = 376, kBodyH = 900;
inline constexpr int kBodyZ = 1;

struct Part {
  Point at;
  int z;
};
inline constexpr Part kEarLeft = {{132, 724}, 3};
inline constexpr Part kEarRight = {{244, 724}, 3};
inline constexpr Part kEyeBack = {{187, 734}, -1};  // behind the body, seen through the face's eye holes
inline constexpr Part kEyeShadow = {{188, 735}, 2};
inline constexpr Part kEyeLashes = {{187, 737}, 2};
inline constexpr Part kLips = {{188, 685}, 2};
inline constexpr Part kTeeth = {{188, 685}, 2};
inline constexpr Part kBlush = {{186, 700}, 2};
inline constexpr Part kEyeBrows = {{190, 746}, 3};
inline constexpr Part kEyeBallLeft = {{157, 733}, 0};
inline constexpr Part kEyeBallRight = {{216, 733}, 0};
inline constexpr Part kEyeLine = {{186, 733}, 2};
inline constexpr Part kFace = {{188, 736}, 1};
inline constexpr float kEyeBallScale = 0.8f;
inline constexpr int kOutfitBuildZ = 1;  // the layers arrive at 1 and then take their category's z
inline constexpr int kFlyingZ = 5;

// The eyes follow a finger by this share of its offset from (W / 2, H / 2 + kGlanceLift).
inline constexpr float kGlanceFactor = 0.006f;
inline constexpr float kGlanceLift = 50;
inline constexpr double kGlanceBackSeconds = 0.2;

// The girls' hair colours, the salon's: her own hair (the plain look) is drawn pale and takes
// her colour.
struct Rgb8 {
  unsigned char r, g, b;
};
inline constexpr Rgb8 kHairTint[4] = {{255, 255, 255}, {251, 70, 92}, {62, 193, 6}, {158, 77, 241}};

// The side panel (canvas position, panel points inside).
inline constexpr Point kPanelAt = {690, 555};
inline constexpr Point kPanelSwing = {990, 555};  // where it swings out to on a category change
inline constexpr float kPanelGoneX = 900;         // after finishing
inline constexpr float kPanelW = 200, kPanelH = 780;
// Item j sits on slot j mod 5: items 1 to 5 fill the panel top to bottom, 6 to 10 reuse them.
inline constexpr Point kSlots[kItemsPerPage] = {{100, 120}, {100, 640}, {100, 510}, {100, 380}, {100, 250}};
inline constexpr float kItemW = 150, kItemH = 140;  // panel points, before the item scale
inline constexpr float kItemScale = 0.8f;
inline constexpr float kItemPressScale = 0.7f;
inline constexpr Point kArrowUp = {105, 730};
inline constexpr Point kArrowDown = {105, 40};
inline constexpr float kArrowW = 110, kArrowH = 60;
inline constexpr unsigned char kArrowDimmed = 150;
inline constexpr unsigned char kArrowUsable = 255;
inline constexpr int kPanelZ = 10;
inline constexpr int kItemZ = 1;
inline constexpr int kArrowZ = 2;

// The category thumbnails along the bottom (canvas).
inline constexpr Point kFirstThumb = {78, 65};
inline constexpr float kThumbStep = 120;
inline constexpr float kThumbGoneY = -500;
inline constexpr int kThumbZ = 10;
inline constexpr float kThumbSize = 46;     // on screen, design-size points
inline constexpr float kPulseScale = 0.9f;  // of S, the selected thumbnail's smallest

// Buttons (canvas): the menu and share buttons appear once she is finished.
inline constexpr Point kMenuAt = {55, 969};
inline constexpr Point kShareAt = {155, 969};
inline constexpr int kMenuZ = 10504;
inline constexpr int kShareZ = 10501;
inline constexpr int kDoneZ = 1000;
inline constexpr float kButtonScale = 0.9f;  // of S
// The small sign that a finished look could not be kept (the book's picture of it), shown
// once the finishing celebration has had its moment.
inline constexpr Point kNotKeptAt = {690, 950};
inline constexpr int kNotKeptZ = 10505;
inline constexpr double kNotKeptAfterSeconds = 1.5;

// Timings (seconds).
inline constexpr double kFlipSeconds = 0.4;
inline constexpr double kPageLock = 0.8;
inline constexpr double kItemLock = 0.5;
inline constexpr double kItemPressSeconds = 0.2;
inline constexpr double kFlySeconds = 0.5;
inline constexpr double kSwingSeconds = 0.5;
inline constexpr double kPulseSeconds = 0.2;
inline constexpr double kLeaveSeconds = 0.5;
inline constexpr double kMenuFadeSeconds = 0.5;
inline constexpr double kShareLockSeconds = 0.5;
inline constexpr int kVoiceEvery = 3;  // put-ons

// Picture names, formed with the numbers named.
inline std::string pictureName(const char* pattern, int a, int b = 0) {
  char name[96];
  std::snprintf(name, sizeof name, pattern, a, b);
  return name;
}
inline constexpr const char* kBodyPicture = "P4_Char%d_body.png";  // girl
inline constexpr const char* kFacePicture = "P4_Char%d_face.png";
inline constexpr const char* kEarLeftPicture = "P4_Char%d_ear-left.png";
inline constexpr const char* kEarRightPicture = "P4_Char%d_ear-right.png";
inline constexpr const char* kEyeBackPicture = "P4_Char_eye-back.png";
inline constexpr const char* kEyeLinePicture = "P4_Char_eyelime.png";
inline constexpr const char* kTeethPicture = "P4_Char_teeth.png";
inline constexpr const char* kEyeBrowPicture = "P4_Char_eye-brow.png";
inline constexpr const char* kMakeUpPicture = "P4_CharMakeup_%d_%d.png";            // layer 1..5, value 0..10
inline constexpr const char* kOutfitPicture = "P4_CharDressup_Use_%d_%d.png";       // category, item 0..
inline constexpr const char* kPanelItemPicture = "P4_CharDressup_Panel_%d_%d.png";  // category, item 1..
inline constexpr const char* kThumbPicture = "P4_Thumb_%d.png";
inline constexpr const char* kBackground = "P4_i-phone.png";
inline constexpr const char* kPanelPicture = "P4_Panel_Side.png";
inline constexpr const char* kArrowPicture = "P4_Panel_next.png";
inline constexpr const char* kDonePicture = "done_button.png";
inline constexpr const char* kSparkleBackground = "sparkleBg.plist";

// The make-up layers, by their number in kMakeUpPicture.
inline constexpr int kLashesLayer = 1, kShadowLayer = 2, kEyeBallLayer = 3, kLipsLayer = 4, kBlushLayer = 5;
inline constexpr int kMakeUpValues = 10;

// Sounds.
inline constexpr const char* kWelcomeLine = "TIME TO GET READY FOR THE HALLOWEEN PARTY.mp3";
inline constexpr const char* kTapSound = "Tap sound.mp3";
inline constexpr const char* kPutOnSound = "dress up sparkle.mp3";
inline constexpr const char* kPraise[8] = {"AWESOME .mp3",   "FANTASTIC .mp3", "hmm that's nice.mp3",
                                           "marvelous .mp3", "SUPERB.mp3",     "this is beautiful .mp3",
                                           "VERY GOOD .mp3", "wonderful.mp3"};

}  // namespace dressup
