// The face spa through the game's own runner: start-up locks, paging, and the three masks
// painted along the face from the level selection.

#include <gtest/gtest.h>

#include <sstream>

#include "../../Classes/spa/SpaLayout.h"
#include "RunScript.h"

namespace {

using namespace e2e;

// From the main screen to the spa with girl `girl` (1..3).
std::string toSpa(int girl) {
  std::ostringstream s;
  s << "wait 4.5\ntap 384 100\nwait 3.5\n";
  for (int i = 1; i < girl; ++i) s << "tap 700 360\nwait 1.2\n";
  s << "tap 384 600\nwait 3\ntap 565 680\n";
  return s.str();
}

// Drags the brush of the current page along every path marker it can reach: the finger
// stands off the marker by the brush tip's offset.
std::string paintMask(spa::Pt button, spa::Pt probeOffset, const std::string& name) {
  std::ostringstream s;
  s << "down " << button.x << " " << button.y << "\n";
  int moves = 0;
  spa::Pt last{};
  for (const spa::Pt& p : spa::kMaskPath) {
    const spa::Pt at{p.x + spa::kMarkerOffset.x - probeOffset.x, p.y + spa::kMarkerOffset.y - probeOffset.y};
    if (at.x > 767) continue;  // off the screen for this brush
    s << "move " << at.x << " " << at.y << "\n";
    last = at;
    if (++moves == 45) s << "shot " << name << "_half.png\n";
  }
  s << "up " << last.x << " " << last.y << "\nwait 1\nshot " << name << "_after.png\n";
  return s.str();
}

std::string paintAllThree(int girl) {
  const std::string g = "girl" + std::to_string(girl);
  return toSpa(girl) + "wait 6\nshot " + g + "_before.png\n" + paintMask({210, 90}, {-175, -145}, g + "_blue") +
         "tap 720 60\nwait 1\n" + paintMask({210, 90}, {-175, -145}, g + "_pink") + "tap 720 60\nwait 1\n" +
         paintMask({200, 90}, {-250, -30}, g + "_orange") + "dump end.json\n";
}

size_t count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(Spa, EachGirlGetsThreeMasksPaintedOnWithPraiseAndSparkles) {
  for (int girl = 1; girl <= 3; ++girl) {
    const RunResult run = runScript(paintAllThree(girl), "--size 320x568");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(linesWith(run.log, {R"("event":"missing_asset")"}).size(), 0u) << run.log;
    EXPECT_EQ(linesWith(run.log, {R"("file":"HMM LOVE THIS MASK .mp3")"}).size(), 2u) << "blue and orange";
    EXPECT_EQ(linesWith(run.log, {R"("file":"AW THAT MASK IS GOOD .mp3")"}).size(), 1u) << "pink";
    const std::string dump = slurp(run.out / "end.json");
    EXPECT_EQ(count(dump, R"("z":1000,"texture":"particle_star.png")"), 3u) << "one sparkle a mask";
    EXPECT_NE(
        dump.find(
            R"("texture":"halloween_orange_face_mask.png","pos":[162.5,292.875],"scale":[0.48567706,0.48567706],"rotation":0,"opacity":254)"),
        std::string::npos)
        << "the finished mask is marked 254";
    EXPECT_NE(
        dump.find(
            R"("texture":"halloween_blue_face_mask.png","pos":[162.5,289.54688],"scale":[0.48567706,0.48567706],"rotation":0,"opacity":0)"),
        std::string::npos)
        << "leaving a page takes its mask off the face";
    for (const char* shot : {"_before.png", "_blue_half.png", "_orange_after.png"}) {
      EXPECT_TRUE(fs::exists(run.out / ("girl" + std::to_string(girl) + shot))) << shot;
    }
  }
}

TEST(Spa, LocksAtTheStartAndPagesStopAtBothEnds) {
  const RunResult run = runScript(toSpa(1) + R"(wait 1.6
tap 210 90       # the brush, during the touch lock
back             # too early for the back key
tap 720 60       # next, during the touch lock
wait 2.5
tap 40 60        # previous on the first page: dimmed
tap 720 60
wait 0.6
tap 720 60
wait 0.6
tap 720 60
wait 0.6
tap 720 60
wait 0.6
tap 720 60
wait 0.6
tap 720 60       # dimmed on the last page
wait 0.6
dump last.json
down 225 109     # the steamer
move 300 300
move 300 320
dump held.json
move 300 -20     # off the bottom edge: back to the panel
move 300 300
up 300 300
dump after.json
back
wait 2
)",
                                  "--size 320x568");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_TRUE(linesWith(run.log, {R"("text":"tool 1")"}).empty()) << "no tool during the lock";
  const auto pages = linesWith(run.log, {R"("text":"page )"});
  ASSERT_EQ(pages.size(), 5u) << run.log;
  EXPECT_NE(pages.back().find(R"("text":"page 5")"), std::string::npos);
  EXPECT_EQ(linesWith(run.log, {R"("text":"tool 16")"}).size(), 1u);
  EXPECT_NE(slurp(run.out / "last.json").find(R"("texture":"next_dummy.png")"), std::string::npos);
  const std::string held = slurp(run.out / "held.json"), after = slurp(run.out / "after.json");
  const std::string inHand = R"("texture":"halloween_use_steamer.png")";
  EXPECT_NE(held.substr(held.find(inHand)).find(R"("visible":true)"), std::string::npos);
  EXPECT_NE(after.substr(after.find(inHand), 300).find(R"("visible":false)"), std::string::npos)
      << "back in the panel, and the rest of the drag does nothing";
  const auto transitions = linesWith(run.log, {R"("event":"transition")"});
  ASSERT_FALSE(transitions.empty());
  EXPECT_NE(transitions.back().find(R"("to":"LevelSelection")"), std::string::npos);
  EXPECT_EQ(linesWith(run.log, {R"("to":"LevelSelection")"}).size(), 2u) << "one back key refused, one taken";
}

}  // namespace
