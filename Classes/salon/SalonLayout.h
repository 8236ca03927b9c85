#pragma once

// Where everything of the hair salon sits, in the 768 x 1024 canvas units of the salon layer,
// with its z-orders and tables. Plain data: the scene and the art generator both read it.

#include <array>
#include <cstdint>

#include "engine/base/TableChecks.h"

namespace salon {

struct Point {
  float x = 0, y = 0;
};

// A part of a picture as shares of its size.
struct Shares {
  float x = 0, y = 0, width = 0, height = 0;
};

struct Rgb {
  uint8_t r = 255, g = 255, b = 255;
};

// Salon-layer z-orders.
namespace z {
inline constexpr int kBackground = 0;
inline constexpr int kChair = 0;
inline constexpr int kCharacter = 1;
inline constexpr int kDrops = 1002;
inline constexpr int kBubbles = 1003;
inline constexpr int kSettingPanel = 1005;
inline constexpr int kPanel = 1010;
inline constexpr int kHintHand = 1011;
inline constexpr int kPageButtons = 1012;
inline constexpr int kProbe = -1000;
}  // namespace z

// Character-layer z-orders.
inline constexpr int kBackStrandZ = 0;
inline constexpr int kCharacterSpriteZ = 1;
inline constexpr int kFrontStrandZ = 2;

// The phone layout: the salon layer stands 80 points lower at 84 % height.
inline constexpr float kPhoneLayerY = -80;
inline constexpr float kPhoneLayerScaleY = 0.84f;
inline constexpr float kPhoneBackgroundScaleY = 1.26f;
inline constexpr float kPhonePanelScaleY = 1.2f;
inline constexpr Point kPhoneBackground{384, 562};
inline constexpr float kToolPanelY = 89;
// The part of the girl's body picture that shows (her neck, from its top): the cape over it
// hides the rest, so the rest is not drawn.
inline constexpr Shares kBodyShown{0.35f, 0.0f, 0.30f, 0.47f};
// The part of the tool panel its picture fills with opaque pixels, as shares of its size
// (from its bottom-left), a few pixels inside the rounded frame.
inline constexpr Shares kToolPanelOpaque{27.0f / 640, 13.0f / 196, 586.0f / 640, 157.0f / 196};
inline constexpr Point kChair{381, 355};

// The character sprites, in the order they are added.
enum class Part { Body, Cape, EarL, EarR, Face, Nose, Lips, WhiteL, WhiteR, EyeBallL, EyeBallR, Eyes, BrowL, BrowR };
struct CharacterSprite {
  Part part;
  const char* image;  // "%d" takes the girl where the picture follows her
  bool perGirl;       // false: always formed with 1
  Point at;
};
inline constexpr std::array<CharacterSprite, 14> kCharacterSprites{{
    {Part::Body, "Character%d_Body.png", true, {384, 195}},
    {Part::Cape, "Playarea_salon_character_cloth.png", false, {388, 163}},
    {Part::EarL, "Character%d_Ear_L.png", true, {188, 581}},
    {Part::EarR, "Character%d_Ear_R.png", true, {576, 581}},
    {Part::Face, "Character%d_Face.png", true, {393, 597}},
    {Part::Nose, "Character%d_Nose.png", true, {384, 565}},
    {Part::Lips, "Character1_Lips_Normal.png", false, {384, 425}},
    {Part::WhiteL, "Character%d_WhitePart_L.png", true, {283, 590}},
    {Part::WhiteR, "Character%d_WhitePart_R.png", true, {483, 590}},
    {Part::EyeBallL, "Character%d_EyeBall_L.png", false, {284, 583}},
    {Part::EyeBallR, "Character%d_EyeBall_R.png", false, {485, 583}},
    {Part::Eyes, "Character%d_Eyes_1.png", true, {386, 589}},
    {Part::BrowL, "Character1_EyeBrow_L_Normal.png", false, {289, 637}},
    {Part::BrowR, "Character1_EyeBrow_R_Normal.png", false, {489, 637}},
}};
static_assert(engine::rowsInEnumOrder(kCharacterSprites, &CharacterSprite::part) &&
                  kCharacterSprites.size() == static_cast<size_t>(Part::BrowR) + 1,
              "a character sprite's row is its part");
inline constexpr float kBreathScale = 1.008f;

// The girl's moods (the same pictures for every girl).
struct Mood {
  const char* browL;
  const char* browR;
  const char* lips;
};
inline constexpr Mood kHappy{"Character1_EyeBrow_L_Happy.png", "Character1_EyeBrow_R_Happy.png",
                             "Character1_Lips_Happy.png"};
inline constexpr Mood kAngry{"Character1_EyeBrow_L_Angry.png", "Character1_EyeBrow_R_Angry.png",
                             "Character1_Lips_Angry.png"};
inline constexpr Mood kSad{"Character1_EyeBrow_L_Sad.png", "Character1_EyeBrow_R_Sad.png", "Character1_Lips_Sad.png"};
inline constexpr Mood kNormal{"Character1_EyeBrow_L_Normal.png", "Character1_EyeBrow_R_Normal.png",
                              "Character1_Lips_Normal.png"};
inline constexpr double kBreathSeconds = 1.0;

// The tools. A tool's one name is its enumerator; the panel tables number the twelve that
// lie on the panel 1 to 12 (`toolNumber`), in this order. Colour is the bottles' flag. The
// pictures of SoftCurl and Curl are named the other way round ("Panel_Curlytool.png" is the
// soft curler's).
enum class Tool {
  Shampoo,
  Towel,
  Shower,
  HairOil,
  Comb,
  Dryer,
  Scissors,
  Trimmer,
  Straightener,
  SoftCurl,
  Curl,
  Razor,
  Colour
};
inline constexpr int kToolCount = 12;
inline constexpr int kFlagCount = 13;
constexpr int toolNumber(Tool tool) { return static_cast<int>(tool) + 1; }
static_assert(kFlagCount == static_cast<int>(Tool::Colour) + 1 && toolNumber(Tool::Razor) == kToolCount,
              "the panel's tools come first, the bottles' flag last");
struct ToolEntry {
  const char* image;
  Tool tool;
  Point created;
  Point onPanel;
  bool shownAtCreation;
};
inline constexpr std::array<ToolEntry, kToolCount> kTools{{
    {"Panel_ShampooBottle.png", Tool::Shampoo, {170, 216}, {140, 177}, true},
    {"Panel_Towel.png", Tool::Towel, {529, 125}, {397, 109}, true},
    {"Panel_Shower.png", Tool::Shower, {631, 146}, {631, 146}, true},
    {"Panel_Hairoil.png", Tool::HairOil, {179, 224}, {395, 136}, false},
    {"Panel_Comb.png", Tool::Comb, {526, 127}, {641, 88}, false},
    {"Panel_Dryer.png", Tool::Dryer, {830, 127}, {158, 97}, false},
    {"Panel_Scissor.png", Tool::Scissors, {231, 108}, {154, 99}, false},
    {"Panel_Trimmer.png", Tool::Trimmer, {538, 122}, {396, 93}, false},
    {"Panel_Straightner.png", Tool::Straightener, {196, 111}, {405, 125}, false},
    {"Panel_Curlytool.png", Tool::SoftCurl, {512, 116}, {136, 113}, false},
    {"Panel_SoftCurly.png", Tool::Curl, {857, 113}, {637, 99}, false},
    {"ToolRazor.png", Tool::Razor, {848, 128}, {649, 90}, false},
}};
static_assert(engine::rowsInEnumOrder(kTools, &ToolEntry::tool), "tool number n is row n - 1");

// The order in which a touch move consults the tool flags (an order, not a numbering: Curl
// comes before SoftCurl here), with the effect each one's first move starts.
struct MoveEntry {
  Tool flag;
  const char* effect;
  bool loop;
};
inline constexpr std::array<MoveEntry, kFlagCount> kMoveOrder{{
    {Tool::Shampoo, "shampoo rub.mp3", true},
    {Tool::Towel, "towel.mp3", true},
    {Tool::Shower, "shower.mp3", true},
    {Tool::Comb, "comb.mp3", true},
    {Tool::Dryer, "blower.mp3", true},
    {Tool::Scissors, "scissor cut.mp3", true},
    {Tool::Trimmer, "hair trimmer.mp3", true},
    {Tool::HairOil, "hair restoration.mp3", true},
    {Tool::Straightener, "hair straightener.mp3", true},
    {Tool::Curl, "hair design machine sound.mp3", true},
    {Tool::SoftCurl, "hair design machine sound.mp3", true},
    {Tool::Colour, "spray.mp3", true},
    {Tool::Razor, "razer.mp3", false},
}};
static_assert(engine::eachEnumeratorOnce(kMoveOrder, &MoveEntry::flag, kFlagCount), "every flag is consulted once");

// The colour bottles, 1 to 12, all of one picture.
inline constexpr const char* kBottleImage = "Color_Bottle_Part2.png";
inline constexpr int kBottleCount = 12;
inline constexpr float kBottleScale = 0.75f;
inline constexpr Point kBottleCreated{627, 113};
inline constexpr float kBottleCreatedDrop = 500;  // layer units below the creation point
struct BottleEntry {
  Rgb colour;
  Point onPanel;
};
inline constexpr std::array<BottleEntry, kBottleCount> kBottles{{
    {{26, 159, 202}, {93, 125}},
    {{6, 68, 185}, {208, 125}},
    {{65, 0, 112}, {323, 125}},
    {{76, 231, 41}, {438, 125}},
    {{255, 240, 205}, {553, 125}},
    {{255, 0, 0}, {668, 125}},
    {{251, 81, 0}, {93, 125}},
    {{10, 10, 10}, {208, 125}},
    {{219, 0, 168}, {323, 125}},
    {{204, 253, 76}, {438, 125}},
    {{60, 14, 8}, {553, 125}},
    {{250, 222, 130}, {668, 125}},
}};

// The six panel pages: what each shows (tool or bottle numbers, 1-based) and what arriving on
// it selects. A page of bottles selects the colour with its first bottle's tint.
inline constexpr int kPageCount = 6;
struct PageEntry {
  bool bottles;
  std::array<int, 6> items;  // 0 ends the list
  int selected;              // the tool (or bottle) that arriving selects and sets moving
};
inline constexpr std::array<PageEntry, kPageCount> kPages{{
    {false, {1, 2, 3, 0, 0, 0}, 1},
    {false, {4, 5, 6, 0, 0, 0}, 6},
    {false, {7, 8, 12, 0, 0, 0}, 7},
    {false, {9, 10, 11, 0, 0, 0}, 10},
    {true, {1, 2, 3, 4, 5, 6}, 1},
    {true, {7, 8, 9, 10, 11, 12}, 7},
}};

// Every page lists tools (or bottles) that exist and selects one it lists.
constexpr bool pagesListWhatExists() {
  for (const PageEntry& page : kPages) {
    const int last = page.bottles ? kBottleCount : kToolCount;
    bool selectsListed = false;
    for (int item : page.items) {
      if (item < 0 || item > last) return false;
      selectsListed = selectsListed || item == page.selected;
    }
    if (!selectsListed) return false;
  }
  return true;
}
static_assert(pagesListWhatExists());

// Page buttons (portrait design size; landscape moves Next).
inline constexpr Point kNextButton{736, 199};
inline constexpr Point kNextButtonLandscape{994, 193};
inline constexpr Point kPrevButton{30, 199};

// The wobble of a chosen tool and the hop of a chosen bottle.
inline constexpr float kWobbleDegrees = 10;
inline constexpr double kWobbleSeconds = 1.0;
inline constexpr float kHopHeight = 30;  // times sy
inline constexpr double kHopSeconds = 0.8;
inline constexpr float kPagePressScale = 0.9f;
inline constexpr double kPagePressSeconds = 0.15;

// The hint hand and the probe.
inline constexpr Point kHintHand{380, 387};
inline constexpr float kHintHandScale = 0.7f;
inline constexpr float kHintHandRotation = 20;
inline constexpr Point kProbe{650, 100};

// Hidden tool visuals wait here, well outside any screen.
inline constexpr Point kParking{-2000, -2000};

// The shower, as it follows the finger (offsets in layer units, times sy): the spray leaves the
// head at kShowerSprayOffset, a little above the finger and to its left (8 and 28 points on the
// phone), and falls on the strands and foam at kShowerRinseOffset, where the probe rinses. The
// picture is drawn around these numbers: its head's face at the spray's start, turned towards
// the rinse, and the finger on its handle (the anchor).
inline constexpr Point kShowerSprayOffset{-14, 60};
inline constexpr Point kShowerRinseOffset{-30, 8};
inline constexpr Point kShowerPicture{160, 180};    // points (canvas units on screen at sx, sy)
inline constexpr Point kShowerNozzle{0.4f, 0.62f};  // where the spray starts, as a fraction of the picture
inline constexpr float kSyOverSx = (568.0f / 1024) / (320.0f / 768);
inline constexpr Point kShowerHeadAnchor{kShowerNozzle.x - kShowerSprayOffset.x * kSyOverSx / kShowerPicture.x,
                                         kShowerNozzle.y - kShowerSprayOffset.y / kShowerPicture.y};

// The tools drawn in the hand while they work, their working end (the anchor) at the finger.
// A second picture alternates with the first (the scissors open and close, the bottle sprays);
// the dryer turns with its stream; the bottle takes the chosen colour. The shampoo, the towel
// and the shower have visuals of their own.
struct HandToolEntry {
  Tool tool;
  const char* image;
  const char* second;  // or null
  Point anchor;
  float turn;  // degrees, clockwise
  bool followsStream;
  bool tinted;
};
inline constexpr double kHandToolFrameSeconds = 0.12;
inline constexpr Point kDryerNozzle{0.5f, 0.94f};
inline constexpr Point kBottleMistEnd{0.12f, 0.16f};
inline constexpr std::array<HandToolEntry, 10> kHandTools{{
    {Tool::HairOil, "Panel_Hairoil.png", nullptr, {0.5f, 0.88f}, 140, false, false},
    {Tool::Comb, "Panel_Comb.png", nullptr, {0.5f, 0.55f}, 0, false, false},
    {Tool::Dryer, "Hand_Dryer.png", nullptr, kDryerNozzle, 0, true, false},
    {Tool::Scissors, "Hand_Scissor_Open.png", "Hand_Scissor_Closed.png", {0.5f, 0.5f}, 0, false, false},
    {Tool::Trimmer, "Panel_Trimmer.png", nullptr, {0.5f, 0.9f}, 0, false, false},
    {Tool::Straightener, "Panel_Straightner.png", nullptr, {0.35f, 0.4f}, 0, false, false},
    {Tool::SoftCurl, "Panel_Curlytool.png", nullptr, {0.3f, 0.48f}, 0, false, false},
    {Tool::Curl, "Panel_SoftCurly.png", nullptr, {0.5f, 0.6f}, 0, false, false},
    {Tool::Colour, "Hand_Bottle_1.png", "Hand_Bottle_2.png", kBottleMistEnd, 0, false, true},
    {Tool::Razor, "ToolRazor.png", nullptr, {0.5f, 0.9f}, 0, false, false},
}};

// The hint: the hand, its fingertip on the path, sweeps the chosen tool over the front hair.
inline constexpr Point kHintHandFingertip{0.48f, 0.95f};
inline constexpr Point kHintFrom{290, 800};
inline constexpr Point kHintTo{480, 880};
inline constexpr double kFirstHintDelay = 1.6;  // once the opening fade is over

// The first dryer pass at creation.
inline constexpr Point kOpeningBlowPoint{384, 100};

// A touch move shorter than this (salon-layer units) is not a move.
inline constexpr float kMoveThreshold = 10;

// Timers (seconds).
inline constexpr double kRandomAnimationFirst = 3.0;
inline constexpr double kRandomAnimationAfterTouch = 4.0;
inline constexpr double kResetDelay = 1.5;
inline constexpr double kOpeningVoiceDelay = 1.5;
inline constexpr double kHintInterval = 6.0;
inline constexpr double kViewFactor = 0.84;

// The praise lines "Vocal_Hair_Salon1.mp3" and on.
inline constexpr int kPraiseLines = 25;

// The hair: the girls' hair colours, strands' anchor and their six pictures by kind.
inline constexpr std::array<Rgb, 3> kHairColours{{{251, 70, 92}, {62, 193, 6}, {158, 77, 241}}};
inline constexpr Point kStrandAnchor{0.5f, 0.04f};
inline constexpr int kFrontStrands = 216;
inline constexpr int kBackStrands = 78;
// Every strand picture is this size in canvas units (its size in points at scale sx, sy).
inline constexpr float kStrandWidth = 64;
inline constexpr float kStrandHeight = 215;
enum Kind { kStraight = 1, kCurled = 2, kSoftCurled = 3 };
inline constexpr std::array<const char*, 3> kStrandImages{"Straight_Hair_1.png", "Curl_Hair_1.png",
                                                          "Soft_Curl_Hair_1.png"};
inline constexpr std::array<const char*, 3> kStrandFlutterImages{"Straight_Hair_2.png", "Curl_Hair_2.png",
                                                                 "Soft_Curl_Hair_2.png"};

}  // namespace salon
