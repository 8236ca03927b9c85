// Each girl is one girl in every scene: the pictures each scene shows of her (her own version
// of a shared picture where the assets hold one, as the game looks them up) give her the same
// iris colour, hair colour, ears and teeth in the character selection, the salon, the spa, the
// make-up table and the dress-up room. Measured on the pictures' pixels.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Classes/activity/GirlPictureName.h"
#include "Classes/dressup/DressUpLayout.h"
#include "Classes/salon/HairStyleTable.h"
#include "Classes/salon/SalonLayout.h"
#include "Classes/spa/SpaLayout.h"
#include "PictureDensities.h"
#include "dressup/DollFit.h"
#include "engine/render/Image.h"
#include "girls/FaceGeometry.h"
#include "makeup/MakeUpItems.h"

namespace fs = std::filesystem;
using engine::Image;

namespace {

const fs::path kAssets = GGP_ASSET_DIR;

// Tolerances: hues in degrees, ear heights in eye spacings (the distance between her eyes).
constexpr double kHueTolerance = 12;
constexpr double kEarTolerance = 0.35;

std::string named(const char* pattern, int girl) {
  char buf[96];
  std::snprintf(buf, sizeof buf, pattern, girl);
  return buf;
}

// The picture the game shows the girl: "<name>_girl<N>.png" where it exists, else the shared one.
std::string shown(const std::string& shared, int girl) {
  const std::string own = GirlPictureName(shared, girl);
  return fs::exists(kAssets / own) ? own : shared;
}

Image load(const std::string& name) {
  auto image = Image::loadFile((kAssets / name).string());
  EXPECT_TRUE(image) << name;
  return image ? std::move(*image) : Image{};
}

// Pixels per picture point across and down, from the table beside the pictures.
std::pair<double, double> density(const std::string& name) {
  static const auto table = art::readDensities(kAssets.string());
  const auto it = table.find(name);
  return it == table.end() ? std::pair{0.0, 0.0} : it->second;
}

struct Hsv {
  double h, s, v;
};
Hsv hsv(double r, double g, double b) {
  const double mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
  double h = 0;
  if (d > 0) {
    if (mx == r) {
      h = 60 * std::fmod((g - b) / d + 6, 6);
    } else if (mx == g) {
      h = 60 * ((b - r) / d + 2);
    } else {
      h = 60 * ((r - g) / d + 4);
    }
  }
  return {h, mx > 0 ? d / mx : 0, mx};
}
double hueOf(const std::array<unsigned char, 3>& c) { return hsv(c[0] / 255.0, c[1] / 255.0, c[2] / 255.0).h; }
double hueGap(double a, double b) {
  const double d = std::fmod(std::abs(a - b), 360);
  return std::min(d, 360 - d);
}

// The hue most of the picture's strongly coloured, opaque pixels share inside the window
// (pixels, inclusive; the whole picture by default), or nothing if none is coloured.
std::optional<double> dominantHue(const Image& im, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
  if (x1 < 0) x1 = im.width - 1;
  if (y1 < 0) y1 = im.height - 1;
  std::array<double, 36> bins{};
  std::array<double, 36> sums{};
  for (int y = std::max(0, y0); y <= std::min(y1, im.height - 1); ++y) {
    for (int x = std::max(0, x0); x <= std::min(x1, im.width - 1); ++x) {
      const uint8_t* p = &im.pixels[(static_cast<size_t>(y) * im.width + x) * 4];
      if (p[3] < 200) continue;
      const Hsv c = hsv(p[0] / 255.0, p[1] / 255.0, p[2] / 255.0);
      if (c.s < 0.4 || c.v < 0.3) continue;
      const int bin = static_cast<int>(c.h / 10) % 36;
      bins[bin] += 1;
      sums[bin] += c.h;
    }
  }
  int best = 0;
  for (int i = 1; i < 36; ++i) best = bins[i] > bins[best] ? i : best;
  if (bins[best] < 4) return std::nullopt;
  return sums[best] / bins[best];
}

// Where a body point of the doll lands in her character-selection picture (pixels).
std::pair<int, int> menuPixel(const Image& im, double bx, double byUp) {
  namespace fit = art::doll_fit;
  const fit::Fit f = fit::fitIn(fit::kMenuBox);
  const double px = im.width / fit::kMenuW, py = im.height / fit::kMenuH;
  return {static_cast<int>(std::lround(f.x(bx) * px)), static_cast<int>(std::lround(f.y(dressup::kBodyH - byUp) * py))};
}

// The opaque pixels' centre of an ear picture, as a point from the picture's centre (points, y up).
girls::Pt earCentre(const std::string& name) {
  const Image im = load(name);
  const auto [dx, dy] = density(name);
  double sx = 0, sy = 0, n = 0;
  for (int y = 0; y < im.height; ++y) {
    for (int x = 0; x < im.width; ++x) {
      if (im.pixels[(static_cast<size_t>(y) * im.width + x) * 4 + 3] < 128) continue;
      sx += x;
      sy += y;
      n += 1;
    }
  }
  EXPECT_GT(n, 0) << name;
  if (n == 0 || dx <= 0) return {};
  return {(sx / n - im.width / 2.0) / dx, (im.height / 2.0 - sy / n) / dy};
}

// Opaque light pixels (teeth) left and right of a picture's column `middle`; what shares both
// sides is a pair of fangs, what stands on one side a single tooth.
bool twoFangs(const std::string& name, double middle) {
  const Image im = load(name);
  double left = 0, right = 0;
  for (int y = 0; y < im.height; ++y) {
    for (int x = 0; x < im.width; ++x) {
      const uint8_t* p = &im.pixels[(static_cast<size_t>(y) * im.width + x) * 4];
      if (p[3] < 200 || p[0] < 215 || p[1] < 200 || p[2] < 190) continue;
      (x < middle ? left : right) += 1;
    }
  }
  EXPECT_GT(left + right, 0) << name << " shows no teeth";
  return std::min(left, right) > 0.4 * std::max(left, right);
}

// A design point's column in a picture the scene places by `at`.
double columnOf(const std::string& name, const girls::Placement& at, girls::Pt design) {
  const Image im = load(name);
  return im.width / 2.0 + at.toLocal(design).x * density(name).first;
}

}  // namespace

TEST(GirlLook, HerIrisIsOneColourInEveryScene) {
  for (int girl = 1; girl <= girls::kGirls; ++girl) {
    SCOPED_TRACE("girl " + std::to_string(girl));
    std::vector<std::pair<std::string, std::optional<double>>> hues;
    for (const char* shared : {"Character1_EyeBall_L.png", "character_eyeBall_default.png", "makeup_eyeball_0.png",
                               "P4_CharMakeup_3_0.png"}) {
      const std::string name = shown(shared, girl);
      hues.emplace_back(name, dominantHue(load(name)));
    }
    const std::string menu = named("Character_girl%d.png", girl);
    const Image im = load(menu);
    for (const dressup::Part* eye : {&dressup::kEyeBallLeft, &dressup::kEyeBallRight}) {
      const auto [x, y] = menuPixel(im, eye->at.x, eye->at.y);
      const int r = static_cast<int>(im.width * 0.02);
      hues.emplace_back(menu + " (an eye)", dominantHue(im, x - r, y - r, x + r, y + r));
    }
    ASSERT_TRUE(hues[0].second) << hues[0].first;
    for (const auto& [name, hue] : hues) {
      ASSERT_TRUE(hue) << name << " shows no iris colour";
      EXPECT_LT(hueGap(*hue, *hues[0].second), kHueTolerance) << name << ": " << *hue << " against " << *hues[0].second;
    }
  }
}

TEST(GirlLook, HerHairIsOneColourInEveryScene) {
  for (int girl = 1; girl <= girls::kGirls; ++girl) {
    SCOPED_TRACE("girl " + std::to_string(girl));
    const salon::Rgb salonTint = salon::kHairColours[static_cast<size_t>(girl - 1)];
    const dressup::Rgb8 roomTint = dressup::kHairTint[girl];
    const double hue = hueOf({salonTint.r, salonTint.g, salonTint.b});
    EXPECT_LT(hueGap(hueOf({roomTint.r, roomTint.g, roomTint.b}), hue), kHueTolerance) << "the dress-up room's tint";
    // Her scalp in the salon, just under the crown.
    const std::string scalpPicture = named("Character%d_Face.png", girl);
    const Image scalp = load(scalpPicture);
    const girls::Pt crown = girls::salonSprites::kFace.toLocal({girls::kSalon.face.c.x, girls::kSalon.headTop - 30});
    const auto [dx, dy] = density(scalpPicture);
    const int sx = static_cast<int>(scalp.width / 2.0 + crown.x * dx),
              sy = static_cast<int>(scalp.height / 2.0 - crown.y * dy);
    const std::vector<std::pair<std::string, std::optional<double>>> hues{
        {scalpPicture + " (the scalp)", dominantHue(scalp, sx - 8, sy - 8, sx + 8, sy + 8)},
        {shown("makeup_Hair1.png", girl), dominantHue(load(shown("makeup_Hair1.png", girl)))},
        [&] {
          const std::string menu = named("Character_girl%d.png", girl);
          const Image im = load(menu);
          namespace fit = art::doll_fit;
          const auto [x, y] = menuPixel(im, fit::kHeadX - 20, dressup::kBodyH - (fit::kHeadY - 62));
          return std::pair{menu + " (her fringe)", dominantHue(im, x - 3, y - 3, x + 3, y + 3)};
        }()};
    for (const auto& [name, h] : hues) {
      ASSERT_TRUE(h) << name << " shows no hair colour";
      EXPECT_LT(hueGap(*h, hue), kHueTolerance) << name << ": " << *h << " against the salon's " << hue;
    }
  }
}

TEST(GirlLook, HerEarsSitBesideHerEyesInEveryScene) {
  struct Scene {
    const char* name;
    girls::Placement ear;
    girls::Pt eyeL, eyeR;
    double yScale;  // screen units per design unit down, over those across
  };
  const Scene scenes[] = {
      {"salon", girls::kSalonEarL, girls::kSalon.eyeL.c, girls::kSalon.eyeR.c,
       girls::kSalon.screenYScale * girls::kSy / girls::kSx},
      {"spa", girls::kSpaEarL, girls::kSpa.eyeL.c, girls::kSpa.eyeR.c, girls::kSy / girls::kSx},
      {"make-up table", girls::kMakeUpEarL, girls::kMakeUp.eyeL.c, girls::kMakeUp.eyeR.c, girls::kSy / girls::kSx},
  };
  for (int girl = 1; girl <= girls::kGirls; ++girl) {
    SCOPED_TRACE("girl " + std::to_string(girl));
    std::vector<std::pair<std::string, girls::Pt>> places;  // (across from the eye, up from it) in eye spacings
    for (const Scene& s : scenes) {
      const girls::Pt c = s.ear.toScene(earCentre(named("Character%d_Ear_L.png", girl)));
      const double spacing = s.eyeR.x - s.eyeL.x;
      places.emplace_back(s.name, girls::Pt{(s.eyeL.x - c.x) / spacing, (c.y - s.eyeL.y) * s.yScale / spacing});
    }
    // The dress-up room's ear picture is drawn in body points (uniform), centred on its part.
    const girls::Pt c = earCentre(named("P4_Char%d_ear-left.png", girl));
    const dressup::Point ear = dressup::kEarLeft.at, eyeL = dressup::kEyeBallLeft.at, eyeR = dressup::kEyeBallRight.at;
    const double spacing = eyeR.x - eyeL.x;
    places.emplace_back("dress-up room",
                        girls::Pt{(eyeL.x - (ear.x + c.x)) / spacing, (ear.y + c.y - eyeL.y) / spacing});
    for (const auto& [name, p] : places) {
      EXPECT_GT(p.x, 0.4) << name << ": her ear stands beside her head, outside her eye";
      EXPECT_LT(std::abs(p.y - places[0].second.y), kEarTolerance)
          << name << ": her ear's height " << p.y << " against the salon's " << places[0].second.y;
    }
  }
}

TEST(GirlLook, OnlyTheZombieHasNoFangsInEveryScene) {
  for (int girl = 1; girl <= girls::kGirls; ++girl) {
    SCOPED_TRACE("girl " + std::to_string(girl));
    const bool fangs = girl != 2;
    const std::string salonLips = shown("Character1_Lips_Normal.png", girl);
    const std::string spaTeeth = shown("character_teeth.png", girl), makeUpTeeth = shown("P3_teeth.png", girl);
    const std::string roomTeeth = shown(dressup::kTeethPicture, girl);
    EXPECT_EQ(twoFangs(salonLips, columnOf(salonLips, girls::salonSprites::kLips, girls::kSalon.mouth)), fangs)
        << salonLips;
    EXPECT_EQ(twoFangs(spaTeeth, columnOf(spaTeeth, girls::spaSprites::kTeeth, girls::kSpa.mouth)), fangs) << spaTeeth;
    EXPECT_EQ(twoFangs(makeUpTeeth, columnOf(makeUpTeeth, girls::makeUpSprites::kTeeth, girls::kMakeUp.mouth)), fangs)
        << makeUpTeeth;
    const Image room = load(roomTeeth);  // drawn round the mouth, which is its part's centre
    EXPECT_EQ(twoFangs(roomTeeth, room.width / 2.0), fangs) << roomTeeth;
  }
}

TEST(GirlLook, HerPlainHairAtTheMakeUpTableIsHerOwnAndHairOneChangesIt) {
  const Image one = load("makeup_Hair1.png");
  for (int girl = 1; girl <= girls::kGirls; ++girl) {
    const std::string own = shown("makeup_Hair1.png", girl);
    ASSERT_NE(own, "makeup_Hair1.png") << "girl " << girl << " has her own plain hair";
    const Image mine = load(own);
    ASSERT_EQ(mine.pixels.size(), one.pixels.size());
    double changed = 0;  // pixels whose colour or cover differs plainly
    for (size_t i = 0; i < one.pixels.size(); i += 4) {
      int d = 0;
      for (size_t c = 0; c < 4; ++c) d += std::abs(int(one.pixels[i + c]) - int(mine.pixels[i + c]));
      changed += d > 120;
    }
    EXPECT_GT(changed / (one.pixels.size() / 4), 0.1) << "girl " << girl << ": hair 1 looks like her own";
  }
}

namespace {

// Opacity (0..255) of a picture at a design point, as its scene places it; 0 outside it.
int alphaAt(const Image& im, const std::string& name, const girls::Placement& at, girls::Pt design) {
  const girls::Pt local = at.toLocal(design);
  const auto [dx, dy] = density(name);
  const int x = static_cast<int>(std::lround(im.width / 2.0 + local.x * dx));
  const int y = static_cast<int>(std::lround(im.height / 2.0 - local.y * dy));
  if (x < 0 || y < 0 || x >= im.width || y >= im.height) return 0;
  return im.pixels[(static_cast<size_t>(y) * im.width + x) * 4 + 3];
}

// The lowest and highest rows (from the top) holding an opaque pixel.
std::pair<int, int> opaqueRows(const Image& im) {
  int first = im.height, last = -1;
  for (int y = 0; y < im.height; ++y) {
    for (int x = 0; x < im.width; ++x) {
      if (im.pixels[(static_cast<size_t>(y) * im.width + x) * 4 + 3] > 128) {
        first = std::min(first, y);
        last = std::max(last, y);
      }
    }
  }
  return {first, last};
}

}  // namespace

TEST(GirlFit, SheStandsOnTheStage) {
  // Her picture's bottom edge is the stage's middle: her shoes reach it.
  for (int girl = 1; girl <= girls::kGirls; ++girl) {
    const Image im = load(named("Character_girl%d.png", girl));
    EXPECT_GT(opaqueRows(im).second, im.height * 0.98) << "girl " << girl;
  }
}

TEST(GirlFit, TheSpasPadsCoverHerEyes) {
  const girls::Placement padL{{295, 551}, girls::kS / girls::kSx, girls::kS / girls::kSy};
  const girls::Placement padR{{490, 551}, girls::kS / girls::kSx, girls::kS / girls::kSy};
  for (const auto& [name, at, eye] : {std::tuple{"halloween_use_cucumber_left.png", padL, girls::kSpa.eyeL},
                                      std::tuple{"halloween_use_cucumber_right.png", padR, girls::kSpa.eyeR}}) {
    const Image im = load(name);
    // The eye, its lid and lashes: a little beyond the eye's outline all round.
    for (int i = 0; i < 16; ++i) {
      const double a = i * 3.14159265358979 / 8;
      const girls::Pt p{eye.c.x + eye.rx * 1.15 * std::cos(a), eye.c.y + eye.ry * 1.15 * std::sin(a)};
      EXPECT_GT(alphaAt(im, name, at, p), 200) << name << " at (" << p.x << ", " << p.y << ")";
    }
  }
}

TEST(GirlFit, TheSpasPanelToolsAreAtLeast32PointsLong) {
  struct Tool {
    const char* name;
    bool stretched;  // shown at (sx, sy), else at S
  };
  for (const Tool& t : {Tool{"halloween_pannel_blue_brush.png", false}, Tool{"halloween_pannel_pink_brush.png", false},
                        Tool{"halloween_pannel_orange_brush.png", false}, Tool{"halloween_pannel_plucker.png", false},
                        Tool{"halloween_pannel_pimple-remover.png", false}, Tool{"halloween_pannel_cucumber.png", true},
                        Tool{"halloween_pannel_towel.png", false}}) {
    const Image im = load(t.name);
    const auto [dx, dy] = density(t.name);
    const double w = im.width / dx * (t.stretched ? girls::kSx : girls::kS);
    const double h = im.height / dy * (t.stretched ? girls::kSy : girls::kS);
    EXPECT_GE(std::max(w, h), 32) << t.name << " is " << w << " x " << h << " points";
    EXPECT_GE(std::min(w, h), 20) << t.name << " is a sliver";
  }
}

TEST(GirlFit, NothingOfTheShowerHangsBelowTheHandOverHerFace) {
  // The scene holds the shower's centre above the finger (kShowerFollow): everything of it
  // stays above the finger, and the spray falls from its head.
  const std::string name = "halloween_use_shower.png";
  const Image im = load(name);
  const double fingerRow = im.height / 2.0 + spa::kShowerFollow.y * density(name).second;
  EXPECT_LT(opaqueRows(im).second, fingerRow + im.height * 0.03) << "rows " << opaqueRows(im).second;
}

TEST(SalonHair, EveryFrontStrandsRootEndLiesOnHerScalp) {
  // Where a strand's picture ends below its root, the face under it is her scalp, never her
  // skin: otherwise the ends of neighbouring strands draw a stepped hairline over the forehead.
  const double below = salon::kStrandAnchor.y * salon::kStrandHeight;
  for (int girl = 1; girl <= girls::kGirls; ++girl) {
    SCOPED_TRACE("girl " + std::to_string(girl));
    const salon::Rgb tint = salon::kHairColours[static_cast<size_t>(girl - 1)];
    const double hue = hueOf({tint.r, tint.g, tint.b});
    const std::string name = named("Character%d_Face.png", girl);
    const Image face = load(name);
    const auto [dx, dy] = density(name);
    int onHead = 0;
    for (const salon::StrandRow& row : salon::kFrontStyle) {
      const double a = row.rotation * 3.14159265358979 / 180, reach = below * row.k;
      const girls::Pt end =
          girls::salonSprites::kFace.toLocal({row.x - reach * std::sin(a), row.y - reach * std::cos(a)});
      const int x = static_cast<int>(std::lround(face.width / 2.0 + end.x * dx));
      const int y = static_cast<int>(std::lround(face.height / 2.0 - end.y * dy));
      if (x < 0 || y < 0 || x >= face.width || y >= face.height) continue;
      const unsigned char* p = &face.pixels[(static_cast<size_t>(y) * face.width + x) * 4];
      const Hsv c = hsv(p[0] / 255.0, p[1] / 255.0, p[2] / 255.0);
      if (p[3] < 128 || c.v < 0.3) continue;  // beside the head, or on its outline
      ++onHead;
      EXPECT_TRUE(c.s > 0.5 && hueGap(c.h, hue) < kHueTolerance)
          << "the strand rooted at (" << row.x << ", " << row.y << ") ends on hue " << c.h << ", saturation " << c.s;
    }
    EXPECT_GT(onHead, 150) << "most strands end on her head";
  }
}

// A make-up item looks the same wherever she wears it: the make-up table's overlay and the
// dress-up room's layer of every item of every coloured category show the item's colours
// (between its two, where it is drawn from one into the other).
TEST(MakeUpLook, EveryItemShowsItsColoursAtTheTableAndInTheDressUpRoom) {
  namespace items = art::makeup_items;
  struct Category {
    const char* table;  // the make-up table's overlay of item k
    int layer;          // the dress-up room's layer
    std::pair<art::Rgb, art::Rgb> (*colours)(int k);
  };
  const Category categories[] = {{"makeup_eyeball_%d.png", dressup::kEyeBallLayer,
                                  [](int k) {
                                    return std::pair{items::kIrises[k - 1].colour, items::kIrises[k - 1].colour};
                                  }},
                                 {"makeup_eyeshadow_%d.png", dressup::kShadowLayer,
                                  [](int k) {
                                    return std::pair{items::kShadows[k - 1].inner, items::kShadows[k - 1].outer};
                                  }},
                                 {"makeup_lips_%d.png", dressup::kLipsLayer,
                                  [](int k) {
                                    return std::pair{items::kLips[k - 1].colour, items::kLips[k - 1].colour};
                                  }},
                                 {"makeup_blush_%d.png", dressup::kBlushLayer, [](int k) {
                                    return std::pair{items::kBlushes[k - 1].colour, items::kBlushes[k - 1].colour};
                                  }}};
  auto hueOfColour = [](art::Rgb c) { return hsv(c.r, c.g, c.b).h; };
  for (const Category& c : categories) {
    for (int k = 1; k <= dressup::kMakeUpValues; ++k) {
      const auto [from, to] = c.colours(k);
      // Halfway the shorter way round from one hue to the other.
      const double a = hueOfColour(from), turn = std::fmod(hueOfColour(to) - a + 540, 360) - 180;
      const double mid = a + turn / 2, span = std::abs(turn);
      for (const std::string& name : {named(c.table, k), dressup::pictureName(dressup::kMakeUpPicture, c.layer, k)}) {
        const auto hue = dominantHue(load(name));
        if (!hue) continue;  // a dark or pale item shows no strong colour to measure
        EXPECT_LT(hueGap(*hue, mid), span / 2 + kHueTolerance)
            << name << ": hue " << *hue << " for colours " << a << " to " << a + turn;
      }
    }
  }
}

namespace {

// The bat purse hangs from her fist by its strap, as its panel picture shows it: the strap
// rises from the purse over a fist's height (the fist is 31 body points tall) with no gap.
TEST(GirlFit, TheBatPurseHangsFromHerFistByItsStrap) {
  {  // the shared picture: her own versions close her fingers over the strap
    const std::string name = "P4_CharDressup_Use_5_3.png";
    const Image im = load(name);
    const double perPoint = density(name).second;
    ASSERT_GT(perPoint, 0);
    // Each row's count of drawn pixels and its longest run of them.
    std::vector<int> opaque(im.height), longest(im.height);
    for (int y = 0; y < im.height; ++y) {
      for (int x = 0, run = 0; x < im.width; ++x) {
        const bool on = im.pixels[(static_cast<size_t>(y) * im.width + x) * 4 + 3] > 128;
        opaque[y] += on;
        run = on ? run + 1 : 0;
        longest[y] = std::max(longest[y], run);
      }
    }
    // The purse's own body: the first of ten rows solid across 26 points (it is 32 wide; the
    // strap, however long a row of it, is thin).
    const int solid = static_cast<int>(26 * perPoint), tall = static_cast<int>(10 * perPoint);
    int strapTop = -1, purseTop = -1;
    for (int y = 0; y < im.height && strapTop < 0; ++y) {
      if (opaque[y] > 0) strapTop = y;
    }
    for (int y = 0; y + tall < im.height && purseTop < 0; ++y) {
      bool body = true;
      for (int k = 0; k < tall; ++k) body = body && longest[y + k] >= solid;
      if (body) purseTop = y;
    }
    bool gap = false;
    for (int y = std::max(strapTop, 0); y < purseTop; ++y) gap = gap || opaque[y] == 0;
    ASSERT_GE(strapTop, 0);
    ASSERT_GT(purseTop, strapTop);
    EXPECT_FALSE(gap) << "the strap leaves the purse hanging free";
    EXPECT_GE((purseTop - strapTop) / perPoint, 31)
        << "the strap reaches " << (purseTop - strapTop) / perPoint << " points above the purse";
  }
}

}  // namespace
