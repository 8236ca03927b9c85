// A drawing context lost without warning, as a browser may lose it, in the middle of what a
// child makes: the salon's hair (drawn from offscreen tiles) and the spa's mask painted
// mid-stroke must come back as they were. Each script is run twice, once with the loss and
// once with a plain frame in its place, and every shot of the two runs compared as the browser
// test compares pictures (a pixel differs where a channel is off by more than 32; at most
// 0.25 % may): while the tiles are drawn again the strands draw themselves, a little
// otherwise at their edges.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <regex>
#include <string>

#include "RunScript.h"
#include "engine/render/Image.h"

namespace e2e {
namespace {

// A salon-layer canvas point as a script point: the layer stands at 84 % height, 80 points down.
std::string salonPoint(double x, double y) {
  const double sy = 568.0 / 1024;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.1f %.1f", x, (0.84 * y * sy + 568 * 0.16 - 80) / sy);
  return buf;
}

std::string salonScript() {
  std::string s = "wait 3\n";
  for (int page = 1; page < 5; ++page) s += "tap " + salonPoint(736, 199) + "\nwait 0.4\n";  // to the dyes
  s += "tap " + salonPoint(208, 125) + "\n";                                                 // the blue bottle
  s += "drag " + salonPoint(300, 820) + " " + salonPoint(340, 820) + " 0.3\nwait 0.5\nshot before.png\n";
  s += "lose-context\nshot after.png\n";
  s += "drag " + salonPoint(300, 860) + " " + salonPoint(360, 860) + " 0.3\nwait 0.5\nshot dyed-on.png\n";
  return s;
}

// The first brush taken up and drawn over her face; the context goes with the finger down.
const char* const kSpaScript =
    "wait 4\ndown 210 90\nmove 300 500\nmove 380 560\nmove 450 600\nmove 420 520\nmove 330 480\n"
    "shot before.png\nlose-context\nshot after.png\n"
    "move 350 650\nmove 300 560\nup 300 560\nwait 1\nshot painted-on.png\n";

struct Case {
  const char* name;
  const char* scene;
  std::string script;
  const char* shots[3];
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class LostContext : public ::testing::TestWithParam<Case> {};

TEST_P(LostContext, TheSameRunWithoutTheLossShowsTheSame) {
  const Case& c = GetParam();
  const std::string options = startIn(c.scene, 1, "640x1136") + " --draw-every 1";
  const std::string plain = std::regex_replace(c.script, std::regex("lose-context"), "wait 0.0166667");
  ASSERT_NE(plain, c.script);
  const RunResult lost = runScript(c.script, options);
  const RunResult kept = runScript(plain, options);
  ASSERT_EQ(lost.status, 0) << lost.errors;
  ASSERT_EQ(kept.status, 0) << kept.errors;
  EXPECT_TRUE(linesWith(lost.log, {"pixels were lost"}).empty()) << "nothing the child made was given up";
  for (const char* shot : c.shots) {
    const auto a = engine::Image::loadFile((lost.out / shot).string());
    const auto b = engine::Image::loadFile((kept.out / shot).string());
    ASSERT_TRUE(a && b) << shot;
    ASSERT_EQ(a->pixels.size(), b->pixels.size());
    int worst = 0;
    size_t off = 0;
    for (size_t i = 0; i < a->pixels.size(); i += 4) {
      int most = 0;
      for (size_t k = 0; k < 3; ++k) most = std::max(most, std::abs(a->pixels[i + k] - b->pixels[i + k]));
      worst = std::max(worst, most);
      off += most > 32;
    }
    EXPECT_LE(off * 400, a->pixels.size() / 4) << shot << ": " << off << " pixels differ, by up to " << worst;
  }
}

INSTANTIATE_TEST_SUITE_P(
    MidPlay, LostContext,
    ::testing::Values(
        Case{"SalonHairTiles", "HairSalon", salonScript(), {"before.png", "after.png", "dyed-on.png"}},
        Case{"SpaMaskMidStroke", "halloween_spa", kSpaScript, {"before.png", "after.png", "painted-on.png"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace e2e
