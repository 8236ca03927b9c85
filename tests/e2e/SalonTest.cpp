// The hair salon through the scripted runner: its panel pages, tool choice, the move threshold,
// the tools' sounds and the hair's look.

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "Classes/salon/SalonLayout.h"
#include "RenderedMix.h"
#include "RunScript.h"
#include "engine/render/Image.h"

namespace e2e {
namespace {

// Started in the salon with girl `girl`: it is created at launch and has put its tools on the
// panel by 1.5 s; the script begins with `visit()`, a wait until then.
// Every frame drawn, as a device draws them: what the salon shows a frame late (its hair tiles,
// the still picture) is seen the way a child sees it.
std::string inSalon(int girl = 1) { return startIn("HairSalon", girl) + " --draw-every 1"; }
const std::string kSmall = inSalon();
std::string visit() { return "wait 3\n"; }

// A salon-layer canvas point as a script point: the layer stands at 84 % height, 80 points down.
std::string at(double x, double y) {
  const double sy = 568.0 / 1024;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.1f %.1f", x, (0.84 * y * sy + 568 * 0.16 - 80) / sy);
  return buf;
}
std::string tap(double x, double y) { return "tap " + at(x, y) + "\n"; }
// A drag over the front hair.
const std::string kHairDrag = "drag " + at(300, 820) + " " + at(470, 900) + " 0.3\nwait 0.1\n";
const std::string kNext = tap(736, 199) + "wait 0.4\n";
const std::string kPrev = tap(30, 199) + "wait 0.4\n";

// The files of the effects the log started, in order.
std::vector<std::string> effects(const std::string& log) {
  std::vector<std::string> out;
  const std::regex file(R"re("event":"effect","file":"([^"]+)")re");
  for (const std::string& line : linesWith(log, {R"("event":"effect")"})) {
    std::smatch m;
    if (std::regex_search(line, m, file)) out.push_back(m[1]);
  }
  return out;
}

// The tool effects of the salon only (no clicks, taps or voice lines).
std::vector<std::string> toolEffects(const std::string& log) {
  std::vector<std::string> out;
  const size_t salon = log.find(R"("name":"HairSalon")");
  if (salon == std::string::npos) return out;
  for (const std::string& f : effects(log.substr(salon))) {
    if (f != "other sound.mp3" && f != "Tap sound.mp3" && f.find("Vocal_") != 0 && f.find("time to visit") != 0)
      out.push_back(f);
  }
  return out;
}

// How many nodes of a dump show `texture` and are visible.
int visibleCount(const std::string& dump, const std::string& texture) {
  const std::regex node("\"texture\":\"" + texture + R"re("[^{}]*?"visible":true)re");
  return static_cast<int>(std::distance(std::sregex_iterator(dump.begin(), dump.end(), node), std::sregex_iterator()));
}

// The position of the first node showing `texture`.
std::pair<double, double> posOf(const std::string& dump, const std::string& texture) {
  const std::regex node("\"texture\":\"" + texture + R"re(","pos":\[([-0-9.e]+),([-0-9.e]+)\])re");
  std::smatch m;
  if (!std::regex_search(dump, m, node)) return {NAN, NAN};
  return {std::stod(m[1]), std::stod(m[2])};
}

void expectNoMissingAssets(const RunResult& run) {
  const auto missing = linesWith(run.log, {"missing_asset"});
  EXPECT_TRUE(missing.empty()) << missing.front();
}

const char* const kToolImages[] = {"Panel_ShampooBottle.png", "Panel_Towel.png",     "Panel_Shower.png",
                                   "Panel_Hairoil.png",       "Panel_Comb.png",      "Panel_Dryer.png",
                                   "Panel_Scissor.png",       "Panel_Trimmer.png",   "Panel_Straightner.png",
                                   "Panel_Curlytool.png",     "Panel_SoftCurly.png", "ToolRazor.png"};

TEST(Salon, EachPageShowsItsToolsAndChoosesItsFirst) {
  std::string script = visit();
  // Each page dumped after its drag, which also sends the hint hand away.
  for (int page = 1; page <= 6; ++page) script += kHairDrag + "dump page" + std::to_string(page) + ".json\n" + kNext;
  script += "dump after-last.json\n";
  for (int page = 6; page > 1; --page) script += kPrev;
  script += kPrev + "dump back.json\n";
  const RunResult run = runScript(script, kSmall);
  ASSERT_EQ(run.status, 0) << run.errors;

  const struct {
    std::vector<int> tools;
    int bottles;
    const char* effect;
  } pages[] = {{{1, 2, 3}, 0, "shampoo rub.mp3"},
               {{4, 5, 6}, 0, "blower.mp3"},
               {{7, 8, 12}, 0, "scissor cut.mp3"},
               {{9, 10, 11}, 0, "hair design machine sound.mp3"},
               {{}, 6, "spray.mp3"},
               {{}, 6, "spray.mp3"}};
  // The opening reset leaves the shampoo chosen: page 1's drag rubs it in.
  const auto played = toolEffects(run.log);
  ASSERT_EQ(played.size(), 6u) << run.log;
  for (int page = 1; page <= 6; ++page) {
    const std::string dump = slurp(run.out / ("page" + std::to_string(page) + ".json"));
    for (int tool = 1; tool <= 12; ++tool) {
      const bool shown = std::count(pages[page - 1].tools.begin(), pages[page - 1].tools.end(), tool) > 0;
      EXPECT_EQ(visibleCount(dump, kToolImages[tool - 1]), shown ? 1 : 0) << "page " << page << " tool " << tool;
    }
    EXPECT_EQ(visibleCount(dump, "Color_Bottle_Part2.png"), pages[page - 1].bottles) << "page " << page;
    EXPECT_EQ(visibleCount(dump, "Nxt_Button.png"), page < 6 ? 1 : 0) << "page " << page;
    EXPECT_EQ(visibleCount(dump, "Prev_Button.png"), page > 1 ? 1 : 0) << "page " << page;
    EXPECT_EQ(played[page - 1], pages[page - 1].effect) << "page " << page;
  }
  // Next on page 6 and Prev on page 1 are hidden: the extra presses did nothing.
  EXPECT_EQ(linesWith(run.log, {R"("file":"other sound.mp3")"}).size(), 10u);
  EXPECT_EQ(visibleCount(slurp(run.out / "after-last.json"), "Color_Bottle_Part2.png"), 6);
  EXPECT_EQ(visibleCount(slurp(run.out / "back.json"), "Panel_ShampooBottle.png"), 1);
}

TEST(Salon, EveryToolAndBottleStartsItsSoundOnTheFirstMove) {
  // On a page the tool chosen on arrival is tapped last (a moving tool refuses taps).
  struct Item {
    int item = 0;
    const char* effect = "spray.mp3";  // every bottle's
  };
  const Item page[6][6] = {
      {{2, "towel.mp3"}, {3, "shower.mp3"}, {1, "shampoo rub.mp3"}},
      {{4, "hair restoration.mp3"}, {5, "comb.mp3"}, {6, "blower.mp3"}},
      {{8, "hair trimmer.mp3"}, {12, "razer.mp3"}, {7, "scissor cut.mp3"}},
      {{9, "hair straightener.mp3"}, {11, "hair design machine sound.mp3"}, {10, "hair design machine sound.mp3"}},
      {{2}, {3}, {4}, {5}, {6}, {1}},
      {{8}, {9}, {10}, {11}, {12}, {7}},
  };
  std::string script = visit();
  std::vector<std::string> expected;
  for (int p = 0; p < 6; ++p) {
    if (p > 0) {
      script += kNext + kHairDrag;  // the page's own choice
      expected.push_back(page[p][p >= 4 ? 5 : 2].effect);
    }
    for (const auto& item : page[p]) {
      if (item.item == 0) break;
      static const double tools[12][2] = {{140, 177}, {397, 109}, {631, 146}, {395, 136}, {641, 88}, {158, 97},
                                          {154, 99},  {396, 93},  {405, 125}, {136, 113}, {637, 99}, {649, 90}};
      script +=
          p >= 4 ? tap(93.0 + 115 * ((item.item - 1) % 6), 125) : tap(tools[item.item - 1][0], tools[item.item - 1][1]);
      script += "wait 0.2\n" + kHairDrag;
      expected.push_back(item.effect);
    }
  }
  const RunResult run = runScript(script, kSmall);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(toolEffects(run.log), expected);
  EXPECT_EQ(linesWith(run.log, {R"("file":"Tap sound.mp3")"}).size(), 24u) << "every tool and bottle was chosen";
  EXPECT_EQ(linesWith(run.log, {R"("file":"razer.mp3","loop":false)"}).size(), 1u) << "the razor's sound plays once";
  // Every drag's end stopped its effect.
  EXPECT_GE(linesWith(run.log, {"effects_stopped"}).size(), expected.size());
  expectNoMissingAssets(run);
}

TEST(Salon, OnlyAMoveOfTenUnitsWorksAToolAndTheTouchEndRearmsItsSound) {
  // 10 layer units are 24 canvas units across: a step of 20 is too short, of 30 enough.
  const std::string down = "down " + at(300, 800) + "\n";
  // The towel first, so that the shampoo (chosen at the opening) can be chosen again by a tap.
  const RunResult run =
      runScript(visit() + tap(397, 109) + "wait 0.2\n" + tap(140, 177) + "wait 0.2\n" + down + "move " + at(320, 800) +
                    "\nmove " + at(330, 800) + "\nmove " + at(334, 800) + "\nmove " + at(380, 800) + "\nup " +
                    at(380, 800) + "\nwait 0.1\n" + kHairDrag + tap(140, 177) + "wait 0.1\n",
                kSmall);
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto rubs = linesWith(run.log, {R"("file":"shampoo rub.mp3","loop":true)"});
  ASSERT_EQ(rubs.size(), 2u) << "one start per drag";
  const auto taps = linesWith(run.log, {R"("file":"Tap sound.mp3")"});
  ASSERT_EQ(taps.size(), 2u) << "a tap on the wobbling tool chooses nothing";
  // The first start waited for the move 30 units away, two frames after the touch began.
  const double down_t = timeOf(taps[1]) + 0.2 + 1 / 60.0;
  EXPECT_NEAR(timeOf(rubs[0]) - down_t, 2 / 60.0, 0.02);
}

TEST(Salon, ADragEndingOnThePanelChoosesNothing) {
  const RunResult run = runScript(
      visit() + tap(397, 109) + "wait 0.2\ndrag " + at(300, 800) + " " + at(140, 177) + " 0.3\nwait 0.1\n" + kHairDrag,
      kSmall);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(toolEffects(run.log), (std::vector<std::string>{"towel.mp3", "towel.mp3"}));
  EXPECT_EQ(linesWith(run.log, {R"("file":"Tap sound.mp3")"}).size(), 1u);
}

TEST(Salon, TheOpeningResetPutsTheToolsOnThePanel) {
  // The salon is made at launch; its reset runs 1.5 s later, when a fade into it would end.
  const RunResult run = runScript(visit() + "dump rest.json\n", kSmall);
  ASSERT_EQ(run.status, 0) << run.errors;
  const double sx = 320.0 / 768, sy = 568.0 / 1024;
  const std::string dump = slurp(run.out / "rest.json");
  const auto dryer = posOf(dump, "Panel_Dryer.png");  // made outside the screen at x 830
  EXPECT_NEAR(dryer.first, 158 * sx, 0.01);
  EXPECT_NEAR(dryer.second, 97 * sy, 0.01);
  const auto shampoo = posOf(dump, "Panel_ShampooBottle.png");
  EXPECT_NEAR(shampoo.first, 140 * sx, 0.01);
  EXPECT_NEAR(shampoo.second, 177 * sy, 0.01);
  const auto stopped = linesWith(run.log, {"effects_stopped"});
  ASSERT_FALSE(stopped.empty());
  EXPECT_NEAR(timeOf(stopped.back()), 1.5, 0.02);
  EXPECT_EQ(linesWith(run.log, {R"("file":"time to visit the hair salon.mp3")"}).size(), 1u);
}

// Whether a pixel is a shade of `tint`: k times it, for some k; outlines are dark shades too.
bool isShadeOf(const uint8_t* p, const int (&tint)[3]) {
  const double t[3] = {double(tint[0]), double(tint[1]), double(tint[2])};
  const double k = (p[0] * t[0] + p[1] * t[1] + p[2] * t[2]) / (t[0] * t[0] + t[1] * t[1] + t[2] * t[2]);
  double err = 0;
  for (int c = 0; c < 3; ++c) err = std::max(err, std::abs(p[c] - k * t[c]));
  return k > 0.15 && err < 45;
}

// The pixels of a shot over the top of her head, above the forehead (salon-layer points).
std::vector<const uint8_t*> topOfTheHead(const engine::Image& shot) {
  std::vector<const uint8_t*> pixels;
  for (double y : {760.0, 820.0, 900.0}) {
    for (int column = 0; column <= 17; ++column) {
      const double x = 300 + column * 10;
      const double sy = 568.0 / 1024, screenY = 0.84 * y * sy + 568 * 0.16 - 80;
      pixels.push_back(
          shot.at(static_cast<int>(x * shot.width / 768), static_cast<int>((568 - screenY) * shot.height / 568)));
    }
  }
  return pixels;
}

const int kHairColours[3][3] = {{251, 70, 92}, {62, 193, 6}, {158, 77, 241}};

// A pixel with some of `tint` in it: its hue within 35 degrees of the tint's and of some
// colour, even where a lock's tip lets the wallpaper through.
bool isTintedBy(const uint8_t* p, const int (&tint)[3]) {
  auto hue = [](double r, double g, double b, double& s, double& v) {
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
    s = mx > 0 ? d / mx : 0;
    v = mx / 255;
    if (d == 0) return 0.0;
    double h = mx == r ? std::fmod((g - b) / d, 6.0) : mx == g ? (b - r) / d + 2 : (r - g) / d + 4;
    h *= 60;
    return h < 0 ? h + 360 : h;
  };
  double s = 0, v = 0, ts = 0, tv = 0;
  const double h = hue(p[0], p[1], p[2], s, v), th = hue(tint[0], tint[1], tint[2], ts, tv);
  const double gap = std::abs(h - th);
  return std::min(gap, 360 - gap) < 35 && s > 0.3 && v > 0.2;
}

// Above the forehead every girl's head is hair of her colour, not bare scalp.
TEST(Salon, TheDefaultStyleCoversTheTopOfTheHead) {
  for (int girl = 1; girl <= 3; ++girl) {
    const RunResult run = runScript(visit() + "wait 1\nshot rest.png\n", inSalon(girl));  // the first hint is over
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto shot = engine::Image::loadFile((run.out / "rest.png").string());
    ASSERT_TRUE(shot.has_value());
    const std::vector<const uint8_t*> pixels = topOfTheHead(*shot);
    const auto hair = std::count_if(pixels.begin(), pixels.end(),
                                    [&](const uint8_t* p) { return isShadeOf(p, kHairColours[girl - 1]); });
    EXPECT_GE(hair, static_cast<long>(pixels.size() * 9 / 10)) << "girl " << girl;
    expectNoMissingAssets(run);
  }
}

// Her hair at the start rounds off into a crown: its top is highest over the middle of her
// head and falls away towards her temples, rather than ending in one flat line.
TEST(Salon, TheStartHairRoundsOffIntoACrown) {
  for (int girl = 1; girl <= 3; ++girl) {
    SCOPED_TRACE("girl " + std::to_string(girl));
    const RunResult run = runScript(visit() + "wait 1\nshot rest.png\n", inSalon(girl));
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto shot = engine::Image::loadFile((run.out / "rest.png").string());
    ASSERT_TRUE(shot.has_value());
    // The highest row of hair, a faded tip's included, in a column `x` points from the middle
    // of her head (screen points from the top), going up from above her brows.
    const double k = shot->width / 320.0, middle = 386 * 320.0 / 768;
    auto top = [&](double x) {
      const int column = static_cast<int>((middle + x) * k);
      int row = static_cast<int>(200 * k);  // above her brows: in her hair
      while (row > 0 && isTintedBy(shot->at(column, row - 1), kHairColours[girl - 1])) --row;
      return row / k;
    };
    const double crown = std::min({top(-10), top(0), top(10)});
    for (double side : {-80.0, 80.0}) {
      EXPECT_GT(top(side), crown + 20) << "at " << side << " points from the middle";
      EXPECT_GT(top(side), top(side / 2) + 5) << "at " << side << " points from the middle";
    }
  }
}

// A sweep of blue dye shows at once where it went, and the hair it missed stays as it was:
// none of her head goes bare where the strands were drawn again.
TEST(Salon, DyedStrandsShowTheirNewColourAndTheRestKeepTheirs) {
  const int blue[3] = {6, 68, 185};  // the second bottle
  std::string script = visit();
  for (int page = 1; page < 5; ++page) script += kNext;
  script += tap(208, 125) + "drag " + at(300, 820) + " " + at(340, 820) + " 0.3\nwait 0.5\nshot dyed.png\n";
  const RunResult run = runScript(script, kSmall);
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto shot = engine::Image::loadFile((run.out / "dyed.png").string());
  ASSERT_TRUE(shot.has_value());
  int dyed = 0, own = 0, neither = 0;
  for (const uint8_t* p : topOfTheHead(*shot)) {
    if (isShadeOf(p, blue)) {
      ++dyed;
    } else if (isShadeOf(p, kHairColours[0])) {
      ++own;
    } else {
      ++neither;
    }
  }
  EXPECT_GE(dyed, 5) << "the dye does not show";
  EXPECT_GE(own, 20) << "the dye shows where it did not go";
  EXPECT_LE(neither * 10, dyed + own + neither) << "her head shows through the hair";
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// A child let loose: random taps on every page button, tool and bottle, and random drags and
// scribbles anywhere, for a quarter of a minute of play. The salon must not crash or lose a picture.
// A full visit for each girl, as the game's output renders it: every tool and bottle worked
// over the hair by a quick hand, which is praised again and again.
TEST(Salon, AFullVisitSoundsAsAGoodMixForEveryGirl) {
  static const double tools[12][2] = {{140, 177}, {397, 109}, {631, 146}, {395, 136}, {641, 88}, {158, 97},
                                      {154, 99},  {396, 93},  {405, 125}, {136, 113}, {637, 99}, {649, 90}};
  const int onPage[4][3] = {{2, 3, 1}, {4, 5, 6}, {8, 12, 7}, {9, 11, 10}};
  std::string script = visit();
  for (int p = 0; p < 6; ++p) {
    if (p > 0) script += kNext;
    for (int i = 0; i < (p < 4 ? 3 : 6); ++i) {
      script += p < 4 ? tap(tools[onPage[p][i] - 1][0], tools[onPage[p][i] - 1][1]) : tap(93.0 + 115 * i, 125);
      script += "wait 0.1\n";
      for (int d = 0; d < 3; ++d) script += "drag " + at(260 + 40 * d, 800) + " " + at(480, 900 - 30 * d) + " 0.25\n";
    }
  }
  script += "wait 4\n";
  for (int girl = 1; girl <= 3; ++girl) {
    const fs::path dir =
        fs::temp_directory_path() / ("ggp-salon-mix-" + std::to_string(::getpid()) + "-" + std::to_string(girl));
    const RunResult run = runScript(script, inSalon(girl) + " --audio-out " + (dir / "mix.wav").string());
    ASSERT_EQ(run.status, 0) << run.errors;
    expectAGoodMix(dir / "mix.wav", "the salon, girl " + std::to_string(girl), 5);
    if (!::testing::Test::HasFailure()) fs::remove_all(dir);
  }
}

TEST(Salon, ALongRandomSessionWithEveryTool) {
  const double items[][2] = {{736, 199}, {30, 199},  {140, 177}, {397, 109}, {631, 146}, {395, 136}, {641, 88},
                             {158, 97},  {154, 99},  {396, 93},  {405, 125}, {136, 113}, {637, 99},  {649, 90},
                             {93, 125},  {208, 125}, {323, 125}, {438, 125}, {553, 125}, {668, 125}};
  uint32_t r = 12345;
  auto next = [&r](uint32_t n) {
    r = r * 1664525u + 1013904223u;
    return (r >> 8) % n;
  };
  std::string script = visit() + "wait 1\nshot start.png\n";
  for (int i = 0; i < 30; ++i) {
    const auto& item = items[next(20)];
    script += tap(item[0], item[1]);
    for (int d = 0, drags = 1 + next(3); d < drags; ++d) {
      const double x1 = next(768), y1 = 150 + next(1000), x2 = next(768), y2 = 150 + next(1000);
      script += "drag " + at(x1, y1) + " " + at(x2, y2) + " " + std::to_string(0.1 + next(2) / 10.0) + "\n";
    }
  }
  script += "wait 1\nshot end.png\ndump end.json\n";
  const RunResult run = runScript(script, kSmall);
  ASSERT_EQ(run.status, 0) << run.errors;
  expectNoMissingAssets(run);
  const auto start = engine::Image::loadFile((run.out / "start.png").string());
  const auto end = engine::Image::loadFile((run.out / "end.png").string());
  ASSERT_TRUE(start && end);
  // Nothing is left in the air beside her (a tool, foam, the hint), and her mouth and chin
  // are drawn as they were (screen points from the top left).
  const struct {
    int x0, y0, x1, y1;
    const char* what;
  } unchanged[] = {{0, 120, 30, 420, "the backdrop left of her"},
                   {290, 120, 320, 420, "the backdrop right of her"},
                   {130, 330, 190, 380, "her mouth and chin"}};
  const int k = end->width / 320;
  for (const auto& part : unchanged) {
    int differ = 0;
    for (int y = part.y0 * k; y < part.y1 * k; ++y) {
      for (int x = part.x0 * k; x < part.x1 * k; ++x) {
        const uint8_t *a = start->at(x, y), *b = end->at(x, y);
        differ += std::abs(a[0] - b[0]) > 32 || std::abs(a[1] - b[1]) > 32 || std::abs(a[2] - b[2]) > 32;
      }
    }
    EXPECT_LE(differ, (part.x1 - part.x0) * (part.y1 - part.y0) * k * k / 100) << part.what;
  }
  // The top of her head is hair, her own colour or a bottle's, whatever was cut or dyed.
  int hair = 0;
  const std::vector<const uint8_t*> top = topOfTheHead(*end);
  for (const uint8_t* p : top) {
    bool dyed = isShadeOf(p, kHairColours[0]);
    for (const auto& bottle : salon::kBottles) {
      const int tint[3] = {bottle.colour.r, bottle.colour.g, bottle.colour.b};
      dyed = dyed || isShadeOf(p, tint);
    }
    hair += dyed;
  }
  EXPECT_GE(hair, static_cast<int>(top.size() * 8 / 10)) << "her head shows through the hair";
  // The panel shows one page whole: its tools or bottles, and nothing of another page.
  const std::string dump = slurp(run.out / "end.json");
  bool onePage = false;
  for (const salon::PageEntry& page : salon::kPages) {
    bool matches = visibleCount(dump, "Color_Bottle_Part2.png") == (page.bottles ? 6 : 0);
    for (int tool = 1; tool <= salon::kToolCount; ++tool) {
      const bool listed = !page.bottles && std::count(page.items.begin(), page.items.end(), tool) > 0;
      matches = matches && visibleCount(dump, kToolImages[tool - 1]) == (listed ? 1 : 0);
    }
    onePage = onePage || matches;
  }
  EXPECT_TRUE(onePage) << "the panel shows no page whole";
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// Into the salon without waiting: the script goes on as the salon is made (at launch), when a
// fade into it would start.
const std::string kEnter;

TEST(Salon, ATouchEndStopsTheToolsSoundAndLeavesTheVoiceLineToBeHeardWhole) {
  // The opening line starts 1.5 s in; a shampoo drag ends while she is still speaking.
  const RunResult run = runScript(kEnter + "wait 1.7\n" + kHairDrag + "wait 2\n", kSmall);
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto line = linesWith(run.log, {R"("file":"time to visit the hair salon.mp3")"});
  const auto rub = linesWith(run.log, {R"("file":"shampoo rub.mp3","loop":true)"});
  ASSERT_EQ(line.size(), 1u);
  ASSERT_EQ(rub.size(), 1u);
  bool rubStopped = false;
  for (const std::string& stop : linesWith(run.log, {"effects_stopped"})) {
    const double t = timeOf(stop);
    if (t > timeOf(rub[0]) && t < timeOf(rub[0]) + 0.4) rubStopped = true;
    if (t > timeOf(line[0]) && t < timeOf(line[0]) + 2.4) {
      EXPECT_NE(stop.find(R"("except":"voice")"), std::string::npos) << "the opening line was cut: " << stop;
    }
  }
  EXPECT_TRUE(rubStopped) << "the rub played on after the finger lifted";
}

TEST(Salon, TheDryerBlowsTowardsTheHair) {
  // Held left of her head, moved up and down on the spot (12 layer units a move).
  std::string script = kEnter + "wait 2\n" + kNext + "down " + at(100, 640) + "\n";
  for (int i = 0; i < 30; ++i) script += "move " + at(100, i % 2 ? 614 : 640) + "\n";
  script += "shot blowing.png\nup " + at(100, 640) + "\n";
  const RunResult run = runScript(script, kSmall);
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto shot = engine::Image::loadFile((run.out / "blowing.png").string());
  ASSERT_TRUE(shot.has_value());
  // Pale blue-white air, on either side of the dryer.
  auto air = [&](double x0, double x1) {
    int n = 0;
    for (double x = x0; x <= x1; x += 2) {
      for (double y = 600; y <= 660; y += 2) {
        const double sy = 568.0 / 1024, screenY = 0.84 * y * sy + 568 * 0.16 - 80;
        const uint8_t* p =
            shot->at(static_cast<int>(x * shot->width / 768), static_cast<int>((568 - screenY) * shot->height / 568));
        n += p[1] > 200 && p[2] > 200 && p[1] > p[0] + 8;
      }
    }
    return n;
  };
  const int towards = air(140, 200), away = air(0, 60);
  EXPECT_GT(towards, 20) << "no air between the dryer and her head";
  EXPECT_LT(away * 4, towards) << "the air goes away from her head";
}

TEST(Salon, TheHintSweepsTheChosenToolOverTheHairWhereCopyingItWorks) {
  const double sx = 320.0 / 768, sy = 568.0 / 1024;
  // The fade ends 1.5 s in; the hand sweeps from 2.4 s to 3.4 s.
  const RunResult run = runScript(
      kEnter + "wait 2.9\ndump hint.json\nwait 1\ndrag " + at(290, 800) + " " + at(480, 880) + " 1\ndump copied.json\n",
      kSmall);
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::string hint = slurp(run.out / "hint.json");
  EXPECT_EQ(visibleCount(hint, "HairSalonHand.png"), 1) << "the first showing is over before the fade ends";
  EXPECT_EQ(visibleCount(hint, "Panel_ShampooBottle.png"), 2) << "the hand holds the shampoo (and the panel its own)";
  const auto hand = posOf(hint, "HairSalonHand.png");
  EXPECT_GE(hand.first, 290 * sx);
  EXPECT_LE(hand.first, 480 * sx);
  EXPECT_GE(hand.second, 800 * sy);
  EXPECT_LE(hand.second, 880 * sy) << "the hand sweeps over the front hair";
  EXPECT_GE(visibleCount(slurp(run.out / "copied.json"), "ShampooBubble.png"), 5) << "copying the hint makes foam";
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// Next tapped before the opening reset (1.5 s in): the reset must leave page 2's dryer chosen,
// not bring the shampoo back to lather unseen.
TEST(Salon, AnEarlyNextKeepsThePageItShows) {
  const RunResult run =
      runScript("wait 0.5\n" + kNext + "wait 1\ndump page2.json\n" + kHairDrag + "dump dragged.json\n", kSmall);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(toolEffects(run.log), std::vector<std::string>{"blower.mp3"}) << "the drag dries, it does not lather";
  const std::string page2 = slurp(run.out / "page2.json"), dragged = slurp(run.out / "dragged.json");
  const size_t bottle = page2.find(R"("texture":"Panel_ShampooBottle.png")");
  ASSERT_NE(bottle, std::string::npos);
  EXPECT_NE(page2.substr(bottle, 300).find(R"("running_actions":0)"), std::string::npos)
      << "the hidden shampoo wobbles: " << page2.substr(bottle, 300);
  const size_t dryer = page2.find(R"("texture":"Panel_Dryer.png")");
  ASSERT_NE(dryer, std::string::npos);
  EXPECT_NE(page2.substr(dryer, 300).find(R"("running_actions":1)"), std::string::npos) << "the dryer is chosen";
  EXPECT_EQ(visibleCount(dragged, "ShampooBubble.png"), visibleCount(page2, "ShampooBubble.png")) << "no new foam";
}

// Her praise follows about one drag in nine, never a tap, whether it chooses a tool or not.
TEST(Salon, PraiseFollowsAboutOneDragInNineAndNoTap) {
  auto praised = [](const RunResult& run) { return linesWith(run.log, {R"("file":"Vocal_Hair_Salon)"}).size(); };
  size_t afterDrags = 0;
  const int kDrags = 60;
  for (int seed : {1, 2, 3}) {
    std::string script = visit();
    for (int i = 0; i < kDrags; ++i) script += kHairDrag + "wait 0.2\n";
    const RunResult run = runScript(script, kSmall + " --seed " + std::to_string(seed));
    ASSERT_EQ(run.status, 0) << run.errors;
    afterDrags += praised(run);
  }
  // 180 drags: 20 expected; outside 8 to 36 is less than one chance in a thousand.
  EXPECT_GE(afterDrags, 8u);
  EXPECT_LE(afterDrags, 36u);

  std::string taps = visit();
  for (int i = 0; i < 30; ++i) {
    taps += tap(397, 109) + "wait 0.2\n" + tap(140, 177) + "wait 0.2\n";  // towel, shampoo: each chosen
    taps += tap(140, 177) + "wait 0.2\n" + tap(380, 800) + "wait 0.2\n";  // the wobbling tool, her face
  }
  const RunResult run = runScript(taps, kSmall + " --seed 4");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(linesWith(run.log, {R"("file":"Tap sound.mp3")"}).size(), 60u) << "every other tap chose a tool";
  EXPECT_EQ(praised(run), 0u);
}

}  // namespace
}  // namespace e2e
