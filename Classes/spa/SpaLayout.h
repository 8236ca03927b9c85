#pragma once

// Where everything of the face spa stands: the scene's sprites, the tool panel, the tools in
// hand and the authored point tables, in design units of the 768 x 1024 canvas. Plain data
// with no engine includes: the scene builds from it and the art generator draws against it.

#include <array>
#include <cstdint>

namespace spa {

struct Pt {
  float x = 0, y = 0;
};

// How a sprite's scale is made from the design factors.
enum class Unit : uint8_t {
  Uniform,  // kx * S on both axes
  Axes,     // kx * sx, ky * sy
  MixedS,   // kx * S, ky * sy
  One,      // unscaled
};

struct Scale {
  float kx = 1, ky = 1;
  Unit unit = Unit::Uniform;
};
constexpr Scale uniformS(float k = 1) { return {k, k, Unit::Uniform}; }
constexpr Scale axes(float kx = 1, float ky = 1) { return {kx, ky, Unit::Axes}; }
constexpr Scale mixedS(float kx, float ky) { return {kx, ky, Unit::MixedS}; }
constexpr Scale one() { return {1, 1, Unit::One}; }

// The scene's single sprites, in the order they are added.
enum class Role : uint8_t {
  Background,
  PanelStrip,
  Character,
  Grime,
  Spots,
  Dirt,
  BlueMask,
  PinkMask,
  OrangeMask,
  FaceHitArea,
  EarR,
  EarL,
  Lips,
  Teeth,
  Eyebrows,
  Towel,
  RightEyeArea,
  LeftEyeArea,
  LeftDarkCircle,
  RightDarkCircle,
  LeftDarkArea,
  RightDarkArea,
  EyeSockets,
  EyeCutOut,
  LeftEyeball,
  RightEyeball,
  OpenEyes,
  ClosedEyes,
  RightPadTarget,
  LeftPadTarget,
  RightBrowHint,
  LeftBrowHint,
  Eraser,
  ProbeA,
  ProbeB,
  TowelProbe,
  LeftPad,
  RightPad,
  Count
};
inline constexpr int kRoleCount = static_cast<int>(Role::Count);

enum class Parent : uint8_t { Scene, Face };

enum class Blend : uint8_t { Normal, CutOut };

struct SpriteEntry {
  const char* image;  // "%d" is the chosen girl
  Parent parent;
  int z;
  Pt at;
  Scale scale;
  bool hidden = false;
  uint8_t opacity = 255;
  bool rawPosition = false;  // `at` is in layer points, not design units
  Blend blend = Blend::Normal;
};

inline constexpr std::array<SpriteEntry, kRoleCount> kSprites{{
    {"halloween_spa_i-phone.png", Parent::Scene, 0, {384, 512}, one()},
    {"halloween_panel-i-phone.png", Parent::Scene, 20, {384, 40}, one()},
    {"P3_character%d.png", Parent::Face, 4, {396, 397}, mixedS(1, 0.85f)},
    {"halloween_dirty-mask.png", Parent::Face, 15, {379, 499}, uniformS()},
    {"halloween_dot_mask.png", Parent::Face, 15, {370, 510}, uniformS()},
    {"halloween_face_durt.png", Parent::Face, 15, {387, 490}, uniformS()},
    {"halloween_blue_face_mask.png", Parent::Scene, 15, {390, 522}, uniformS(), false, 0},
    {"halloween_pink_face_mask.png", Parent::Scene, 14, {390, 528}, uniformS(), false, 0},
    {"halloween_orange_face_mask.png", Parent::Scene, 14, {390, 528}, uniformS(), false, 0},
    {"face_hidden.png", Parent::Scene, 220, {394, 528}, uniformS(3), false, 0},
    {"Character%d_Ear_R.png", Parent::Scene, 18, {617, 546}, axes(1, 0.85f)},
    {"Character%d_Ear_L.png", Parent::Scene, 18, {166, 546}, axes(1, 0.85f)},
    {"character_lips.png", Parent::Scene, 18, {389, 395}, axes()},
    {"character_teeth.png", Parent::Scene, 18, {389, 395}, axes()},
    {"character_eye-bro.png", Parent::Scene, 17, {395, 590}, axes(1.1f, 1)},
    {"Spa_towel.png", Parent::Scene, 17, {392, 739}, uniformS()},
    {"Brush.png", Parent::Scene, 100, {453, 564}, axes(), true},
    {"Brush.png", Parent::Scene, 100, {295, 563}, axes(), true},
    {"halloween_eye_dirt_left.png", Parent::Scene, 18, {270, 483}, axes(1, 0.85f)},
    {"halloween_eye_dirt_right.png", Parent::Scene, 18, {524, 491}, axes(1, 0.85f)},
    {"durt right.png", Parent::Scene, 18, {286, 488}, axes(), true},
    {"durt right.png", Parent::Scene, 18, {507, 491}, axes(), true},
    {"character_eye-back.png", Parent::Face, 3, {390, 536}, uniformS()},
    {"character_eye-back.png", Parent::Face, -1, {390, 536}, uniformS(), false, 255, false, Blend::CutOut},
    {"character_eyeBall_default.png", Parent::Face, 3, {280, 538}, uniformS(0.85f)},
    {"character_eyeBall_default.png", Parent::Face, 3, {505, 538}, uniformS(0.85f)},
    {"Character%d_Eyes_1.png", Parent::Scene, 16, {390, 538}, mixedS(1, 0.85f)},
    {"Character%d_Eyes_2.png", Parent::Scene, 16, {390, 538}, mixedS(1, 0.85f), true},
    {"Indication.png", Parent::Scene, 100, {500, 541}, uniformS(0.4f), true},
    {"Indication.png", Parent::Scene, 100, {305, 543}, uniformS(0.4f), true},
    {"Indication.png", Parent::Scene, 100, {500, 600}, uniformS(0), true},
    {"Indication.png", Parent::Scene, 150, {300, 600}, uniformS(0), true},
    // The canvas's eraser stamp: hidden on screen, drawn into the canvas only.
    {"Brush.png", Parent::Scene, -1, {100000, 100000}, uniformS(3), true, 255, true, Blend::CutOut},
    {"halloween__pimple.png", Parent::Scene, 3000, {200000, 200000}, axes(0.7f, 0.7f), true, 255, true},
    {"Brush.png", Parent::Scene, 3000, {2077000, 2077000}, axes(), true, 255, true},
    {"Phase1_water-drop.png", Parent::Scene, 3000, {207000, 207000}, axes(2.5f, 2.5f), true, 255, true},
    // Centred on the eyeballs.
    {"halloween_use_cucumber_left.png", Parent::Scene, 150, {280, 538}, uniformS(), true},
    {"halloween_use_cucumber_right.png", Parent::Scene, 150, {505, 538}, uniformS(), true},
}};

// The face layer sits on the scene at this z-order, the paint canvas at kCanvasZ.
inline constexpr int kFaceLayerZ = 13;
inline constexpr int kCanvasZ = 14;
inline constexpr int kCanvasTag = 1;
// A mask overlay goes under the canvas while it is painted.
inline constexpr int kMaskPaintZ = 13;

// The markers the mask brush must cover, and where they stand relative to the path.
inline constexpr int kPathMarkers = 96;
inline constexpr Pt kMarkerOffset{-130, 66};
inline constexpr int kMarkerZ = 1000;
inline constexpr float kMarkerScale = 1.5f;  // x S
inline constexpr std::array<Pt, kPathMarkers> kMaskPath{{
    {535, 275}, {510, 279}, {484, 286}, {458, 299}, {435, 315}, {417, 333}, {398, 351}, {382, 370}, {370, 391},
    {359, 417}, {355, 442}, {376, 422}, {398, 408}, {424, 396}, {449, 395}, {475, 408}, {461, 377}, {443, 366},
    {420, 371}, {399, 387}, {435, 349}, {451, 334}, {467, 322}, {488, 309}, {563, 278}, {590, 291}, {613, 306},
    {633, 319}, {651, 335}, {669, 351}, {683, 369}, {692, 392}, {697, 418}, {701, 445}, {589, 405}, {614, 404},
    {641, 410}, {665, 413}, {664, 388}, {649, 371}, {632, 354}, {615, 369}, {603, 387}, {631, 392}, {615, 340},
    {601, 326}, {587, 312}, {564, 298}, {528, 294}, {519, 402}, {533, 393}, {536, 412}, {521, 428}, {536, 441},
    {522, 457}, {537, 476}, {522, 498}, {546, 503}, {556, 525}, {571, 544}, {597, 559}, {625, 571}, {651, 571},
    {654, 589}, {633, 602}, {611, 613}, {588, 625}, {563, 632}, {536, 634}, {514, 632}, {488, 624}, {466, 618},
    {450, 607}, {432, 596}, {420, 581}, {444, 569}, {468, 559}, {496, 545}, {515, 535}, {537, 538}, {549, 564},
    {570, 579}, {595, 585}, {618, 587}, {587, 605}, {565, 612}, {540, 612}, {549, 593}, {533, 580}, {521, 597},
    {504, 610}, {482, 598}, {460, 588}, {484, 574}, {509, 585}, {519, 564},
}};
// A mask is complete when this many markers are covered.
inline constexpr int kMarkersToComplete = 85;
// maskHits of a finished mask.
inline constexpr int kMaskDone = 95;

// Pimples, indices 1..7 (0 unused).
inline constexpr int kPimples = 7;
inline constexpr std::array<Pt, kPimples + 1> kPimplePoints{
    {{}, {403, 662}, {477, 700}, {400, 560}, {254, 452}, {320, 386}, {480, 377}, {489, 450}}};
inline constexpr int kPimpleZ = 14;
inline constexpr int kPimpleHintZ = 100;

// Water drops, 0..16, shown at drop point + kDropOffset.
inline constexpr int kDrops = 17;
inline constexpr Pt kDropOffset{-130, 86};
inline constexpr int kDropZ = 102;
inline constexpr float kDropScale = 0.8f;  // x S
inline constexpr std::array<Pt, kDrops> kDropPoints{{{382, 576},
                                                     {438, 596},
                                                     {502, 557},
                                                     {536, 609},
                                                     {606, 599},
                                                     {548, 535},
                                                     {500, 448},
                                                     {556, 464},
                                                     {356, 460},
                                                     {694, 504},
                                                     {693, 426},
                                                     {592, 392},
                                                     {664, 369},
                                                     {366, 391},
                                                     {448, 374},
                                                     {445, 326},
                                                     {605, 318}}};

// Stray eyebrow hairs, 1..8 on each side ("character_eyeBrow_Hair%d.png"; the left ones mirrored).
inline constexpr int kBrowHairs = 8;
inline constexpr int kBrowHairZ = 16;
inline constexpr std::array<Pt, kBrowHairs> kRightBrowHairs{
    {{464, 605}, {480, 605}, {506, 610}, {526, 618}, {473, 577}, {493, 583}, {517, 585}, {534, 585}}};
inline constexpr std::array<Pt, kBrowHairs> kLeftBrowHairs{
    {{330, 606}, {315, 600}, {285, 611}, {267, 615}, {325, 577}, {304, 583}, {284, 586}, {266, 587}}};

// Particle systems.
inline constexpr int kSprayZ = 300, kPimpleBurstZ = 33300, kSparkleZ = 33301, kSteamZ = 300;
inline constexpr Pt kParked{20000, 20000};           // raw: where idle particle systems wait
inline constexpr Pt kSprayParked{2000000, 2000000};  // raw

// ---- Tools -------------------------------------------------------------------------------

// The spa's tools; each one's number is the tag of its panel button.
enum class Tool : uint8_t {
  None,
  BlueBrush,
  Page1Towel,
  Page1Shower,
  PinkBrush,
  Page2Towel,
  Page2Shower,
  Tweezers,
  PimpleRemover,
  Roller,
  OrangeBrush,
  Page3Towel,
  Page3Shower,
  LeftCucumber,
  Page5Towel,
  PadShower,
  Steamer,
  Page6Towel,
  RightCucumber,
};
inline constexpr int kMaxTag = 18;
constexpr int tagOf(Tool t) { return static_cast<int>(t); }
constexpr Tool toolOf(int tag) { return tag > 0 && tag <= kMaxTag ? static_cast<Tool>(tag) : Tool::None; }

// What a tool is decides how it leaves the panel, works and goes back.
enum class ToolKind : uint8_t { Brush, Towel, Shower, PadShower, Tweezers, PimpleRemover, Roller, Cucumber, Steamer };
inline constexpr int kToolKinds = 9;
// A mask's brush and a cucumber leave their menu behind; other tools take the whole menu.
constexpr bool carriesItemOnly(ToolKind k) { return k == ToolKind::Brush || k == ToolKind::Cucumber; }
// The showers carry the spray along.
constexpr bool sprays(ToolKind k) { return k == ToolKind::Shower || k == ToolKind::PadShower; }

// The pages of the pads and of the steamer.
inline constexpr int kPadsPage = 4, kSteamPage = 5;

// ---- Tool panel -------------------------------------------------------------------------

inline constexpr int kPages = 6;
inline constexpr int kFirstPageTag = 1001;
inline constexpr int kPageZ = 100;
inline constexpr int kToolMenuZ = 4;
inline constexpr Pt kParkedPage{10000, 0};                                // raw
inline constexpr Pt kPageFromNext{2000, 0}, kPageFromPrevious{-1000, 0};  // raw
inline constexpr float kPageSlideSeconds = 0.3f;

inline constexpr Pt kPrevButton{40, 60}, kNextButton{720, 60};
inline constexpr int kPageButtonZ = 200;

enum class MenuKind : uint8_t { Mask, Towel, Shower, Tweezers, PimpleRemover, Roller, Cucumbers, Steamer };

struct PanelItem {
  const char* image = nullptr;
  Tool tool = Tool::None;  // none: a disabled decoration
  Pt at;
  Scale scale;
};

struct PanelMenu {
  MenuKind kind;
  std::array<PanelItem, 3> items;
  uint8_t opacity;
};

// Towel menus are closed at this opacity and open above kGateOpen.
inline constexpr uint8_t kGateClosed = 150;
inline constexpr uint8_t kGateReset = 155;
inline constexpr uint8_t kGateOpen = 250;

struct Page {
  std::array<PanelMenu, 3> menus;
  int menuCount;
};

inline constexpr std::array<Page, kPages> kPanel{{
    {{{{MenuKind::Mask,
        {{{"halloween_pannel_blue_mask.png", Tool::BlueBrush, {150, 76}, uniformS()},
          {"halloween_pannel_blue_brush.png", Tool::BlueBrush, {210, 90}, uniformS()}}},
        255},
       {MenuKind::Towel, {{{"halloween_pannel_towel.png", Tool::Page1Towel, {390, 70}, uniformS()}}}, kGateClosed},
       {MenuKind::Shower, {{{"halloween_pannel_shower.png", Tool::Page1Shower, {630, 70}, uniformS()}}}, 255}}},
     3},
    {{{{MenuKind::Mask,
        {{{"halloween_pannel_pink_mask.png", Tool::PinkBrush, {150, 76}, uniformS()},
          {"halloween_pannel_pink_brush.png", Tool::PinkBrush, {210, 90}, uniformS()}}},
        255},
       {MenuKind::Towel, {{{"halloween_pannel_towel.png", Tool::Page2Towel, {390, 70}, uniformS()}}}, kGateClosed},
       {MenuKind::Shower, {{{"halloween_pannel_shower.png", Tool::Page2Shower, {630, 70}, uniformS()}}}, 255}}},
     3},
    {{{{MenuKind::Mask,
        {{{"halloween_pannel_orange_mask.png", Tool::OrangeBrush, {150, 76}, uniformS()},
          {"halloween_pannel_orange_brush.png", Tool::OrangeBrush, {200, 90}, uniformS()}}},
        255},
       {MenuKind::Towel, {{{"halloween_pannel_towel.png", Tool::Page3Towel, {390, 70}, uniformS()}}}, kGateClosed},
       {MenuKind::Shower, {{{"halloween_pannel_shower.png", Tool::Page3Shower, {630, 70}, uniformS()}}}, 255}}},
     3},
    {{{{MenuKind::Tweezers, {{{"halloween_pannel_plucker.png", Tool::Tweezers, {135, 70}, uniformS()}}}, 255},
       {MenuKind::PimpleRemover,
        {{{"halloween_pannel_pimple-remover.png", Tool::PimpleRemover, {352, 70}, uniformS()}}},
        255},
       {MenuKind::Roller, {{{"halloween_pannel_roller.png", Tool::Roller, {603, 70}, uniformS()}}}, 255}}},
     3},
    {{{{MenuKind::Cucumbers,
        {{{"halloween_cucumber_plate.png", Tool::None, {150, 72}, uniformS()},
          {"halloween_pannel_cucumber.png", Tool::RightCucumber, {170, 72}, axes()},
          {"halloween_pannel_cucumber.png", Tool::LeftCucumber, {120, 72}, axes()}}},
        255},
       {MenuKind::Towel, {{{"halloween_pannel_towel.png", Tool::Page5Towel, {390, 70}, uniformS(0.9f)}}}, kGateClosed},
       {MenuKind::Shower, {{{"halloween_pannel_shower.png", Tool::PadShower, {630, 70}, uniformS()}}}, 255}}},
     3},
    {{{{MenuKind::Steamer, {{{"halloween_pannel_steamer.png", Tool::Steamer, {225, 109}, uniformS()}}}, 255},
       {MenuKind::Towel, {{{"halloween_pannel_towel.png", Tool::Page6Towel, {532, 70}, uniformS()}}}, kGateClosed}}},
     2},
}};

// ---- Tools in hand ----------------------------------------------------------------------

enum class Probe : uint8_t { None, A, B, Towel };

struct HandTool {
  Tool tool;
  ToolKind kind;
  const char* image;
  int z;
  Pt rest;     // where it waits, hidden, at creation
  Pt putBack;  // where it waits after use
  float rotation;
  bool flipX;
  Scale scale;
  Tool sharesWith;  // the tool whose sprite this one carries too (none: its own)
  Pt follow;        // offset from the finger
  Probe probe;
  Pt probeOffset;    // from the finger
  float probeScale;  // x S (0: the probe keeps its scale)
};

// Where a tool's working end stands from the finger, design units: 26 points above it and 6
// to its left on the phone. The shower's picture stands this far from the finger, its head's
// nozzle on the spray (the picture is drawn around these numbers, in art/src/spa).
inline constexpr Pt kWorkingEnd{-14, 47};
inline constexpr Pt kShowerFollow{0, 40};
// clang-format off
inline constexpr std::array<HandTool, kMaxTag> kHandTools{{
    // tool, kind, picture, z, rest, put back, rotation, mirrored, scale, shares, follow, probe, probe offset, probe scale
    // A tool follows the finger so that its picture's working end (bristles, tips, loop, drum,
    // shower head, steam cone) stands on its probe or its spray, a little above the finger
    // (kWorkingEnd) where the finger does not hide it: the brushes, the tweezers, the remover
    // and the roller lean up and to the left from the hand.
    {Tool::BlueBrush, ToolKind::Brush, "halloween_use_blue_brush.png", 200, {114, 169}, {114, 169}, 330, false, axes(), Tool::None, {18, 5}, Probe::A, kWorkingEnd, 1.2f},
    {Tool::Page1Towel, ToolKind::Towel, "halloween_use_towel.png", 200, {108, 327}, {108, 327}, 0, false, axes(), Tool::None, {0, 40}, Probe::Towel, {0, 50}, 0},
    {Tool::Page1Shower, ToolKind::Shower, "halloween_use_shower.png", 301, {347, 161}, {153, 212}, 0, false, axes(), Tool::None, kShowerFollow, Probe::None, {}, 0},
    {Tool::PinkBrush, ToolKind::Brush, "halloween_use_pink_brush.png", 200, {114, 169}, {114, 169}, 330, true, axes(), Tool::None, {18, 5}, Probe::A, kWorkingEnd, 1.2f},
    {Tool::Page2Towel, ToolKind::Towel, "halloween_use_towel.png", 200, {108, 327}, {108, 327}, 0, false, axes(), Tool::None, {0, 40}, Probe::Towel, {0, 50}, 0},
    {Tool::Page2Shower, ToolKind::Shower, "halloween_use_shower.png", 301, {347, 161}, {153, 212}, 0, false, axes(), Tool::None, kShowerFollow, Probe::None, {}, 0},
    // The tweezers' tip lags a move behind the finger (kTweezersProbeLag), so it is placed by hand.
    {Tool::Tweezers, ToolKind::Tweezers, "halloween_use_twizzer_1.png", 200, {102, 310}, {102, 310}, 340, false, axes(), Tool::None, {9, -1}, Probe::None, {}, 0},
    {Tool::PimpleRemover, ToolKind::PimpleRemover, "halloween_use_pimple-remover.png", 200, {105, 196}, {105, 196}, 340, true, axes(), Tool::None, {6, 6}, Probe::B, kWorkingEnd, 0.5f},
    {Tool::Roller, ToolKind::Roller, "halloween_use_roller.png", 200, {259, 668}, {259, 668}, -30, false, axes(), Tool::None, {6, 21}, Probe::A, kWorkingEnd, 1},
    {Tool::OrangeBrush, ToolKind::Brush, "halloween_use_orange_brush.png", 200, {114, 169}, {114, 169}, 330, false, axes(), Tool::None, {18, 5}, Probe::A, kWorkingEnd, 1.2f},
    {Tool::Page3Towel, ToolKind::Towel, "halloween_use_towel.png", 200, {108, 327}, {108, 327}, 0, false, axes(), Tool::None, {0, 40}, Probe::Towel, {0, 50}, 0},
    {Tool::Page3Shower, ToolKind::Shower, "halloween_use_shower.png", 301, {347, 161}, {153, 212}, 0, false, axes(), Tool::None, kShowerFollow, Probe::None, {}, 0},
    {Tool::LeftCucumber, ToolKind::Cucumber, "halloween_use_cucumber_left.png", 150, {108, 327}, {108, 327}, 0, false, uniformS(), Tool::None, {0, 47}, Probe::None, {}, 0},
    {Tool::Page5Towel, ToolKind::Towel, "halloween_use_towel.png", 200, {108, 327}, {108, 327}, 0, false, axes(), Tool::None, {0, 40}, Probe::Towel, {0, 50}, 0},
    {Tool::PadShower, ToolKind::PadShower, "halloween_use_shower.png", 301, {347, 161}, {153, 212}, 0, false, axes(), Tool::None, kShowerFollow, Probe::None, {}, 0},
    {Tool::Steamer, ToolKind::Steamer, "halloween_use_steamer.png", 200, {249, 502}, {249, 502}, 0, false, axes(), Tool::None, {0, 9}, Probe::None, {}, 0},
    {Tool::Page6Towel, ToolKind::Towel, "halloween_use_towel.png", 200, {108, 327}, {108, 327}, 0, false, axes(), Tool::None, {0, 40}, Probe::Towel, {0, 50}, 0},
    {Tool::RightCucumber, ToolKind::Cucumber, "halloween_use_cucumber_left.png", 150, {108, 327}, {108, 327}, 0, false, uniformS(), Tool::LeftCucumber, {0, 47}, Probe::None, {}, 0},
}};
// clang-format on
// The shower spray and the steam stand this far from the finger.
inline constexpr Pt kSprayFollow{0, 54}, kSteamFollow{0, 54};

// ---- Voice lines ------------------------------------------------------------------------

// The girl's lines, by what she says; each one's number is its voice line.
enum class VoiceLine : uint8_t {
  None = 0,
  FeelingGood = 2,
  LoveThisMask = 3,
  FeelingFresh = 4,
  HmmWonderful = 5,
  ThatMaskIsGood = 6,
  VeryGood = 7,
  NoMoreUnwantedHair = 8,
  ThatHurts = 9,
  LoveShower = 10,
  Wonderful = 11,
  LookingBeautiful = 12,
  CoolShower = 13,
  FaceIsGlowing = 15,
  MuchBetter = 16,
  EyeMaskIsAwesome = 17,
  BeautifulAfterTheTreatment = 18,
  LoveThisOrangeMask = 19,
};

// ---- Masks ------------------------------------------------------------------------------

struct MaskEntry {
  Tool tool;
  int page;
  Role overlay;
  Pt stampOffset;
  const char* sound;
  bool closesEyes;
  VoiceLine voiceLine;
  float voiceDelay;
};

inline constexpr std::array<MaskEntry, 3> kMasks{{
    {Tool::BlueBrush, 0, Role::BlueMask, kWorkingEnd, "blue mask.mp3", false, VoiceLine::LoveThisMask, 0.00001f},
    {Tool::PinkBrush, 1, Role::PinkMask, kWorkingEnd, "pink mask.mp3", false, VoiceLine::ThatMaskIsGood, 0},
    {Tool::OrangeBrush, 2, Role::OrangeMask, kWorkingEnd, "orange mask.mp3", true, VoiceLine::LoveThisOrangeMask,
     0.00001f},
}};

// ---- Rinse and drying (pages 1 to 3) -------------------------------------------------------

struct RinsePage {
  Tool shower, towel;
  Role overlay, dirt;
  VoiceLine rinsedLine;
  float silenceAfter;   // the shower's lift leaves the other sounds this long (0: stops them at once)
  float oddDropsAfter;  // the shower's first touch of the face shows the odd drops this much later
};

inline constexpr std::array<RinsePage, 3> kRinsePages{{
    {Tool::Page1Shower, Tool::Page1Towel, Role::BlueMask, Role::Grime, VoiceLine::FeelingFresh, 0.5f, 1.0f},
    {Tool::Page2Shower, Tool::Page2Towel, Role::PinkMask, Role::Spots, VoiceLine::FeelingFresh, 0, 0.3f},
    {Tool::Page3Shower, Tool::Page3Towel, Role::OrangeMask, Role::Dirt, VoiceLine::LoveShower, 0, 0},
}};
// How far a drop runs down its trickle, design units.
inline constexpr float kDropRun = 30;
// Where the shower works (design units of the finger): inside the window, on the face.
inline constexpr float kShowerWindowTop = 1000, kShowerWindowLeft = 100;
inline constexpr float kRinseLeft = 300, kRinseBottom = 500, kCheckBottom = 300;
inline constexpr float kDropsOnLiftBottom = 400;

// ---- Page 4: tweezers, pimple remover, roller ---------------------------------------------

inline constexpr Pt kTweezersProbeLag{-23, 48};  // the tips, from where the tweezers stood before the move
inline constexpr float kTweezersProbeScale = 0.2f;
inline constexpr float kHairJump = 50, kHairFall = -500;
inline constexpr uint8_t kCircleStep = 3;
inline constexpr int kRaisedSparkleZ = 3333333;
inline constexpr Pt kProbeAway{2000000, 20000000};  // raw
inline constexpr int kPimpleHurtsAt = 3;

// ---- Pages 5 and 6: pads, pad shower, steamer, towels -----------------------------------------

inline constexpr int kCarriedPadZ = 4000;
struct PadSide {
  Role pad, target, darkCircle, eyeArea;
  Pt slideTo;        // where it slides off to; it waits on its eye afterwards
  float panelAfter;  // the pads return to the plate this long after the slide starts
};
inline constexpr std::array<PadSide, 2> kPadSides{{
    {Role::LeftPad, Role::LeftPadTarget, Role::LeftDarkCircle, Role::LeftEyeArea, {325, -20}, 1.5f},
    {Role::RightPad, Role::RightPadTarget, Role::RightDarkCircle, Role::RightEyeArea, {470, -20}, 1.7f},
}};
inline constexpr float kPadsSlideAfter = 1.0f, kPadsSlideSeconds = 0.5f;
inline constexpr float kPadShowerBottom = 600;
inline constexpr float kSteamSeconds = 4.0f, kSteamBottom = 300;
inline constexpr Pt kSteamAway{2000000, 2000000};  // raw
// The steamed face's drops wait on this timer; only leaving the pads' page cancels it.
inline constexpr const char* kSteamDropsTimer = "displaySteamDrops";

// Every towel: its tag, the page whose gate it is, the drops that dry the face, its praise.
struct TowelEntry {
  Tool tool;
  int page;
  int wipesToDry;
  VoiceLine driedLine;
};
inline constexpr std::array<TowelEntry, 5> kTowels{{
    {Tool::Page1Towel, 0, 17, VoiceLine::HmmWonderful},
    {Tool::Page2Towel, 1, 17, VoiceLine::VeryGood},
    {Tool::Page3Towel, 2, 17, VoiceLine::LookingBeautiful},
    {Tool::Page5Towel, kPadsPage, 17, VoiceLine::FeelingGood},
    {Tool::Page6Towel, kSteamPage, 12, VoiceLine::BeautifulAfterTheTreatment},
}};

// ---- Voice line files ---------------------------------------------------------------------

inline constexpr int kVoiceLines = 20;
inline constexpr std::array<const char*, kVoiceLines> kVoiceLineFiles{{
    "",
    "",
    "HMM FEELING GOOD .mp3",
    "HMM LOVE THIS MASK .mp3",
    "FEELING FRESH .mp3",
    "hmm wonderful .mp3",
    "AW THAT MASK IS GOOD .mp3",
    "VERY GOOD .mp3",
    "AHA NO MORE UNWANTED HAIR .mp3",
    "AW THAT HURTS .mp3",
    "AHA LOVE SHOWER .mp3",
    "wonderful.mp3",
    "I AM LOOKING BEAUTIFUL .mp3",
    "COOL SHOWER .mp3",
    "",
    "AW MY FACE IS GLOWING .mp3",
    "AW MUCH BETTER.mp3",
    "THE EYE MASK IS AWESOME .mp3",
    "I LOOK BEAUTIFUL AFTER THE TREATMENT.mp3",
    "HMM LOVE THIS MASK .mp3",
}};
inline constexpr VoiceLine kNoSparkleLine = VoiceLine::ThatHurts;
inline constexpr VoiceLine kPhaseSparkleLine = VoiceLine::BeautifulAfterTheTreatment;
inline constexpr VoiceLine kFinishedLine = VoiceLine::MuchBetter;

// The tool-complete sparkle and the phase-complete burst.
inline constexpr Pt kToolSparkleAt{384, 400};
inline constexpr int kToolSparkleZ = 1000;
inline constexpr Pt kPhaseBurstAt{384, 512};
inline constexpr int kPhaseBurstZ = 100;

// ---- Checks -------------------------------------------------------------------------------

namespace check {

constexpr bool handToolsInTagOrder() {
  for (int i = 0; i < kMaxTag; ++i) {
    if (tagOf(kHandTools[i].tool) != i + 1) return false;
  }
  return true;
}
constexpr ToolKind kindOf(Tool t) { return kHandTools[tagOf(t) - 1].kind; }
constexpr bool tablesNameTheirKinds() {
  for (const MaskEntry& m : kMasks) {
    if (kindOf(m.tool) != ToolKind::Brush) return false;
  }
  for (const RinsePage& r : kRinsePages) {
    if (kindOf(r.shower) != ToolKind::Shower || kindOf(r.towel) != ToolKind::Towel) return false;
  }
  for (const TowelEntry& t : kTowels) {
    if (kindOf(t.tool) != ToolKind::Towel) return false;
  }
  for (const Page& page : kPanel) {
    for (int m = 0; m < page.menuCount; ++m) {
      for (const PanelItem& item : page.menus[m].items) {
        if (item.tool != Tool::None && page.menus[m].kind == MenuKind::Towel && kindOf(item.tool) != ToolKind::Towel) {
          return false;
        }
      }
    }
  }
  return true;
}
constexpr bool everyNamedLineHasAFile() {
  for (VoiceLine line :
       {VoiceLine::FeelingGood, VoiceLine::LoveThisMask, VoiceLine::FeelingFresh, VoiceLine::HmmWonderful,
        VoiceLine::ThatMaskIsGood, VoiceLine::VeryGood, VoiceLine::NoMoreUnwantedHair, VoiceLine::ThatHurts,
        VoiceLine::LoveShower, VoiceLine::Wonderful, VoiceLine::LookingBeautiful, VoiceLine::CoolShower,
        VoiceLine::FaceIsGlowing, VoiceLine::MuchBetter, VoiceLine::EyeMaskIsAwesome,
        VoiceLine::BeautifulAfterTheTreatment, VoiceLine::LoveThisOrangeMask}) {
    const int i = static_cast<int>(line);
    if (i >= kVoiceLines || kVoiceLineFiles[i][0] == '\0') return false;
  }
  return true;
}

}  // namespace check

static_assert(check::handToolsInTagOrder(), "kHandTools is indexed by tag - 1");
static_assert(check::tablesNameTheirKinds(), "a mask names a brush, a rinse a shower and a towel, a towel a towel");
static_assert(check::everyNamedLineHasAFile(), "every VoiceLine has its file in kVoiceLineFiles");

}  // namespace spa
