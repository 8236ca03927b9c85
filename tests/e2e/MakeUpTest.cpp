// The make-up table end to end: its paging, its items going on and off, completion, and the
// choices it leaves in the shared state for the next scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "RunScript.h"

namespace {

using namespace e2e;

// Started at the make-up table of girl `girl`; `kToMakeUp` waits until it has settled (its
// hair panel has arrived).
std::string inMakeUp(int girl = 1) { return startIn("P3_MakeUp_View", girl); }
const std::string kSmall = inMakeUp();
const std::string kToMakeUp = "wait 4\n";

// What a dump says of the node with `tag`: its texture, position, opacity, visibility, actions.
struct Node {
  bool found = false;
  std::string texture;
  double x = 0, y = 0;
  int opacity = 0;
  bool visible = false;
  int actions = 0;
};

std::string field(const std::string& object, const std::string& key) {
  const size_t at = object.find("\"" + key + "\":");
  if (at == std::string::npos) return {};
  const size_t from = at + key.size() + 3;
  return object.substr(from, object.find_first_of(",}", object[from] == '[' ? object.find(']', from) : from) - from);
}

Node nodeWithTag(const std::string& dump, int tag) {
  Node n;
  const size_t at = dump.find("\"tag\":" + std::to_string(tag) + ",");
  if (at == std::string::npos) return n;
  const std::string object = dump.substr(at, dump.find("\"children\"", at) - at);
  n.found = true;
  const std::string texture = field(object, "texture");
  n.texture = texture.size() > 2 ? texture.substr(1, texture.size() - 2) : "";
  const std::string pos = field(object, "pos");
  n.x = std::stod(pos.substr(1));
  n.y = std::stod(pos.substr(pos.find(',') + 1));
  n.opacity = std::stoi(field(object, "opacity"));
  n.visible = field(object, "visible") == "true";
  n.actions = std::stoi(field(object, "running_actions"));
  return n;
}

// The items of the panel with tag base `base` that stand on the screen.
std::set<int> shownItems(const std::string& dump, int base) {
  std::set<int> shown;
  for (int k = 1; k <= 10; ++k) {
    const Node n = nodeWithTag(dump, base + k);
    if (n.found && n.y > 0 && n.y < 568) shown.insert(k);
  }
  return shown;
}

// The first node of a dump showing `texture`.
Node nodeShowing(const std::string& dump, const std::string& texture) {
  const size_t at = dump.find("\"texture\":\"" + texture + "\"");
  if (at == std::string::npos) return {};
  const size_t start = dump.rfind("\"tag\":", at);
  const std::string tag = dump.substr(start + 6, dump.find(',', start) - start - 6);
  Node n = nodeWithTag(dump.substr(start), std::stoi(tag));
  return n;
}

// Every picture the make-up table shows loads.
void expectNoMissingAssets(const RunResult& run) {
  for (const auto& line : linesWith(run.log, {"missing_asset"})) ADD_FAILURE() << line;
}

// The strip's page buttons (the panels' arrows show the same pictures, turned).
bool pageButtonWithOpacity(const std::string& dump, const char* picture, int opacity) {
  return dump.find(std::string(R"("texture":")") + picture +
                   R"(","pos":[0,0],"scale":[0.48567706,0.48567706],"rotation":0,"opacity":)" +
                   std::to_string(opacity)) != std::string::npos;
}

// The world boxes [x, y, w, h] of the sprites showing a picture whose name starts so.
std::vector<std::vector<double>> boxesOf(const std::string& dump, const std::string& picturePrefix) {
  const std::regex box("\"texture\":\"" + picturePrefix +
                       R"([^"]*"[^{}]*?"box":\[([-0-9.e]+),([-0-9.e]+),([-0-9.e]+),([-0-9.e]+)\])");
  std::vector<std::vector<double>> out;
  for (auto it = std::sregex_iterator(dump.begin(), dump.end(), box); it != std::sregex_iterator(); ++it) {
    out.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
  }
  return out;
}

// Where the particle systems of a dump stand.
std::vector<std::pair<double, double>> particleSystems(const std::string& dump) {
  const std::regex at(R"("class":"ParticleSystem"[^{}]*?"pos":\[([-0-9.e]+),([-0-9.e]+)\])");
  std::vector<std::pair<double, double>> out;
  for (auto it = std::sregex_iterator(dump.begin(), dump.end(), at); it != std::sregex_iterator(); ++it) {
    out.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
  }
  return out;
}

// A design point of the 768 x 1024 canvas on the 320 x 568 design size.
std::pair<double, double> design(double x, double y) { return {x * 320.0 / 768, y * 568.0 / 1024}; }

TEST(MakeUp, StripAndPanelsPageByTheirTables) {
  struct Step {
    const char* script;  // presses, then a dump
    int base;            // the panel looked at
    std::set<int> shown;
    int upper, lower;  // its arrows' opacities
  };
  const int hair = 6000, lips = 7000;
  const Step steps[] = {
      {"", hair, {1, 2, 3}, 100, 255},
      {"tap 705 245\ntap 705 245\n", hair, {4, 5, 6}, 255, 255},  // the second press hits the squash
      {"tap 705 245\n", hair, {7, 8, 9}, 255, 255},
      {"tap 705 245\n", hair, {10}, 255, 100},
      {"tap 705 245\n", hair, {10}, 255, 100},  // dimmed
      {"tap 715 839\n", hair, {7, 8, 9}, 255, 255},
      {"tap 596 114\nwait 1\n", lips, {1, 2, 3, 4}, 100, 255},
      {"tap 715 262\n", lips, {5, 6, 7, 8}, 255, 255},
      {"tap 715 262\n", lips, {9, 10}, 255, 100},
      {"tap 715 839\n", lips, {5, 6, 7, 8}, 255, 255},
      {"tap 715 839\n", lips, {1, 2, 3, 4}, 100, 255},
  };
  std::string script = kToMakeUp;
  for (size_t i = 0; i < std::size(steps); ++i) {
    script += steps[i].script + std::string("wait 0.7\ndump step") + std::to_string(i) + ".json\n";
  }
  // The strip: next twice in a row (the second during the press), next, next while dimmed,
  // previous twice.
  script +=
      "tap 733 83\ntap 733 83\nwait 0.5\ndump page1.json\ntap 733 83\nwait 0.5\ntap 733 83\nwait 0.5\n"
      "dump page2.json\ntap 37 83\nwait 0.5\ntap 37 83\nwait 0.5\ndump page0.json\n";
  const RunResult run = runScript(script, kSmall);
  ASSERT_EQ(run.status, 0) << run.errors;
  for (size_t i = 0; i < std::size(steps); ++i) {
    const std::string dump = slurp(run.out / ("step" + std::to_string(i) + ".json"));
    const Step& s = steps[i];
    EXPECT_EQ(shownItems(dump, s.base), s.shown) << "step " << i;
    const int arrows = s.base / 10;
    EXPECT_EQ(nodeWithTag(dump, arrows).opacity, s.upper) << "step " << i;
    EXPECT_EQ(nodeWithTag(dump, arrows + 1).opacity, s.lower) << "step " << i;
  }
  std::vector<std::string> taps;
  for (const auto& line : linesWith(run.log, {R"("text":"tap )"})) taps.push_back(line.substr(line.find("tap ")));
  EXPECT_EQ(taps, (std::vector<std::string>{"tap 1\"}", "tap 2\"}", "tap 1\"}", "tap 0\"}"}));
  const std::string page1 = slurp(run.out / "page1.json"), page2 = slurp(run.out / "page2.json"),
                    page0 = slurp(run.out / "page0.json");
  EXPECT_EQ(nodeShowing(page1, "makeup_4-eyelash.png").found, true);
  EXPECT_TRUE(pageButtonWithOpacity(page2, "next_dummy.png", 100)) << "no page after the last";
  EXPECT_TRUE(pageButtonWithOpacity(page2, "prev_dummy.png", 255));
  EXPECT_TRUE(pageButtonWithOpacity(page0, "prev_dummy.png", 100)) << "no page before the first";
  EXPECT_TRUE(pageButtonWithOpacity(page0, "next_dummy.png", 255));
  expectNoMissingAssets(run);
}

TEST(MakeUp, ItemsGoOnAndOffAndEveryCategoryFinishesTheLevel) {
  // Each category's first page, its item taps (twice: on and off again), and its button.
  const char* const twice = "wait 0.3\n";
  std::string script = kToMakeUp;
  script += "tap 150 104\nwait 0.3\n";  // the hair button, already chosen: disabled
  script += "down 560 800\nmove 560 800\ndump glance.json\nup 560 800\nwait 0.3\ndump rest.json\n";
  // Hair 1 on (the second tap lands in its press and is ignored), then off.
  script += "tap 697 708\ntap 697 708\nwait 0.3\ntap 697 708\nwait 0.3\n";
  script += "tap 697 335\nwait 0.3\ndump hair3.json\n";                                                // hair 3
  script += "tap 705 245\nwait 0.7\ntap 705 245\nwait 0.7\ntap 697 708\nwait 0.3\ndump hair7.json\n";  // the pieces
  script += "tap 715 839\nwait 0.7\ntap 715 839\nwait 0.7\ntap 697 519\nwait 0.3\ndump hair2.json\n";
  script += "tap 365 84\nwait 1\ntap 701 747\nwait 0.3\ntap 701 747\n";  // eye colour 1 on, off
  script += "tap 596 114\nwait 1\ntap 701 492\nwait 0.3\ndump lips3.json\ntap 701 492\nwait 0.3\ndump lips0.json\n";
  script += "tap 733 83\nwait 0.5\n";
  for (const char* button : {"150 104", "365 84", "596 114"}) {
    script += std::string("tap ") + button + "\nwait 1\ntap 701 623\n" + twice + "tap 701 623\n" + twice;
  }
  script += "dump before.json\ntap 733 83\nwait 0.5\ntap 150 104\nwait 1\ntap 701 623\n" + std::string(twice) +
            "tap 701 623\nwait 0.3\ndump after.json\nwait 1\n";
  const RunResult run = runScript(script, kSmall);
  ASSERT_EQ(run.status, 0) << run.errors;

  const std::string hair3 = slurp(run.out / "hair3.json"), hair7 = slurp(run.out / "hair7.json"),
                    hair2 = slurp(run.out / "hair2.json");
  EXPECT_TRUE(nodeShowing(hair3, "makeup_Hair3.png").found);
  EXPECT_FALSE(nodeShowing(hair3, "hairPart_1.png").visible);
  EXPECT_TRUE(nodeShowing(hair7, "makeup_Hair7.png").found);
  EXPECT_TRUE(nodeShowing(hair7, "hairPart_1.png").visible);
  EXPECT_TRUE(nodeShowing(hair7, "hairPart_2.png").visible);
  EXPECT_TRUE(nodeShowing(hair2, "makeup_Hair2.png").found);
  EXPECT_FALSE(nodeShowing(hair2, "hairPart_2.png").visible);
  // Each hair sits where its style is drawn for: 2 and 7 have places of their own.
  const struct {
    const std::string* dump;
    const char* picture;
    double x, y;
  } placed[] = {{&hair3, "makeup_Hair3.png", 322, 460},
                {&hair7, "makeup_Hair7.png", 325, 475},
                {&hair2, "makeup_Hair2.png", 321, 462}};
  for (const auto& p : placed) {
    const Node hair = nodeShowing(*p.dump, p.picture);
    EXPECT_NEAR(hair.x, design(p.x, p.y).first, 0.01) << p.picture;
    EXPECT_NEAR(hair.y, design(p.x, p.y).second, 0.01) << p.picture;
  }
  EXPECT_EQ(linesWith(run.log, {R"("text":"hairTag =6001")"}).size(), 2u);
  const auto firstTap = linesWith(run.log, {R"("text":"hairTag =6001")"}).front();
  for (const auto& line : linesWith(run.log, {R"("file":"Tap sound.mp3")"})) {
    EXPECT_GT(timeOf(line), timeOf(firstTap)) << "a press on the chosen category's button";
  }
  // A finger over the face draws the eyes 1.2 % of the way; lifting it sends them back.
  // Her own eye colour: the vampire's.
  const Node glance = nodeShowing(slurp(run.out / "glance.json"), "makeup_eyeball_0_girl1.png");
  const Node rest = nodeShowing(slurp(run.out / "rest.json"), "makeup_eyeball_0_girl1.png");
  const double restX = 436 * 320.0 / 768, restY = 565 * 568.0 / 1024;
  EXPECT_NEAR(glance.x, restX + (560 * 320.0 / 768 - restX) * 0.012, 0.01);
  EXPECT_NEAR(glance.y, restY + (800 * 568.0 / 1024 - restY) * 0.012, 0.01);
  EXPECT_NEAR(rest.x, restX, 0.01);
  EXPECT_NEAR(rest.y, restY, 0.01);

  const std::string lips3 = slurp(run.out / "lips3.json");
  EXPECT_TRUE(nodeShowing(lips3, "makeup_lips_3.png").found);
  // The lips sparkle where the lips are.
  const auto lipsAt = design(336, 440);
  const auto bursts = particleSystems(lips3);
  EXPECT_TRUE(std::any_of(bursts.begin(), bursts.end(), [&](const auto& b) {
    return std::abs(b.first - lipsAt.first) < 0.01 && std::abs(b.second - lipsAt.second) < 0.01;
  })) << "a burst on the lips";
  EXPECT_TRUE(nodeShowing(slurp(run.out / "lips0.json"), "character_lips.png").found);
  const auto lipsOn = linesWith(run.log, {R"("text":"lipsTag =7003")"});
  ASSERT_EQ(lipsOn.size(), 2u);
  // An odd item sparkles at once; taking it off taps.
  const auto sparkles = linesWith(run.log, {R"("file":"make up sparkle.mp3")"});
  EXPECT_FALSE(linesWith(run.log, {R"("file":"Tap sound.mp3")"}).empty());
  bool sparkleWithLips = false;
  for (const auto& s : sparkles) sparkleWithLips = sparkleWithLips || timeOf(s) == timeOf(lipsOn[0]);
  EXPECT_TRUE(sparkleWithLips);
  // An even item is praised 0.1 s later: the tools' loops stop, the sparkle, a line.
  const auto eyeLash2 = linesWith(run.log, {R"("text":"eyeLashTag =5002")"});
  ASSERT_EQ(eyeLash2.size(), 2u);
  const auto stops = linesWith(run.log, {R"("event":"loops_stopped")"});
  bool praised = false;
  for (const auto& s : stops) praised = praised || std::abs(timeOf(s) - timeOf(eyeLash2[0]) - 0.1) < 0.02;
  EXPECT_TRUE(praised);

  // Seven categories used (taking off counts): the next button pulses from the last touch end.
  const Node before = nodeShowing(slurp(run.out / "before.json"), "next_button.png");
  const Node after = nodeShowing(slurp(run.out / "after.json"), "next_button.png");
  EXPECT_EQ(before.actions, 0);
  EXPECT_GT(after.actions, 0);
  expectNoMissingAssets(run);
}

class MakeUpGirl : public ::testing::TestWithParam<int> {};

TEST_P(MakeUpGirl, WearsEveryCategoryThroughEveryPageAndFinishes) {
  struct Button {
    const char* at;
    int presses;  // lower-arrow presses to the last page
    const char* lower;
    const char* upper;
    const char* item;  // a thumbnail on the first page
    const char* tag;
  };
  const Button buttons[] = {
      {"150 104", 3, "705 245", "715 839", "697 519", "hairTag =6002"},
      {"365 84", 2, "715 262", "715 839", "701 622", "eyeBallTag =2002"},
      {"596 114", 2, "715 262", "715 839", "701 492", "lipsTag =7003"},
      {"150 104", 2, "715 262", "715 839", "701 746", "eyeLashTag =5001"},
      {"365 84", 2, "715 262", "715 839", "701 362", "eyeShadowTag =3004"},
      {"596 114", 2, "715 262", "715 839", "701 622", "eyeBrowTag =4002"},
      {"150 104", 2, "715 262", "715 839", "701 746", "blushTag =1001"},
  };
  const int girl = GetParam();
  std::string script = kToMakeUp;
  for (int c = 0; c < 7; ++c) {
    const Button& b = buttons[c];
    if (c == 3 || c == 6) script += "tap 733 83\nwait 0.5\n";  // the strip's next page
    if (c > 0) script += std::string("tap ") + b.at + "\nwait 1\n";
    for (int i = 0; i < b.presses; ++i) script += std::string("tap ") + b.lower + "\nwait 0.7\n";
    for (int i = 0; i < b.presses; ++i) script += std::string("tap ") + b.upper + "\nwait 0.7\n";
    script += std::string("tap ") + b.item + "\nwait 0.3\n";
  }
  script += "dump done.json\n";
  const RunResult run = runScript(script, inMakeUp(girl));
  ASSERT_EQ(run.status, 0) << run.errors;
  for (const Button& b : buttons) EXPECT_EQ(linesWith(run.log, {b.tag}).size(), 1u) << "girl " << girl << " " << b.tag;
  EXPECT_EQ(linesWith(run.log, {"cound Up =", "text"}).size() + linesWith(run.log, {"count Up ="}).size(), 30u);
  EXPECT_GT(nodeShowing(slurp(run.out / "done.json"), "next_button.png").actions, 0) << "girl " << girl;
  expectNoMissingAssets(run);
}

INSTANTIATE_TEST_SUITE_P(EachGirl, MakeUpGirl, ::testing::Values(1, 2, 3));

TEST(MakeUp, ChoicesStayForTheNextVisitUntilTheMainScreen) {
  std::string script = kToMakeUp;
  script += "tap 705 245\nwait 0.7\ntap 705 245\nwait 0.7\ntap 697 708\nwait 0.3\n";  // hair 7
  script += "tap 596 114\nwait 1\ntap 701 362\nwait 0.3\n";                           // lips 4
  script += "tap 733 83\nwait 0.5\ntap 596 114\nwait 1\ntap 701 492\nwait 0.3\n";     // earrings 3
  script += "tap 733 83\nwait 0.5\ntap 150 104\nwait 1\ntap 701 623\nwait 0.3\n";     // blush 2
  script += "back\nwait 3\ntap 225 275\nwait 4\ndump again.json\nshot again.png\n";
  // The main screen clears them: back to the levels, the characters, the main screen.
  script +=
      "back\nwait 3\nback\nwait 3\nback\nwait 3\ntap 384 100\nwait 3.5\ntap 384 600\nwait 2\ntap 225 275\n"
      "wait 4\ndump cleared.json\n";
  const RunResult run = runScript(script, kSmall);
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::string again = slurp(run.out / "again.json");
  EXPECT_TRUE(nodeShowing(again, "makeup_Hair7.png").found);
  EXPECT_TRUE(nodeShowing(again, "hairPart_1.png").visible);
  EXPECT_TRUE(nodeShowing(again, "makeup_lips_4.png").found);
  EXPECT_TRUE(nodeShowing(again, "makeup_earing_3.png").visible);
  EXPECT_TRUE(nodeShowing(again, "makeup_blush_2.png").visible);
  const std::string cleared = slurp(run.out / "cleared.json");
  EXPECT_EQ(linesWith(run.log, {R"("scene","name":"Main_Screen")"}).size(), 1u) << "reached by the back keys";
  EXPECT_TRUE(nodeShowing(cleared, "makeup_Hair1_girl1.png").found) << "her own hair";
  EXPECT_FALSE(nodeShowing(cleared, "hairPart_1.png").visible);
  EXPECT_TRUE(nodeShowing(cleared, "character_lips.png").found);
  EXPECT_FALSE(nodeShowing(cleared, "makeup_earing_1.png").visible);
  EXPECT_FALSE(nodeShowing(cleared, "makeup_blush_1.png").visible);
  expectNoMissingAssets(run);
}

TEST(MakeUp, TheZombieComesAsSheIsAndHairOneChangesHer) {
  // Girl 2 at the make-up table: her own hair, eyes and tooth; then hair 1.
  const RunResult run = runScript(kToMakeUp + "dump plain.json\ntap 697 708\nwait 0.5\ndump one.json\n", inMakeUp(2));
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::string plain = slurp(run.out / "plain.json");
  for (const char* own : {"makeup_Hair1_girl2.png", "makeup_eyeball_0_girl2.png", "P3_teeth_girl2.png"}) {
    EXPECT_TRUE(nodeShowing(plain, own).visible) << own;
  }
  EXPECT_FALSE(nodeShowing(plain, "P3_teeth.png").found) << "no vampire fangs";
  const std::string one = slurp(run.out / "one.json");
  EXPECT_TRUE(nodeShowing(one, "makeup_Hair1.png").visible) << "hair 1 is another hairdo";
  EXPECT_FALSE(nodeShowing(one, "makeup_Hair1_girl2.png").found);
  expectNoMissingAssets(run);
}

TEST(MakeUp, FinishesOnlyOnceEveryCategoryIsUsedPulsingOnceAndItsSparklesGo) {
  std::string script = kToMakeUp;
  const auto use = [&](const char* button) {
    script += std::string("tap ") + button + "\nwait 1\ntap 701 746\nwait 0.3\n";
  };
  use("365 84");  // eye colour, lips
  use("596 114");
  script += "tap 733 83\nwait 0.5\n";
  use("150 104");  // eyelashes, eye shadow, earrings
  use("365 84");
  use("596 114");
  script += "tap 733 83\nwait 0.5\n";
  use("150 104");  // blush
  script += "tap 384 700\nwait 0.2\ndump six.json\n";
  // Hair, the last one, then touches ending one after another.
  script += "tap 37 83\nwait 0.5\ntap 37 83\nwait 0.5\ntap 150 104\nwait 1\ntap 697 708\nwait 0.3\n";
  for (int i = 0; i < 5; ++i) script += "tap 384 700\nwait 0.1\n";
  script += "dump done.json\nwait 2.5\ndump later.json\n";
  const RunResult run = runScript(script, kSmall);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(nodeShowing(slurp(run.out / "six.json"), "next_button.png").actions, 0) << "no hair yet: not finished";
  const std::string done = slurp(run.out / "done.json");
  EXPECT_EQ(nodeShowing(done, "next_button.png").actions, 1) << "one pulse, however many touches end";
  EXPECT_FALSE(particleSystems(done).empty());
  EXPECT_TRUE(particleSystems(slurp(run.out / "later.json")).empty()) << "finished sparkles leave the tree";
  expectNoMissingAssets(run);
}

TEST(MakeUp, HerEyesKeepOneSizeWhateverIsPickedAndTakenOffShowThePlainEye) {
  std::string script = kToMakeUp + "dump plain.json\n";
  script += "tap 365 84\nwait 1\ntap 701 622\nwait 0.3\ndump picked.json\n";                // eye colour 2
  script += "tap 701 622\nwait 0.3\ndump off.json\n";                                       // taken off
  script += "tap 701 746\nwait 0.3\nback\nwait 3\ntap 225 275\nwait 4\ndump again.json\n";  // 1, again
  const RunResult run = runScript(script, kSmall);
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto plain = boxesOf(slurp(run.out / "plain.json"), "makeup_eyeball_0_girl1.png");  // her own eyes
  ASSERT_EQ(plain.size(), 2u);
  const struct {
    const char* dump;
    const char* picture;
  } shown[] = {{"picked.json", "makeup_eyeball_2.png"},
               {"off.json", "makeup_eyeball_0_girl1.png"},
               {"again.json", "makeup_eyeball_1.png"}};
  for (const auto& s : shown) {
    const auto eyes = boxesOf(slurp(run.out / s.dump), s.picture);
    ASSERT_EQ(eyes.size(), 2u) << s.dump << " shows " << s.picture << " in both eyes";
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_NEAR(eyes[i][2], plain[i][2], 0.01) << s.dump;
      EXPECT_NEAR(eyes[i][3], plain[i][3], 0.01) << s.dump;
    }
  }
  expectNoMissingAssets(run);
}

// The finger the system takes away ends like a lift; and once the back key is pressed,
// nothing of the table starts: no praise over the fade, no tap on the next scene.
TEST(MakeUp, ACancelledTouchEndsAndNothingStartsAfterTheBackKey) {
  std::string script = kToMakeUp;
  script += "finger 0 down 560 800\nwait 0.1\nfinger 0 move 560 800\nwait 0.1\nfinger 0 cancel 560 800\nwait 0.3\n";
  script += "dump cancelled.json\n";
  script += "tap 697 519\n";         // hair 2: a compliment is due 0.1 s later...
  script += "down 565 275\nback\n";  // ... but the back key comes first, with a finger on the dress-up tile
  script += "wait 2\nup 565 275\nwait 2\n";
  const RunResult run = runScript(script, kSmall);
  ASSERT_EQ(run.status, 0) << run.errors;
  const Node eye = nodeShowing(slurp(run.out / "cancelled.json"), "makeup_eyeball_0_girl1.png");
  EXPECT_NEAR(eye.x, design(436, 565).first, 0.01) << "back at rest";
  EXPECT_NEAR(eye.y, design(436, 565).second, 0.01);

  const std::string leaving = linesWith(run.log, {R"("event":"transition")"}).back();
  EXPECT_NE(leaving.find(R"("to":"LevelSelection")"), std::string::npos) << "the lift opened " << leaving;
  const double back = timeOf(leaving);
  const auto sparkles = linesWith(run.log, {R"("file":"make up sparkle.mp3")"});
  EXPECT_TRUE(sparkles.empty() || timeOf(sparkles.back()) < back) << "a compliment over the fade";
  EXPECT_NE(linesWith(run.log, {R"("event":"scene")"}).back().find("LevelSelection"), std::string::npos);
}

}  // namespace

namespace {

// The box of the first node of a dump showing `texture` (points: left, bottom, width, height).
std::array<double, 4> boxOf(const std::string& dump, const std::string& texture) {
  const std::regex node("\"texture\":\"" + texture +
                        R"re("[^{}]*"box":\[([-0-9.e]+),([-0-9.e]+),([-0-9.e]+),([-0-9.e]+)\])re");
  std::smatch m;
  if (!std::regex_search(dump, m, node)) return {NAN, NAN, NAN, NAN};
  return {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])};
}

// Her ears sit on her face at the make-up table as they do at the spa, which shows the same
// face picture: each ear's box in shares of the face's box is the same in both scenes.
TEST(MakeUp, HerEarsSitOnHerFaceAsAtTheSpa) {
  for (int girl = 1; girl <= 3; ++girl) {
    SCOPED_TRACE("girl " + std::to_string(girl));
    const std::string g = std::to_string(girl);
    auto shares = [&](const std::string& scene) {
      const RunResult run = runScript("wait 1\ndump face.json\n", startIn(scene, girl));
      EXPECT_EQ(run.status, 0) << run.errors;
      const std::string dump = slurp(run.out / "face.json");
      const auto face = boxOf(dump, "P3_character" + g + ".png");
      std::vector<double> out;
      for (const char* side : {"L", "R"}) {
        const auto ear = boxOf(dump, "Character" + g + "_Ear_" + side + ".png");
        out.insert(out.end(),
                   {(ear[0] - face[0]) / face[2], (ear[1] - face[1]) / face[3], ear[2] / face[2], ear[3] / face[3]});
      }
      return out;
    };
    const std::vector<double> spa = shares("halloween_spa"), table = shares("P3_MakeUp_View");
    ASSERT_EQ(spa.size(), table.size());
    const char* what[] = {"left ear's left",  "left ear's bottom",  "left ear's width",  "left ear's height",
                          "right ear's left", "right ear's bottom", "right ear's width", "right ear's height"};
    for (size_t i = 0; i < spa.size(); ++i) EXPECT_NEAR(table[i], spa[i], 0.01) << what[i];
  }
}

}  // namespace
