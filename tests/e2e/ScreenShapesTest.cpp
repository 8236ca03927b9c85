// Every scene on every shape of screen a child holds: phones, tablets, tall phones, a foldable
// and a split screen's half. Each is shot and dumped, and held to the rules by its pixels and
// its dump: the design area fitted by the smaller scale (a round button measures round), the
// space round it showing more of the scene (no row or column of it one row drawn out), every
// touch target inside the safe area and a tap landing where the button is drawn; and, over the
// dumps of every scene and popup, hit areas of 60 points a side wherever the neighbours leave
// room, none overlapping another.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/common/ScreenPlace.h"
#include "JsonValue.h"
#include "RunScript.h"
#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

namespace {

using namespace e2e;
using engine::Image;

constexpr float kDesignW = 320, kDesignH = 568;
constexpr float kMinimumHit = 60;

// Where a window shows the design area, worked out here from the rule (the smaller scale into
// the safe area, centred on whole pixels), not read back from the game.
struct Fit {
  int width, height;
  float scale, left, bottom;  // pixels a point; the design area's corner, pixels from bottom-left
  // A design point in the window's pixels from its top-left.
  engine::Vec2 pixel(float x, float y) const { return {left + x * scale, height - bottom - y * scale}; }
};

// `insets`: left, top, right, bottom pixels the system bars and cutout cover.
Fit fitOf(int w, int h, std::array<float, 4> insets = {}) {
  const float sw = w - insets[0] - insets[2], sh = h - insets[1] - insets[3];
  const float k = std::min(sw / kDesignW, sh / kDesignH);
  return {w, h, k, std::floor(insets[0] + (sw - kDesignW * k) / 2), std::floor(insets[3] + (sh - kDesignH * k) / 2)};
}

struct Box {
  float x, y, w, h;
  float cx() const { return x + w / 2; }
  float cy() const { return y + h / 2; }
};

Box boxOf(const JsonValue& v) {
  return {static_cast<float>(v[0].number()), static_cast<float>(v[1].number()), static_cast<float>(v[2].number()),
          static_cast<float>(v[3].number())};
}

// A touch target of a dump: its picture, its box and hit box (world points), and its hit group.
struct Target {
  std::string picture;
  Box box, hit;
  int group;
};

void collect(const JsonValue& node, int group, int& groups, std::vector<Target>& out,
             std::map<std::string, Box>& pictures) {
  if (!node["visible"].boolean()) return;
  if (node["hit_group"].isBool()) group = ++groups;
  const std::string picture = node["texture"].isString() ? node["texture"].string() : node["class"].string();
  if (node["hit"].isArray()) out.push_back({picture, boxOf(node["box"]), boxOf(node["hit"]), group});
  if (node["texture"].isString() && !pictures.count(picture) && node["box"][2].number() > 0) {
    pictures[picture] = boxOf(node["box"]);
  }
  for (const auto& child : node["children"].array()) collect(child, group, groups, out, pictures);
}

struct Dump {
  Box visible, safe, designInWindow;
  std::vector<Target> targets;
  std::map<std::string, Box> pictures;  // the first shown of each picture
};

std::optional<Dump> readDump(const fs::path& file) {
  const auto root = JsonValue::parse(slurp(file));
  if (!root || !root->isObject() || !(*root)["screen"].isObject()) return std::nullopt;
  Dump d;
  const auto& screen = (*root)["screen"];
  d.visible = boxOf(screen["visible"]);
  d.safe = boxOf(screen["safe"]);
  d.designInWindow = boxOf(screen["design_in_window"]);
  int groups = 0;
  collect(*root, 0, groups, d.targets, d.pictures);
  return d;
}

// The shot's colour at a point between pixels, read as a filtered texture is.
std::array<float, 3> sample(const Image& shot, float x, float y) {
  const float fx = x - 0.5f, fy = y - 0.5f;
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - x0, ty = fy - y0;
  std::array<float, 3> c{};
  for (int j = 0; j < 2; ++j) {
    for (int i = 0; i < 2; ++i) {
      const int px = std::clamp(x0 + i, 0, shot.width - 1), py = std::clamp(y0 + j, 0, shot.height - 1);
      const float k = (i ? tx : 1 - tx) * (j ? ty : 1 - ty);
      for (int ch = 0; ch < 3; ++ch) c[ch] += k * shot.at(px, py)[ch];
    }
  }
  return c;
}

// How far a picture's pixels in the shot stand from the picture itself, drawn centred at
// (cx, cy) window pixels at `across` and `down` pixels per picture pixel: the mean difference
// of its opaque pixels' colours.
double mismatch(const Image& shot, const Image& picture, float cx, float cy, float across, float down) {
  double sum = 0;
  int n = 0;
  for (int v = 0; v < picture.height; v += 2) {
    for (int u = 0; u < picture.width; u += 2) {
      const uint8_t* p = picture.at(u, v);
      if (p[3] < 250) continue;
      const float x = cx + (u + 0.5f - picture.width / 2.0f) * across;
      const float y = cy + (v + 0.5f - picture.height / 2.0f) * down;
      if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) return 1e9;
      const auto s = sample(shot, x, y);
      sum += std::abs(s[0] - p[0]) + std::abs(s[1] - p[1]) + std::abs(s[2] - p[2]);
      ++n;
    }
  }
  return n > 0 ? sum / n : 1e9;
}

// A round picture found in the shot near where the dump puts it: its centre in window pixels
// and its width over its height as drawn (1 unstretched), from the best match of the picture
// drawn at every width from 0.7 to 1.4 times its height's scale, each about the best centre.
struct Found {
  float x, y, aspect;
  double error;
};
Found findRound(const Image& shot, const Image& picture, engine::Vec2 expected, float pixelsPerPicturePixel) {
  Found best{expected.x, expected.y, 1, 1e9};
  for (float dy = -6; dy <= 6; dy += 1) {
    for (float dx = -6; dx <= 6; dx += 1) {
      const double e =
          mismatch(shot, picture, expected.x + dx, expected.y + dy, pixelsPerPicturePixel, pixelsPerPicturePixel);
      if (e < best.error) best = {expected.x + dx, expected.y + dy, 1, e};
    }
  }
  const float x = best.x, y = best.y;
  for (float a = 0.7f; a <= 1.4f; a += 0.005f) {
    for (float dy = -1; dy <= 1; dy += 0.5f) {
      for (float dx = -1; dx <= 1; dx += 0.5f) {
        const double e = mismatch(shot, picture, x + dx, y + dy, pixelsPerPicturePixel * a, pixelsPerPicturePixel);
        if (e < best.error) best = {x + dx, y + dy, a, e};
      }
    }
  }
  return best;
}

// The longest run of identical rows (or columns) of the shot inside [from, to).
int longestRepeat(const Image& shot, int from, int to, bool rows) {
  auto same = [&](int a, int b) {
    const int n = rows ? shot.width : shot.height;
    for (int i = 0; i < n; ++i) {
      const uint8_t* p = rows ? shot.at(i, a) : shot.at(a, i);
      const uint8_t* q = rows ? shot.at(i, b) : shot.at(b, i);
      if (p[0] != q[0] || p[1] != q[1] || p[2] != q[2]) return false;
    }
    return true;
  };
  int longest = to > from ? 1 : 0, run = 1;
  for (int i = from + 1; i < to; ++i) {
    run = same(i - 1, i) ? run + 1 : 1;
    longest = std::max(longest, run);
  }
  return longest;
}

// A scene as a child meets it, and one round button on it: tapped where it is drawn, it must
// do what that button does.
struct SceneCase {
  const char* name;
  const char* start;
  const char* reach;   // script lines from the scene's start to the moment shot
  const char* button;  // a round picture on it
  const char* answer;  // what the log says when it is tapped
  bool withALook;      // the look book holds a look
};

const SceneCase kScenes[] = {
    {"main screen", "Main_Screen", "wait 4\n", "Main_play.png", R"("to":"CharacterSelection")", false},
    {"language popup", "Main_Screen", "wait 4\ntap 85 100\nwait 1\n", "PopUp_Close.png", "Other button.mp3", false},
    {"character selection", "CharacterSelection", "wait 3\n", "home_button.png", R"("to":"Main_Screen")", false},
    {"level selection", "LevelSelection", "wait 3\n", "Level_multi.png", "other sound.mp3", false},
    {"hair salon", "HairSalon", "wait 3\n", "setting_button.png", "other sound.mp3", false},
    {"face spa", "halloween_spa", "wait 3\n", "setting_button.png", "other sound.mp3", false},
    {"make-up table", "P3_MakeUp_View", "wait 3\n", "setting_button.png", "other sound.mp3", false},
    {"dress-up room", "P4_DressUp", "wait 3\n", "setting_button.png", "other sound.mp3", false},
    {"look book", "LookBook", "wait 3\n", "LookBook_home.png", R"("to":"Main_Screen")", true},
    {"grown-up's gate", "LookBook", "wait 3\ntap 698 955\nwait 1\n", "LookBook_no.png", "other sound.mp3", true},
};

// A writable folder whose look book holds one look, made once by finishing a dress-up.
const fs::path& folderWithALook() {
  static const fs::path dir = [] {
    const fs::path d = fs::temp_directory_path() / ("ggp-shapes-look-" + std::to_string(::getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    const RunResult run =
        runScript("wait 3\ntap 713 939\nwait 3\n", startIn("P4_DressUp") + " --writable " + d.string());
    EXPECT_EQ(run.status, 0) << run.errors;
    return d;
  }();
  return dir;
}

// The scene reached, shot and dumped, then its round button tapped at a window pixel the
// test finds in the shot (or, where it is not found, where the dump puts it).
struct Visit {
  RunResult run;
  Image shot;
  Dump dump;
};

std::string canvasPoint(const Fit& fit, engine::Vec2 pixel) {
  // The runner's 768 x 1024 canvas is the design area.
  const float x = (pixel.x - fit.left) / fit.scale / kDesignW * 768;
  const float y = (fit.height - fit.bottom - pixel.y) / fit.scale / kDesignH * 1024;
  return std::to_string(x) + " " + std::to_string(y);
}

class ScreenShapes : public ::testing::TestWithParam<const char*> {};

TEST_P(ScreenShapes, EverySceneFillsTheScreenUnstretchedWithItsButtonsSafeAndHitWhereDrawn) {
  // "WxH", or "WxH+L,T,R,B" with the insets of a device's bars and cutout.
  const std::string shape = GetParam();
  const std::string size = shape.substr(0, shape.find('+'));
  std::array<float, 4> insets{};
  std::string options = "--size " + size;
  if (shape.find('+') != std::string::npos) {
    const std::string list = shape.substr(shape.find('+') + 1);
    std::istringstream in(list);
    for (float& v : insets) {
      in >> v;
      in.ignore(1);
    }
    options += " --insets " + list;
  }
  const int w = std::stoi(size), h = std::stoi(size.substr(size.find('x') + 1));
  const Fit fit = fitOf(w, h, insets);
  for (const SceneCase& c : kScenes) {
    SCOPED_TRACE(std::string(c.name) + " at " + shape);
    const std::string writable = c.withALook ? " --writable " + folderWithALook().string() : "";
    // First the scene as it stands; the tap comes in a second run, aimed at what the first shot.
    const RunResult seen = runScript(std::string(c.reach) + "shot s.png\ndump s.json\n",
                                     options + " --start " + c.start + " --girl 1" + writable);
    ASSERT_EQ(seen.status, 0) << seen.errors;
    const auto shot = Image::loadFile((seen.out / "s.png").string());
    const auto dump = readDump(seen.out / "s.json");
    ASSERT_TRUE(shot && dump);
    ASSERT_EQ(shot->width, w);

    // The design area where the rule puts it.
    EXPECT_NEAR(dump->designInWindow.x, fit.left, 0.5);
    EXPECT_NEAR(dump->designInWindow.y, fit.bottom, 0.5);
    EXPECT_NEAR(dump->designInWindow.w, kDesignW * fit.scale, 0.5);
    EXPECT_NEAR(dump->designInWindow.h, kDesignH * fit.scale, 0.5);

    // A round button measures round, and is where the dump says.
    ASSERT_TRUE(dump->pictures.count(c.button)) << c.button << " is not shown";
    const Box b = dump->pictures.at(c.button);
    const auto picture = Image::loadFile((fs::path(GGP_ASSET_DIR) / c.button).string());
    ASSERT_TRUE(picture);
    const Found found = findRound(*shot, *picture, fit.pixel(b.cx(), b.cy()), b.h * fit.scale / picture->height);
    EXPECT_LT(found.error, 40) << c.button << " is not drawn where the dump puts it";
    EXPECT_NEAR(found.aspect, 1, 0.02) << c.button << " is drawn " << found.aspect << " times as wide as tall";

    // Round the design area, the scene goes on: no strip of the window one row (or column)
    // of it drawn out, or empty.
    const Fit& f = fit;
    const int top = static_cast<int>(h - f.bottom - kDesignH * f.scale), bottom = static_cast<int>(h - f.bottom);
    const int left = static_cast<int>(f.left), right = static_cast<int>(f.left + kDesignW * f.scale);
    const struct {
      const char* side;
      int from, to;
      bool rows;
    } strips[] = {
        {"above", 0, top, true}, {"below", bottom, h, true}, {"left", 0, left, false}, {"right", right, w, false}};
    for (const auto& s : strips) {
      const int depth = s.to - s.from;
      if (depth < 8) continue;
      EXPECT_LT(longestRepeat(*shot, s.from, s.to, s.rows), depth / 2)
          << "the strip " << s.side << " the design area repeats one " << (s.rows ? "row" : "column");
    }

    // Each piece where the layout data says it stays: in the design area as on the design's own
    // phone, or in the visible screen's corner.
    const RunResult reference = runScript(std::string(c.reach) + "dump s.json\n",
                                          std::string("--size 640x1136 --start ") + c.start + " --girl 1" + writable);
    const auto designed = readDump(reference.out / "s.json");
    ASSERT_TRUE(designed);
    for (const screen_place::Piece& piece : screen_place::kPieces) {
      if (!dump->pictures.count(piece.picture) || !designed->pictures.count(piece.picture)) continue;
      const Box now = dump->pictures.at(piece.picture), there = designed->pictures.at(piece.picture);
      if (piece.place == screen_place::Place::InDesign) {
        EXPECT_NEAR(now.x, there.x, 0.5) << piece.picture << " keeps its place in the design area";
        EXPECT_NEAR(now.y, there.y, 0.5) << piece.picture << " keeps its place in the design area";
      } else {
        const Box& v = dump->visible;
        const bool inACorner = (std::abs(now.x - v.x) < 0.5 || std::abs(now.x + now.w - v.x - v.w) < 0.5) &&
                               (std::abs(now.y - v.y) < 0.5 || std::abs(now.y + now.h - v.y - v.h) < 0.5);
        EXPECT_TRUE(inACorner) << piece.picture << " hangs in a corner of the screen";
      }
    }

    // Every touch target inside the safe area (its picture's edges may reach a little past it).
    for (const Target& t : dump->targets) {
      const Box& s = dump->safe;
      EXPECT_TRUE(t.box.cx() >= s.x && t.box.cx() <= s.x + s.w && t.box.cy() >= s.y && t.box.cy() <= s.y + s.h)
          << t.picture << " outside the safe area";
      EXPECT_TRUE(t.box.x >= s.x - 10 && t.box.y >= s.y - 10 && t.box.x + t.box.w <= s.x + s.w + 10 &&
                  t.box.y + t.box.h <= s.y + s.h + 10)
          << t.picture << " reaches out of the safe area";
    }

    // The button, tapped where it was drawn, does what it does.
    const RunResult tapped =
        runScript(std::string(c.reach) + "tap " + canvasPoint(fit, {found.x, found.y}) + "\nwait 2\n",
                  options + " --start " + c.start + " --girl 1" + writable);
    ASSERT_EQ(tapped.status, 0) << tapped.errors;
    const size_t before = linesWith(seen.log, {c.answer}).size();
    EXPECT_GT(linesWith(tapped.log, {c.answer}).size(), before) << c.button << " was not hit where it is drawn";
  }
}

INSTANTIATE_TEST_SUITE_P(Every, ScreenShapes,
                         ::testing::Values("640x1136", "768x1024", "1536x2048", "1080x2400", "1440x3200", "1768x2208",
                                           "1080x1100",
                                           // A tablet's 24 dp status bar and 48 dp navigation bar, a
                                           // phone's cutout and gesture bar.
                                           "1536x2048+0,48,0,96", "1080x2400+0,110,0,63",
                                           // A desktop window dragged to a landscape shape.
                                           "1600x900"),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

// Of a dump's touch targets, what breaks the rules: two hit areas of one group that overlap,
// or one that falls short of 60 points about its picture's centre (as far as the safe area
// reaches) on a side where growing it would overlap no other's hit area.
std::vector<std::string> hitAreaFaults(const Dump& d) {
  std::vector<std::string> faults;
  auto overlap = [](const Box& a, const Box& b) {
    return std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x) > 0.01f &&
           std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y) > 0.01f;
  };
  for (size_t i = 0; i < d.targets.size(); ++i) {
    const Target& t = d.targets[i];
    for (size_t j = i + 1; j < d.targets.size(); ++j) {
      if (d.targets[j].group == t.group && overlap(t.hit, d.targets[j].hit)) {
        faults.push_back(t.picture + " and " + d.targets[j].picture + " overlap");
      }
    }
    for (int axis = 0; axis < 2; ++axis) {
      const float centre = axis == 0 ? t.box.cx() : t.box.cy();
      const float picLo = axis == 0 ? t.box.x : t.box.y, picHi = picLo + (axis == 0 ? t.box.w : t.box.h);
      const float safeLo = axis == 0 ? d.safe.x : d.safe.y, safeHi = safeLo + (axis == 0 ? d.safe.w : d.safe.h);
      const float wantLo = std::max(std::min(centre - kMinimumHit / 2, picLo), std::min(safeLo, picLo));
      const float wantHi = std::min(std::max(centre + kMinimumHit / 2, picHi), std::max(safeHi, picHi));
      const float hitLo = axis == 0 ? t.hit.x : t.hit.y, hitHi = hitLo + (axis == 0 ? t.hit.w : t.hit.h);
      // A side short of where it should reach may be so only where a neighbour's area begins.
      auto roomOn = [&](float lo, float hi) {
        Box grown = t.hit;
        (axis == 0 ? grown.x : grown.y) = lo;
        (axis == 0 ? grown.w : grown.h) = hi - lo;
        for (size_t j = 0; j < d.targets.size(); ++j) {
          if (j != i && d.targets[j].group == t.group && overlap(grown, d.targets[j].hit)) return false;
        }
        return true;
      };
      const bool roomBelow = hitLo > wantLo + 0.01f && roomOn(wantLo, hitHi);
      const bool roomAbove = hitHi < wantHi - 0.01f && roomOn(hitLo, wantHi);
      if (roomBelow || roomAbove) {
        faults.push_back(t.picture + " is " + std::to_string(hitHi - hitLo) + " points " +
                         (axis == 0 ? "wide" : "tall") + " with room to be " + std::to_string(wantHi - wantLo));
      }
    }
  }
  return faults;
}

TEST(TouchTargets, EveryScenesHitAreasAreSixtyPointsWhereThereIsRoomAndNeverOverlap) {
  const struct {
    const char* name;
    const char* start;
    const char* reach;
    bool withALook;
  } cases[] = {
      {"main screen", "Main_Screen", "wait 4\n", false},
      {"language popup", "Main_Screen", "wait 4\ntap 85 100\nwait 1\n", false},
      {"character selection", "CharacterSelection", "wait 3\n", false},
      {"level selection", "LevelSelection", "wait 3\n", false},
      {"hair salon", "HairSalon", "wait 3\n", false},
      {"salon's settings open", "HairSalon", "wait 3\ntap 55 880\nwait 2\n", false},
      {"face spa", "halloween_spa", "wait 3\n", false},
      {"make-up table", "P3_MakeUp_View", "wait 3\n", false},
      {"dress-up room", "P4_DressUp", "wait 3\n", false},
      {"look book", "LookBook", "wait 3\n", true},
      {"an open look", "LookBook", "wait 3\ntap 235 720\nwait 2\n", true},
      {"grown-up's gate", "LookBook", "wait 3\ntap 698 955\nwait 1\n", true},
  };
  for (const char* size : {"640x1136", "1080x1100"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " at " + size);
      const std::string writable = c.withALook ? " --writable " + folderWithALook().string() : "";
      const RunResult run = runScript(std::string(c.reach) + "dump s.json\n",
                                      std::string("--size ") + size + " --start " + c.start + " --girl 1" + writable);
      ASSERT_EQ(run.status, 0) << run.errors;
      const auto dump = readDump(run.out / "s.json");
      ASSERT_TRUE(dump);
      EXPECT_GE(dump->targets.size(), 2u) << "the scene's touch targets are in the dump";
      for (const std::string& fault : hitAreaFaults(*dump)) ADD_FAILURE() << fault;
    }
  }
}

// The rule itself catches what it is for: areas left as drawn, and two that overlap.
TEST(TouchTargets, TheRuleFailsAreasLeftSmallWithRoomAndAreasThatOverlap) {
  Dump d;
  d.safe = {0, 0, 320, 568};
  d.targets = {{"alone", {100, 100, 40, 40}, {100, 100, 40, 40}, 1},
               {"pressed", {200, 100, 40, 40}, {190, 90, 60, 60}, 1},
               {"close", {200, 150, 40, 40}, {190, 140, 60, 60}, 1},
               {"edge", {300, 400, 20, 20}, {290, 380, 30, 60}, 1}};
  const auto faults = hitAreaFaults(d);
  ASSERT_EQ(faults.size(), 4u) << ::testing::PrintToString(faults);
  EXPECT_NE(faults[0].find("alone is 40"), std::string::npos) << faults[0];
  EXPECT_NE(faults[2].find("pressed and close overlap"), std::string::npos) << faults[2];
  EXPECT_NE(faults[3].find("edge is 30"), std::string::npos) << "an area cut short by nothing but its own edge";
  // Met by a neighbour, or by the screen's edge with the picture against it: no fault.
  d.targets = {{"left", {100, 100, 40, 40}, {90, 90, 50, 60}, 1},
               {"right", {150, 100, 40, 40}, {140, 90, 60, 60}, 1},
               {"corner", {0, 0, 60, 30}, {0, 0, 60, 60}, 1}};
  EXPECT_TRUE(hitAreaFaults(d).empty()) << ::testing::PrintToString(hitAreaFaults(d));
}

}  // namespace

namespace {

// The dressed girl of a dump: every shown picture of her, her clothes and make-up, with its
// world box, in tree order.
std::vector<std::string> girlPictures(const JsonValue& node) {
  std::vector<std::string> out;
  if (!node["visible"].boolean()) return out;
  if (node["texture"].isString() && node["texture"].string().rfind("P4_Char", 0) == 0) {
    const Box b = boxOf(node["box"]);
    char where[96];
    std::snprintf(where, sizeof where, " at %.1f,%.1f %.1fx%.1f", b.x, b.y, b.w, b.h);
    out.push_back(node["texture"].string() + where);
  }
  for (const auto& child : node["children"].array()) {
    const auto more = girlPictures(child);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

std::optional<Box> firstOf(const JsonValue& node, const std::string& cls) {
  if (node["class"].string() == cls) return boxOf(node["box"]);
  for (const auto& child : node["children"].array()) {
    if (auto found = firstOf(child, cls)) return found;
  }
  return std::nullopt;
}

// The window folds open, becomes a split screen's half and then a tablet with its bars, while
// a child dresses her girl: the room is laid out again each time (its webs in the new
// corners), nothing is started again, and the outfit she chose stays on, to the pixel's place.
TEST(ScreenChanges, AFoldASplitScreenAndTheBarsMidActivityReLayTheSceneAndKeepWhatTheChildMade) {
  const std::string dress = "tap 78 65\nwait 1\ntap 690 660\nwait 1.2\ntap 198 65\nwait 1\ntap 690 546\nwait 1.2\n";
  const RunResult run = runScript("wait 3\n" + dress +
                                      "dump phone.json\n"
                                      "screen 1768 2208\nwait 0.5\ndump fold.json\n"
                                      "screen 1080 1100 0 0 0 63\nwait 0.5\ndump split.json\nshot split.png\n"
                                      "screen 1536 2048 0 48 0 96\nwait 0.5\ndump tablet.json\n"
                                      "tap 690 432\nwait 1.2\ndump after.json\n",
                                  startIn("P4_DressUp", 2, "640x1136"));
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(linesWith(run.log, {R"("event":"scene")"}).size(), 1u) << "the room is never started again";
  EXPECT_EQ(linesWith(run.log, {R"("event":"screen")"}).size(), 3u);
  const auto phone = JsonValue::parse(slurp(run.out / "phone.json"));
  ASSERT_TRUE(phone);
  const auto dressed = girlPictures(*phone);
  ASSERT_GT(dressed.size(), 10u);
  for (const char* name : {"fold.json", "split.json", "tablet.json"}) {
    const auto later = JsonValue::parse(slurp(run.out / name));
    ASSERT_TRUE(later) << name;
    EXPECT_EQ(girlPictures(*later), dressed) << name << ": the girl as the child dressed her";
    // The corner web in the visible corner of the new screen.
    const Box visible = boxOf((*later)["screen"]["visible"]);
    const auto web = firstOf(*later, "CornerWeb");
    ASSERT_TRUE(web) << name;
    EXPECT_NEAR(web->x, visible.x, 0.5) << name;
    EXPECT_NEAR(web->y + web->h, visible.y + visible.h, 0.5) << name;
  }
  // On the tablet with its bars, the next item is still where it is drawn.
  const auto after = JsonValue::parse(slurp(run.out / "after.json"));
  ASSERT_TRUE(after);
  EXPECT_NE(girlPictures(*after), dressed) << "a tap after the changes still dresses her";
}

}  // namespace
