// Her work waits where she left it: the app goes to the background inside an activity and is
// killed there; started again, the main screen offers to go on, and the activity opens
// through the round fade exactly as it was, node for node and pixel for pixel.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "RunScript.h"
#include "engine/render/Image.h"

namespace {

using namespace e2e;

// A salon-layer canvas point as a script point (the salon's layer stands at 84 % height).
std::string salonAt(double x, double y) {
  const double sy = 568.0 / 1024;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.1f %.1f", x, (0.84 * y * sy + 568 * 0.16 - 80) / sy);
  return buf;
}
std::string salonTap(double x, double y) { return "tap " + salonAt(x, y) + "\nwait 0.2\n"; }
std::string salonDrag(double x1, double y1, double x2, double y2) {
  return "drag " + salonAt(x1, y1) + " " + salonAt(x2, y2) + " 0.3\nwait 0.1\n";
}

// Foam, a wet rinse, a cut and a streak of blue: length, shown, colour and wetness all changed.
std::string salonWork() {
  const std::string next = salonTap(736, 199) + "wait 0.2\n";
  return "wait 3\n" + salonDrag(300, 820, 470, 900) + salonDrag(300, 820, 470, 900) + salonTap(631, 146) +
         salonDrag(300, 820, 470, 900) + next + next + salonTap(154, 99) + salonDrag(250, 700, 520, 760) + next + next +
         salonTap(208, 125) + salonDrag(300, 820, 340, 820);
}

// Half a blue mask brushed on: what the canvas holds is the only record of it.
std::string spaWork() {
  std::ostringstream s;
  s << "wait 6\ndown 210 90\n";
  for (int i = 0; i < 40; ++i) s << "move " << 300 + 4 * i << " " << 560 + std::lround(30 * std::sin(i / 5.0)) << "\n";
  s << "up 460 560\n";
  return s.str();
}

// Hair, lips and hair again at the make-up table.
const std::string kMakeUpWork = "wait 3\ntap 697 519\nwait 1\ntap 596 114\nwait 1.5\ntap 697 519\nwait 1.5\n";
// A dress, something to carry, and the carried things' second page.
const std::string kDressUpWork =
    "wait 3.5\ntap 690 660\nwait 1.2\ntap 558 65\nwait 1\ntap 690 774\nwait 1.2\n"
    "tap 696 248\nwait 1.5\n";

struct Activity {
  const char* scene;
  int girl;
  std::string work;
};

void PrintTo(const Activity& a, std::ostream* os) { *os << a.scene << " with girl " << a.girl; }

const Activity kActivities[] = {
    {"HairSalon", 1, salonWork()},
    {"halloween_spa", 2, spaWork()},
    {"P3_MakeUp_View", 3, kMakeUpWork},
    {"P4_DressUp", 1, kDressUpWork},
};

// The go-on card, between the girls of the main screen, once the splash is over.
const std::string kToMainScreen = "wait 5.5\n";
const std::string kGoOn = "tap 384 540\n";

// What a dump shows a child: every node drawn (shown, not scaled to nothing, under shown
// parents) with its picture, place, turn, scale, opacity and z. A node in the middle of an
// action (a pulse, a breath, a blink, a hop) is named by its picture only: its pose is the
// action's, not her work; particles come and go, and so do the salon girl's moods.
std::vector<std::string> shownNodes(const std::string& dump) {
  static const std::regex node(
      R"re("class":"([^"]+)","tag":-?\d+,"z":(-?\d+),(?:"texture":"([^"]*)",)?"pos":\[([^\]]*)\],"scale":\[([^\]]*)\],"rotation":([^,]*),"opacity":(\d+),"visible":(\w+),(?:"box":\[[^\]]*\],)?"running_actions":(\d+))re");
  static const std::regex mood(R"re(_(Happy|Angry|Sad|Normal|Blow\d?)|Eyes_\d)re");
  std::vector<std::string> shown;
  std::vector<std::pair<size_t, bool>> parents;  // indentation, drawn
  std::istringstream in(dump);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (!std::regex_search(line, m, node)) continue;
    const size_t indent = line.find_first_not_of(' ');
    while (!parents.empty() && parents.back().first >= indent) parents.pop_back();
    const bool moving = m[9] != "0";
    const bool particles = m[1] == "ParticleSystem" || m[1] == "ParticleSetup";
    const std::string scale = m[5].str();
    const bool flat = std::stof(scale) == 0 || std::stof(scale.substr(scale.find(',') + 1)) == 0;
    const bool drawn =
        (parents.empty() || parents.back().second) && !particles && (moving || (m[8] == "true" && !flat));
    parents.push_back({indent, drawn});
    if (!drawn) continue;
    const std::string picture = std::regex_replace(m[3].str(), mood, "_*");
    shown.push_back(moving ? m[1].str() + " " + picture + " (moving)"
                           : m[1].str() + " " + picture + " z " + m[2].str() + " at " + m[4].str() + " scale " +
                                 m[5].str() + " rot " + m[6].str() + " op " + m[7].str());
  }
  return shown;
}

// The share of pixels of `a` that differ from every pixel within two of the same place in
// `b` (a channel off by more than 32): what moved by a pixel or two in an action's stride
// does not count.
double differingShare(const engine::Image& a, const engine::Image& b) {
  if (a.width != b.width || a.height != b.height) return 1;
  int differing = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const uint8_t* p = a.at(x, y);
      bool matched = false;
      for (int dy = -2; dy <= 2 && !matched; ++dy) {
        for (int dx = -2; dx <= 2 && !matched; ++dx) {
          const int qx = x + dx, qy = y + dy;
          if (qx < 0 || qy < 0 || qx >= b.width || qy >= b.height) continue;
          const uint8_t* q = b.at(qx, qy);
          matched = std::abs(p[0] - q[0]) <= 32 && std::abs(p[1] - q[1]) <= 32 && std::abs(p[2] - q[2]) <= 32;
        }
      }
      differing += !matched;
    }
  }
  return static_cast<double>(differing) / (a.width * a.height);
}

fs::path writableFor(const std::string& name) {
  return fs::temp_directory_path() / ("ggp-e2e-waiting-" + name + "-" + std::to_string(::getpid()));
}

class WaitingWork : public ::testing::TestWithParam<Activity> {};

TEST_P(WaitingWork, KilledInTheBackgroundSheGoesOnExactlyWhereSheLeftIt) {
  const Activity& a = GetParam();
  const fs::path writable = writableFor(a.scene);
  fs::remove_all(writable);
  const std::string keep = " --draw-every 1 --writable " + writable.string();
  // The shots are taken as long after each scene is made, so that its loops stand alike.
  const RunResult left =
      runScript(a.work + "wait 1\ndump left.json\nshot left.png\nbackground\nkill\n", startIn(a.scene, a.girl) + keep);
  ASSERT_EQ(left.status, 128 + SIGKILL) << left.errors;
  ASSERT_EQ(linesWith(left.log, {"waiting work: ", a.scene, " is kept"}).size(), 1u) << left.log;
  const double leftAt = timeOf(linesWith(left.log, {"waiting work: "}).front());

  char since[32];
  std::snprintf(since, sizeof since, "wait %.4f\n", leftAt - 1 / 60.0 - 0.5);
  const RunResult back = runScript(kToMainScreen + "dump main.json\n" + kGoOn + "wait 0.5\ndump fading.json\n" + since +
                                       "dump back.json\nshot back.png\n",
                                   "--size 320x568" + keep);
  ASSERT_EQ(back.status, 0) << back.errors;
  EXPECT_TRUE(linesWith(back.log, {"missing_asset"}).empty()) << linesWith(back.log, {"missing_asset"}).front();
  EXPECT_NE(slurp(back.out / "main.json").find("\"texture\":\"Main_goOn.png\""), std::string::npos);
  EXPECT_NE(slurp(back.out / "fading.json").find("\"class\":\"RoundFadeTransition\""), std::string::npos);
  EXPECT_EQ(linesWith(back.log, {R"("event":"transition","to":")", a.scene}).size(), 1u);
  EXPECT_FALSE(fs::exists(writable / "WaitingWork.plist")) << "used, it is dropped";

  const auto before = shownNodes(slurp(left.out / "left.json")), after = shownNodes(slurp(back.out / "back.json"));
  ASSERT_GT(before.size(), 20u);
  EXPECT_EQ(after, before);
  const auto shotBefore = engine::Image::loadFile((left.out / "left.png").string());
  const auto shotAfter = engine::Image::loadFile((back.out / "back.png").string());
  ASSERT_TRUE(shotBefore && shotAfter);
  EXPECT_LT(differingShare(*shotBefore, *shotAfter), 0.01);
  fs::remove_all(writable);
}

INSTANTIATE_TEST_SUITE_P(EachActivity, WaitingWork, ::testing::ValuesIn(kActivities),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
