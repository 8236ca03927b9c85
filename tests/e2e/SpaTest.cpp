// The face spa through the game's own runner, started in the spa: start-up locks, paging,
// and the three masks painted along the face.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <vector>

#include "Classes/spa/SpaLayout.h"
#include "RenderedMix.h"
#include "RunScript.h"
#include "engine/render/Image.h"

namespace {

using namespace e2e;

// The runner's options that start in the spa with girl `girl` (1..3).
// Every frame drawn, as a device draws them: what the spa shows a frame late (its paint canvas,
// the still picture) is seen the way a child sees it.
std::string inSpa(int girl) { return startIn("halloween_spa", girl) + " --draw-every 1"; }

// Drags the brush of the current page along every path marker it can reach: the finger
// stands off the marker by the brush tip's offset.
std::string paintMask(spa::Pt button, spa::Pt probeOffset, const std::string& name) {
  // The returned fragment begins with the finger going down on the button and ends with it lifted,
  // so fragments can be joined end to end in one script.
  std::ostringstream s;
  s << "down " << button.x << " " << button.y << "\n";
  int moves = 0;
  spa::Pt last{};
  for (const spa::Pt& p : spa::kMaskPath) {
    // The probe sits at the finger plus probeOffset, so subtracting the offset brings it onto the
    // marker. With {-175, -145} the finger goes 175 right of the marker and 145 above it, as y
    // grows upwards in design points.
    const spa::Pt at{p.x + spa::kMarkerOffset.x - probeOffset.x, p.y + spa::kMarkerOffset.y - probeOffset.y};
    if (at.x > 767) continue;  // off the screen for this brush
    s << "move " << at.x << " " << at.y << "\n";
    last = at;
    // Only written moves are counted, not skipped markers, so a brush that reaches fewer than 45
    // markers gets no half-way shot.
    if (++moves == 45) s << "shot " << name << "_half.png\n";
  }
  // The finger lifts where the last written move left it, so the release adds no extra stretch to
  // the stroke.
  s << "up " << last.x << " " << last.y << "\nwait 1\nshot " << name << "_after.png\n";
  return s.str();
}

// A towel taken from `button` and dragged over every drop twice.
std::string dry(spa::Pt button) {
  std::ostringstream s;
  s << "down " << button.x << " " << button.y << "\n";
  for (int pass = 0; pass < 2; ++pass) {
    for (const spa::Pt& d : spa::kDropPoints) {
      // Three heights on each of two passes give every drop six moves close to it.
      for (float below : {50, 65, 80}) {
        s << "move " << d.x + spa::kDropOffset.x << " " << d.y + spa::kDropOffset.y - below << "\n";
      }
    }
  }
  s << "up 400 400\nwait 1\n";
  return s.str();
}

// The page's shower held still over the face until the mask is rinsed, then its towel.
std::string rinseAndDry(const std::string& name) {
  // The shower is held for 5 s in all, with the shot 2 s in. It has to be released before the
  // towel, because the fragment from dry() opens with a new touch.
  return "down 630 70\nmove 600 600\nmove 450 620\nwait 2\nshot " + name + "_rinsing.png\nwait 3\nup 450 620\n" +
         "wait 0.5\n" + dry({390, 70});
}

// Drags the tool at `button` through `fingers`, each visited `times` moves in a row.
std::string drag(spa::Pt button, const std::vector<spa::Pt>& fingers, int times = 1) {
  std::ostringstream s;
  s << "down " << button.x << " " << button.y << "\n";
  for (const spa::Pt& f : fingers) {
    // The shake of one point in x makes repeated moves differ: f.x, f.x + 1, f.x and so on. With
    // times at 1 there is no shake.
    for (int i = 0; i < times; ++i) s << "move " << f.x + (i % 2) << " " << f.y << "\n";
  }
  s << "up 400 400\nwait 1\n";
  return s.str();
}

// The hand tool of `tool` as the scene carries it.
const spa::HandTool& handTool(spa::Tool tool) { return spa::kHandTools[spa::tagOf(tool) - 1]; }

// Where the finger stands for a point `off` from it to be on `target`.
spa::Pt fingerFor(spa::Pt target, spa::Pt off) { return {target.x - off.x, target.y - off.y}; }

// The dark circles' areas, where the roller's drum works.
constexpr spa::Pt kRightDarkArea = spa::kSprites[static_cast<int>(spa::Role::RightDarkArea)].at;
constexpr spa::Pt kLeftDarkArea = spa::kSprites[static_cast<int>(spa::Role::LeftDarkArea)].at;

// The fourth page: every hair plucked (the tweezers' tip lags a move, so each stop is held
// for two moves), every pimple popped, both dark circles rolled away.
std::string page4() {
  const spa::Pt tips{handTool(spa::Tool::Tweezers).follow.x + spa::kTweezersProbeLag.x,
                     handTool(spa::Tool::Tweezers).follow.y + spa::kTweezersProbeLag.y};
  std::vector<spa::Pt> hairs;
  for (int i = 0; i < spa::kBrowHairs; ++i) {
    for (const spa::Pt& h : {spa::kRightBrowHairs[i], spa::kLeftBrowHairs[i]}) hairs.push_back(fingerFor(h, tips));
  }
  std::vector<spa::Pt> pimples;
  for (int i = 1; i <= spa::kPimples; ++i) {
    pimples.push_back(fingerFor(spa::kPimplePoints[i], handTool(spa::Tool::PimpleRemover).probeOffset));
  }
  const spa::Pt drum = handTool(spa::Tool::Roller).probeOffset;
  return drag({135, 70}, hairs, 2) + drag({352, 70}, pimples, 2) +
         drag({603, 70}, {fingerFor(kRightDarkArea, drum)}, 90) +
         drag({603, 70}, {fingerFor(kLeftDarkArea, drum)}, 90) + "shot page4.png\n";
}

// A pad from the plate's `button` laid on the eye of `target` (a pad target's sprite).
std::string layPad(spa::Pt button, spa::Role target) {
  const spa::Pt finger =
      fingerFor(spa::kSprites[static_cast<int>(target)].at, handTool(spa::Tool::LeftCucumber).follow);
  std::ostringstream s;
  s << "down " << button.x << " " << button.y << "\nmove 400 300\nmove " << finger.x << " " << finger.y << "\nup "
    << finger.x << " " << finger.y << "\nwait 0.5\n";
  return s.str();
}

// Pads from both cucumbers onto the eyes (the second from tag 13), rinsed off, dried; then the
// steamer held on the face and the last towel.
std::string pages5And6() {
  return layPad({170, 72}, spa::Role::LeftPadTarget) + layPad({120, 72}, spa::Role::RightPadTarget) +
         "shot pads.png\n"
         "down 630 70\nmove 600 650\nmove 450 650\nwait 0.8\nshot sliding.png\nwait 2.5\nup 450 650\nwait 0.5\n" +
         dry({390, 70}) + "tap 720 60\nwait 1\n" +
         "down 225 109\nmove 400 480\nmove 450 500\nwait 1\nshot steam.png\nwait 4\nup 450 500\nwait 0.5\n" +
         dry({532, 70});
}

// Where every brush works from the finger.
constexpr spa::Pt kBrushEnd = spa::kWorkingEnd;

std::string paintAllThree(int girl) {
  const std::string g = "girl" + std::to_string(girl);
  return "wait 6\nshot " + g + "_before.png\n" + paintMask({210, 90}, kBrushEnd, g + "_blue") + "tap 720 60\nwait 1\n" +
         paintMask({210, 90}, kBrushEnd, g + "_pink") + "tap 720 60\nwait 1\n" +
         paintMask({200, 90}, kBrushEnd, g + "_orange") + "dump end.json\n";
}

// The search resumes one character after each hit, so overlapping matches would be counted too.
size_t count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The parameter is the girl's number, which chooses the start of the run and prefixes the names of
// its shots.
class SpaGirl : public ::testing::TestWithParam<int> {};

TEST_P(SpaGirl, GetsThreeMasksPaintedOnWithPraiseAndSparkles) {
  const int girl = GetParam();
  const RunResult run = runScript(paintAllThree(girl), inSpa(girl));
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(linesWith(run.log, {R"("event":"missing_asset")"}).size(), 0u) << run.log;
  EXPECT_EQ(linesWith(run.log, {R"("file":"HMM LOVE THIS MASK .mp3")"}).size(), 2u) << "blue and orange";
  EXPECT_EQ(linesWith(run.log, {R"("file":"AW THAT MASK IS GOOD .mp3")"}).size(), 1u) << "pink";
  // Dumps are searched as plain text, so the order of keys and the printed form of numbers in
  // these patterns must match the runner's output character for character.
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

INSTANTIATE_TEST_SUITE_P(EachGirl, SpaGirl, ::testing::Values(1, 2, 3));

// A refused tap leaves no page line in the log. The script taps the arrows eight times, once
// during the lock, twice when dimmed and five times for real, so exactly five page lines are
// expected.
TEST(Spa, LocksAtTheStartAndPagesStopAtBothEnds) {
  const RunResult run = runScript(R"(wait 1.6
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
                                  inSpa(1));
  ASSERT_EQ(run.status, 0) << run.errors;
  // The closing quote belongs to the pattern: without it "tool 1" would also match the "tool 16"
  // that the steamer logs later in this run.
  EXPECT_TRUE(linesWith(run.log, {R"("text":"tool 1")"}).empty()) << "no tool during the lock";
  // This pattern stays open after the space so that it matches any page number.
  const auto pages = linesWith(run.log, {R"("text":"page )"});
  ASSERT_EQ(pages.size(), 5u) << run.log;
  // Five turns from the first page end on page 5, so pages are numbered from 0 and there are six.
  EXPECT_NE(pages.back().find(R"("text":"page 5")"), std::string::npos);
  // One pick-up only: moving back up after leaving the bottom edge must not take the steamer
  // again.
  EXPECT_EQ(linesWith(run.log, {R"("text":"tool 16")"}).size(), 1u);
  EXPECT_NE(slurp(run.out / "last.json").find(R"("texture":"next_dummy.png")"), std::string::npos);
  const std::string held = slurp(run.out / "held.json"), after = slurp(run.out / "after.json");
  const std::string inHand = R"("texture":"halloween_use_steamer.png")";
  // If the steamer is not in the dump, find() gives npos and substr() throws, so a missing node
  // fails the test.
  EXPECT_NE(held.substr(held.find(inHand)).find(R"("visible":true)"), std::string::npos);
  // The window of 300 characters keeps the search near the steamer's own entry, away from hidden
  // nodes further down.
  EXPECT_NE(after.substr(after.find(inHand), 300).find(R"("visible":false)"), std::string::npos)
      << "back in the panel, and the rest of the drag does nothing";
  const auto transitions = linesWith(run.log, {R"("event":"transition")"});
  ASSERT_FALSE(transitions.empty());
  EXPECT_NE(transitions.back().find(R"("to":"LevelSelection")"), std::string::npos);
  EXPECT_EQ(linesWith(run.log, {R"("to":"LevelSelection")"}).size(), 1u) << "one back key refused, one taken";
}

// A design point's pixel in a 320 x 568 screenshot.
const uint8_t* pixel(engine::Image& shot, spa::Pt p) {
  // Design points have y growing upwards and image rows count down from the top, hence the
  // subtraction. The centre {384, 512} becomes column 160, row 568 - 284 = 284. A y of 0 would
  // give row 568, one past the last, so points must lie above it.
  return shot.at(static_cast<int>(p.x * 320 / 768), static_cast<int>(568 - p.y * 568 / 1024));
}

TEST(Spa, TheBrushRevealsTheMaskWhereItWentAndOnlyOverTheFace) {
  // Stamps and the probe go where the bristles are, 14 left of and 47 above the finger.
  static_assert(spa::kWorkingEnd.x == -14 && spa::kWorkingEnd.y == 47 && spa::kMasks[0].stampOffset.x == -14 &&
                spa::kMasks[0].stampOffset.y == 47);
  const RunResult run = runScript(R"(wait 6
shot before.png
down 210 90
move 760 990     # the probe above the mask: nothing painted, nothing counted
move 700 990
dump off.json
shot off.png
move 314 423     # stamps from (300, 470), under the bristles ...
move 334 423
move 354 423
move 374 423     # ... to (360, 470) on the left cheek
shot stroke.png
dump stroke.json
up 374 423
tap 720 60       # the next page and back: the paint is gone
wait 0.6
tap 40 60
wait 0.6
shot back.png
dump back.json
)",
                                  inSpa(1));
  ASSERT_EQ(run.status, 0) << run.errors;
  auto before = engine::Image::loadFile((run.out / "before.png").string());
  auto off = engine::Image::loadFile((run.out / "off.png").string());
  auto stroke = engine::Image::loadFile((run.out / "stroke.png").string());
  auto back = engine::Image::loadFile((run.out / "back.png").string());
  ASSERT_TRUE(before && off && stroke && back);
  // The touch began on the panel; a stroke from there to the first stamp would cross the chin.
  const spa::Pt painted{330, 470}, rightCheek{500, 450}, band{278, 398};
  auto same = [](const uint8_t* a, const uint8_t* b) {
    return std::abs(a[0] - b[0]) < 12 && std::abs(a[1] - b[1]) < 12 && std::abs(a[2] - b[2]) < 12;
  };
  EXPECT_TRUE(same(pixel(*off, painted), pixel(*before, painted))) << "nothing painted off the mask";
  const uint8_t* mask = pixel(*stroke, painted);
  EXPECT_GT(mask[2], mask[0] + 40) << "the blue mask shows where the brush went";
  EXPECT_TRUE(same(pixel(*stroke, rightCheek), pixel(*before, rightCheek))) << "the face elsewhere";
  EXPECT_TRUE(same(pixel(*stroke, band), pixel(*before, band))) << "the first stamp is under the bristles";
  EXPECT_TRUE(same(pixel(*back, painted), pixel(*before, painted))) << "leaving the page wipes the paint";

  // Path markers are hidden brushes at z 1000; a touched one has scale 0.
  const std::string marker = R"("z":1000,"texture":"Brush.png","pos":[)", flat = R"("scale":[0,0],)";
  auto touched = [&](const std::string& dump) {
    size_t n = 0;
    for (size_t at = dump.find(marker); at != std::string::npos; at = dump.find(marker, at + 1)) {
      n += dump.compare(dump.find(R"("scale":)", at), flat.size(), flat) == 0;
    }
    return n;
  };
  EXPECT_EQ(touched(slurp(run.out / "off.json")), 0u);
  const size_t during = touched(slurp(run.out / "stroke.json"));
  EXPECT_GT(during, 0u);
  EXPECT_LT(during, static_cast<size_t>(spa::kMarkersToComplete));
  EXPECT_EQ(touched(slurp(run.out / "back.json")), 0u) << "a new start on return";
  EXPECT_TRUE(linesWith(run.log, {R"("file":"HMM LOVE THIS MASK .mp3")"}).empty());
}

TEST(Spa, AFinishedMaskIsPraisedOnceAndAnotherPickUpDoesNotRepaintIt) {
  const RunResult run = runScript("wait 6\n" + paintMask({210, 90}, kBrushEnd, "blue") +
                                      "down 210 90\nmove 500 600\nmove 520 600\nmove 540 620\nshot again.png\n"
                                      "dump again.json\nup 540 620\nwait 1\n",
                                  inSpa(1));
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(linesWith(run.log, {R"("file":"HMM LOVE THIS MASK .mp3")"}).size(), 1u);
  const std::string dump = slurp(run.out / "again.json");
  EXPECT_NE(
      dump.find(
          R"("texture":"halloween_blue_face_mask.png","pos":[162.5,289.54688],"scale":[0.48567706,0.48567706],"rotation":0,"opacity":254)"),
      std::string::npos);
  EXPECT_EQ(count(dump, R"("z":1000,"texture":"particle_star.png")"), 1u) << "one sparkle";
}

TEST(Spa, AFullTreatmentEndsInCompletionOnceWithEveryStagesPraiseInOrder) {
  const std::string next = "tap 720 60\nwait 1\n";
  const std::string script = "wait 6\n" + paintMask({210, 90}, kBrushEnd, "blue") + rinseAndDry("blue") + next +
                             paintMask({210, 90}, kBrushEnd, "pink") + rinseAndDry("pink") + next +
                             paintMask({200, 90}, kBrushEnd, "orange") + rinseAndDry("orange") + next + page4() + next +
                             pages5And6() + "wait 0.5\nshot done.png\ndump done.json\nwait 2\n";
  const RunResult run = runScript(script, inSpa(3));
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(linesWith(run.log, {R"("event":"missing_asset")"}).size(), 0u);
  std::vector<std::string> spoken;
  for (const std::string& line : linesWith(run.log, {R"("event":"effect")"})) {
    for (int i = 2; i < spa::kVoiceLines; ++i) {
      const std::string file = std::string(R"("file":")") + spa::kVoiceLineFiles[i] + "\"";
      if (*spa::kVoiceLineFiles[i] && line.find(file) != std::string::npos) {
        spoken.push_back(spa::kVoiceLineFiles[i]);
        break;  // lines 3 and 19 share a file
      }
    }
  }
  // The page-6 towel's own line gives way to the completion's, asked for in the same move.
  const std::vector<int> order{3, 4, 5, 6, 4, 7, 19, 10, 12, 8, 9, 11, 17, 13, 2, 15, 16};
  std::vector<std::string> expected;
  expected.reserve(order.size());
  for (int line : order) expected.emplace_back(spa::kVoiceLineFiles[line]);
  EXPECT_EQ(spoken, expected) << run.log;
  const std::string dump = slurp(run.out / "done.json");
  EXPECT_EQ(count(dump, R"("z":100,"texture":"particle_star.png","pos":[160,284])"), 1u) << "one completion burst";
  const size_t nextButton = dump.find(R"("texture":"next_button.png")");
  ASSERT_NE(nextButton, std::string::npos);
  EXPECT_NE(dump.substr(nextButton, 300).find(R"("running_actions":1)"), std::string::npos) << "the next button pulses";
}

// A full treatment for each girl, as the game's output renders it: plucks, pops, sparkles
// and lines stacked, at the speed of a quick hand.
TEST_P(SpaGirl, AFullTreatmentSoundsAsAGoodMix) {
  const int girl = GetParam();
  const std::string next = "tap 720 60\nwait 1\n";
  const std::string script = "wait 6\n" + paintMask({210, 90}, kBrushEnd, "blue") + rinseAndDry("blue") + next +
                             paintMask({210, 90}, kBrushEnd, "pink") + rinseAndDry("pink") + next +
                             paintMask({200, 90}, kBrushEnd, "orange") + rinseAndDry("orange") + next + page4() + next +
                             pages5And6() + "wait 4\n";
  const fs::path dir =
      fs::temp_directory_path() / ("ggp-spa-mix-" + std::to_string(::getpid()) + "-" + std::to_string(girl));
  const RunResult run = runScript(script, inSpa(girl) + " --audio-out " + (dir / "mix.wav").string());
  ASSERT_EQ(run.status, 0) << run.errors;
  expectAGoodMix(dir / "mix.wav", "the spa, girl " + std::to_string(girl), 10);
  if (!::testing::Test::HasFailure()) fs::remove_all(dir);
}

TEST(Spa, RollerPadsSteamAndTheLastTowelAtTheirEdges) {
  std::ostringstream wipe12;
  wipe12 << "down 532 70\n";
  for (int i = 0; i < 12; ++i) {
    const spa::Pt d = spa::kDropPoints[i];
    wipe12 << "move " << d.x + spa::kDropOffset.x << " " << d.y + spa::kDropOffset.y - 50 << "\n";
  }
  wipe12 << "dump wiped.json\nup 400 400\n";
  std::ostringstream roll;
  roll << "down 603 70\n";
  const spa::Pt onCircle = fingerFor(kRightDarkArea, handTool(spa::Tool::Roller).probeOffset);
  for (int i = 0; i < 82; ++i) roll << "move " << onCircle.x + i % 2 << " " << onCircle.y << "\n";
  roll << "dump rolled82.json\nmove " << onCircle.x << " " << onCircle.y
       << "\ndump rolled83.json\nup 400 400\nwait 0.5\n";
  const std::string next = "tap 720 60\nwait 0.6\n";
  const RunResult run =
      runScript("wait 6\n" + next + next + next + roll.str() + next +
                    // Pads: the second one from tag 18 gets no praise of its own.
                    layPad({120, 72}, spa::Role::LeftPadTarget) + layPad({170, 72}, spa::Role::RightPadTarget) + next +
                    // The steamer lifted early: the drops still come 4 s after it touched.
                    "down 225 109\nmove 400 480\nmove 450 500\nup 450 500\nwait 3\n"
                    "dump early.json\nwait 1.5\ndump steamed.json\n" +
                    wipe12.str(),
                inSpa(1));
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::string circle = R"("texture":"halloween_eye_dirt_right.png")";
  auto opacityOf = [&](const std::string& dump, const std::string& what) {
    const size_t at = dump.find(what);
    const size_t o = dump.find(R"("opacity":)", at);
    return std::stoi(dump.substr(o + 10));
  };
  EXPECT_EQ(opacityOf(slurp(run.out / "rolled82.json"), circle), 9) << "255 - 3 * 82";
  EXPECT_EQ(opacityOf(slurp(run.out / "rolled83.json"), circle), 0) << "the 83rd move clears it";
  EXPECT_TRUE(linesWith(run.log, {"THE EYE MASK IS AWESOME"}).empty());
  EXPECT_EQ(linesWith(run.log, {"Cucumber put.mp3"}).size(), 1u);
  const std::string drop = R"("texture":"Phase1_water-drop.png","pos")";
  auto visibleDrops = [&](const std::string& dump) {
    size_t n = 0;
    for (size_t at = dump.find(drop); at != std::string::npos; at = dump.find(drop, at + 1)) {
      n += dump.substr(at, 300).find(R"("visible":true)") != std::string::npos;
    }
    return n;
  };
  EXPECT_EQ(visibleDrops(slurp(run.out / "early.json")), 0u);
  EXPECT_EQ(visibleDrops(slurp(run.out / "steamed.json")), 17u);
  EXPECT_EQ(linesWith(run.log, {R"("file":"AW MY FACE IS GLOWING .mp3")"}).size(), 1u);
  EXPECT_EQ(visibleDrops(slurp(run.out / "wiped.json")), 0u) << "twelve wiped, the rest hidden at once";
  EXPECT_EQ(linesWith(run.log, {R"("file":"I LOOK BEAUTIFUL AFTER THE TREATMENT.mp3")"}).size(), 1u);
}

}  // namespace
