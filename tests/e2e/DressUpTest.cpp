// The dress-up room end to end: what the player does there, read back from the runner's log,
// its dumps and the picture it saves. Script points are on the 768 x 1024 canvas.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "RunScript.h"
#include "engine/render/Image.h"

namespace {

using namespace e2e;

// Started in the dress-up room (with `inDressUp`), the script waits for it to settle.
const std::string kSettle = "wait 3.5\n";
std::string inDressUp(int girl = 1, const std::string& size = "320x568") { return startIn("P4_DressUp", girl, size); }

// Canvas points of the things the player taps.
std::string thumb(int category) { return "tap " + std::to_string(78 + 120 * (category - 1)) + " 65\n"; }
std::string item(int slotFromTop) {  // slots 1 (top) to 5
  const int y[] = {0, 774, 660, 546, 432, 319};
  return "tap 690 " + std::to_string(y[slotFromTop]) + "\n";
}
const std::string kLowerArrow = "tap 696 248\n";
const std::string kDone = "tap 713 939\n";
const std::string kShare = "tap 155 969\n";
const std::string kMenu = "tap 55 969\n";

// The outfit picture the room shows girl `girl`: her own dress and hair as the plain looks, what
// she carries in her own hand; the shared picture otherwise.
std::string outfit(int category, int item, int girl) {
  const bool own = (category == 5 && item > 0) || ((category == 1 || category == 3) && item == 0);
  return "P4_CharDressup_Use_" + std::to_string(category) + "_" + std::to_string(item) +
         (own ? "_girl" + std::to_string(girl) : "") + ".png";
}

// The items of `category` the panel shows in a dump (those at full item scale).
std::set<int> shownItems(const std::string& dump, int category) {
  std::set<int> shown;
  const std::regex sprite("\"texture\":\"P4_CharDressup_Panel_" + std::to_string(category) +
                          "_(\\d+)\\.png\",\"pos\":\\[[^\\]]*\\],\"scale\":\\[([-0-9.e]+),");
  for (auto it = std::sregex_iterator(dump.begin(), dump.end(), sprite); it != std::sregex_iterator(); ++it) {
    if (std::abs(std::stod((*it)[2]) - 0.8) < 1e-3) shown.insert(std::stoi((*it)[1]));
  }
  return shown;
}

size_t countOf(const std::string& log, const std::string& fragment) { return linesWith(log, {fragment}).size(); }

void expectNoMissingAssets(const RunResult& run) {
  const auto missing = linesWith(run.log, {"missing_asset"});
  EXPECT_TRUE(missing.empty()) << missing.front();
}

class DressUpGirl : public ::testing::TestWithParam<int> {};

TEST_P(DressUpGirl, IsDressedInEveryCategoryFinishedSharedAndSentBack) {
  const int girl = GetParam();
  std::string script = kSettle + "shot plain.png\n";
  for (int c = 1; c <= 6; ++c) script += thumb(c) + "wait 1\n" + item(2) + "wait 0.8\n";
  script += "wait 0.5\nshot dressed.png\ndump dressed.json\n" + kDone + "wait 1.5\nshot finished.png\n";
  script += kShare + "wait 0.3\n" + kShare + "wait 0.2\nshot shared.png\n" + kMenu + "wait 1\n";
  const fs::path writable =
      fs::temp_directory_path() / ("ggp-e2e-dressup-" + std::to_string(::getpid()) + "-" + std::to_string(girl));
  fs::remove_all(writable);
  // The first girl on a phone-sized window of two pixels a point, the others on a small one.
  const int k = girl == 1 ? 2 : 1;
  const std::string size = std::to_string(320 * k) + "x" + std::to_string(568 * k);
  const RunResult run = runScript(script, inDressUp(girl, size) + " --writable " + writable.string());
  ASSERT_EQ(run.status, 0) << run.errors;
  expectNoMissingAssets(run);
  const std::string dump = slurp(run.out / "dressed.json");
  for (int c = 1; c <= 6; ++c) {
    EXPECT_NE(dump.find(outfit(c, 2, girl)), std::string::npos) << "girl " << girl << " " << c;
  }
  EXPECT_NE(dump.find("P4_Char" + std::to_string(girl) + "_body.png"), std::string::npos);
  EXPECT_EQ(countOf(run.log, "Image Captured Successfully"), 1u) << "the second share came within 0.5 s";
  EXPECT_EQ(countOf(run.log, R"("method":"SaveImageAndroidJNI")"), 1u);
  EXPECT_EQ(countOf(run.log, R"("transition","to":"LevelSelection","duration":0.5})"), 1u);
  EXPECT_NE(linesWith(run.log, {R"("event":"scene")"}).back().find("LevelSelection"), std::string::npos);

  // The saved picture: the girl in her dress, and none of the buttons the screen shows.
  const auto saved = engine::Image::loadFile((writable / "Image_Save.png").string());
  const auto screen = engine::Image::loadFile((run.out / "shared.png").string());
  ASSERT_TRUE(saved && screen);
  ASSERT_EQ(saved->width, 640) << "two pixels a point";
  ASSERT_EQ(saved->height, 1136);
  const uint8_t* skirt = saved->at(292, 645);
  EXPECT_GT(skirt[0], 180) << "the pumpkin dress, girl " << girl;
  EXPECT_GT(skirt[0] - skirt[2], 80) << "girl " << girl;
  const struct {
    int x, y;
    const char* what;
  } buttons[] = {{46, 61, "menu"}, {129, 61, "share"}, {46, 194, "the panel's previous button"}};
  for (const auto& b : buttons) {
    const uint8_t *a = saved->at(b.x, b.y), *s = screen->at(b.x * k / 2, b.y * k / 2);
    EXPECT_GT(std::abs(a[0] - s[0]) + std::abs(a[1] - s[1]) + std::abs(a[2] - s[2]), 120) << b.what;
  }
  fs::remove_all(writable);
}

INSTANTIATE_TEST_SUITE_P(EachGirl, DressUpGirl, ::testing::Values(1, 2, 3));

TEST(DressUp, PagesCategoriesPutOnTakeOffAndPraise) {
  const std::string script = kSettle + thumb(1) + "wait 0.2\ndump same.json\n" +  // the current category
                             thumb(2) + "wait 1\n" + kLowerArrow + "wait 1\ndump page2.json\n" +  //
                             thumb(3) + "wait 1\ndump hair.json\n" +                              //
                             item(1) + "wait 0.7\n" + item(1) + "wait 0.7\ndump off.json\n" +     // on, off
                             item(2) + "wait 0.7\n" + item(3) + "wait 0.7\n" + item(4) + "wait 0.7\n" + item(5) +
                             "wait 0.7\n" + item(1) + "wait 0.7\ndump on.json\n" +  //
                             "down 150 700\nmove 130 740\ndump glance.json\nup 130 740\nwait 0.3\ndump rest.json\n";
  const RunResult run = runScript(script, inDressUp());
  ASSERT_EQ(run.status, 0) << run.errors;
  expectNoMissingAssets(run);

  const std::string same = slurp(run.out / "same.json");
  EXPECT_EQ(countOf(run.log, R"("file":"Tap sound.mp3")"), 3u) << "two category changes and one take-off";
  EXPECT_EQ(shownItems(same, 1), (std::set<int>{1, 2, 3, 4, 5})) << "the current category stays";
  EXPECT_NE(same.find(R"("texture":"P4_Panel_Side.png","pos":[287.5,307.85156])"), std::string::npos)
      << "and the panel does not swing";

  EXPECT_EQ(shownItems(slurp(run.out / "page2.json"), 2), (std::set<int>{6, 7}));
  const std::string hair = slurp(run.out / "hair.json");
  EXPECT_TRUE(shownItems(hair, 2).empty()) << "the old page left";
  EXPECT_EQ(shownItems(hair, 3), (std::set<int>{1, 2, 3, 4, 5}));
  EXPECT_NE(hair.find(R"("texture":"P4_Panel_next.png","pos":[105,730],"scale":[1,1],"rotation":0,"opacity":150)"),
            std::string::npos)
      << "back on the first page";

  EXPECT_NE(slurp(run.out / "off.json").find(outfit(3, 0, 1)), std::string::npos) << "taken off: her own hair";
  EXPECT_NE(slurp(run.out / "on.json").find(outfit(3, 1, 1)), std::string::npos);
  const auto putOns = linesWith(run.log, {R"("file":"dress up sparkle.mp3")"});
  ASSERT_EQ(putOns.size(), 6u);
  std::vector<double> praised;
  for (const char* line : {"AWESOME .mp3", "FANTASTIC .mp3", "hmm that's nice.mp3", "marvelous .mp3", "SUPERB.mp3",
                           "this is beautiful .mp3", "VERY GOOD .mp3", "wonderful.mp3"}) {
    for (const auto& l : linesWith(run.log, {std::string(R"("file":")") + line + "\""})) praised.push_back(timeOf(l));
  }
  std::sort(praised.begin(), praised.end());
  ASSERT_EQ(praised.size(), 2u) << "the third and sixth put-on; the take-off does not count";
  EXPECT_DOUBLE_EQ(praised[0], timeOf(putOns[2]));
  EXPECT_DOUBLE_EQ(praised[1], timeOf(putOns[5]));

  // A finger over her: both eyes look its way by the same small step, and come back.
  const std::string eye = R"("texture":"P4_CharMakeup_3_0_girl1.png","pos":)";  // her own eye colour
  const std::string glance = slurp(run.out / "glance.json");
  EXPECT_NE(glance.find(eye + "[156.1"), std::string::npos);
  EXPECT_NE(glance.find(eye + "[215.1"), std::string::npos);
  const std::string rest = slurp(run.out / "rest.json");
  EXPECT_NE(rest.find(eye + "[157,733]"), std::string::npos);
  EXPECT_NE(rest.find(eye + "[216,733]"), std::string::npos);
}

// A category change holds every touch for 0.8 s, while the panel swings and its items flip.
TEST(DressUp, ACategoryChangeLocksTouchesForItsSwing) {
  const RunResult run =
      runScript(kSettle + thumb(2) + "wait 0.6\n" + thumb(3) + "wait 0.3\n" + thumb(3) + "wait 1\ndump after.json\n",
                inDressUp());
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto taps = linesWith(run.log, {R"("file":"Tap sound.mp3")"});
  ASSERT_EQ(taps.size(), 2u) << "the thumbnail tapped within the lock did nothing";
  EXPECT_GE(timeOf(taps[1]) - timeOf(taps[0]), 0.8);
  EXPECT_EQ(shownItems(slurp(run.out / "after.json"), 3), (std::set<int>{1, 2, 3, 4, 5}));
}

TEST(DressUp, SharesTheHairAndEarringsWithTheMakeUpTableBothWays) {
  // At the make-up table: hair item 3, earrings item 1; then its next button.
  std::string script =
      kSettle + "tap 696 335\nwait 0.5\ntap 733 83\nwait 0.8\ntap 596 114\nwait 1.5\ntap 700 746\nwait 0.5\n";
  script += "tap 713 939\nwait 3\ndump dressup.json\n";
  // Here: hairdo 5 on, the earrings off; then the settings panel's previous button.
  script += thumb(3) + "wait 1\n" + item(5) + "wait 0.8\n" + thumb(4) + "wait 1\n" + item(1) + "wait 0.8\n";
  script += "tap 55 849\nwait 3\ndump makeup.json\n";
  const RunResult run = runScript(script, startIn("P3_MakeUp_View"));
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_TRUE(linesWith(run.log, {"missing_asset", "P4_"}).empty());
  const std::string dressUp = slurp(run.out / "dressup.json");
  EXPECT_NE(dressUp.find(outfit(3, 2, 1)), std::string::npos) << "make-up hair 3 is hairdo 2 here";
  EXPECT_NE(dressUp.find(outfit(4, 1, 1)), std::string::npos);
  const std::string makeUp = slurp(run.out / "makeup.json");
  EXPECT_NE(makeUp.find(R"("texture":"makeup_Hair6.png")"), std::string::npos) << "hairdo 5 is make-up hair 6";
  EXPECT_NE(makeUp.find(R"("texture":"makeup_earing_1.png","pos":[140,240.17969],"scale":[0.41666666,0.44375],)"
                        R"("rotation":0,"opacity":255,"visible":false)"),
            std::string::npos)
      << "the earrings taken off";
}

TEST(DressUp, APictureThatCannotBeSavedIsNotHandedOnAndTheOldOneStays) {
  const fs::path writable = fs::temp_directory_path() / ("ggp-e2e-unsaved-" + std::to_string(::getpid()));
  fs::remove_all(writable);
  fs::create_directories(writable / "Image_Save.png.tmp");  // the file beside the target cannot be made
  std::ofstream(writable / "Image_Save.png") << "the last picture";
  const RunResult run =
      runScript(kSettle + kDone + "wait 1\n" + kShare + "wait 1\n", inDressUp() + " --writable " + writable.string());
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(countOf(run.log, "Image Captured Successfully"), 0u);
  EXPECT_EQ(countOf(run.log, R"("method":"SaveImageAndroidJNI")"), 0u);
  EXPECT_EQ(countOf(run.log, "could not be saved"), 1u);
  EXPECT_EQ(slurp(writable / "Image_Save.png"), "the last picture");
  fs::remove_all(writable);
}

}  // namespace
