// The look book end to end: three girls finished, the game closed and started again, the
// three looks in the book, the second one shared through the gate and worn again exactly.

#include <gtest/gtest.h>

#include <csignal>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "RunScript.h"
#include "engine/render/Image.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Plist.h"

namespace {

using namespace e2e;

// From the character selection (its first girl shown) into the dress-up room with `girl`.
std::string intoDressUp(int girl) {
  std::string s;
  for (int i = 1; i < girl; ++i) s += "tap 700 360\nwait 1.2\n";
  return s + "tap 384 600\nwait 2.5\ntap 565 275\nwait 3.5\n";
}
std::string thumb(int category) { return "tap " + std::to_string(78 + 120 * (category - 1)) + " 65\nwait 1\n"; }
std::string item(int slotFromTop) {
  const int y[] = {0, 774, 660, 546, 432, 319};
  return "tap 690 " + std::to_string(y[slotFromTop]) + "\nwait 1.2\n";
}
const std::string kDone = "tap 713 939\nwait 1.5\n";
// The dress-up room's menu button, then back from the level selection to the characters.
const std::string kToCharacters = "tap 55 969\nwait 2.6\nback\nwait 2.5\n";

// The parts of the girl in a dump (the body sprite's line and every line nested under it),
// as texture, position and scale, leaving out the flying copies (scale 0, unseen).
std::vector<std::string> girlParts(const std::string& dump, int girl) {
  std::istringstream in(dump);
  const std::string body = "\"texture\":\"P4_Char" + std::to_string(girl) + "_body.png\"";
  const std::regex part(
      R"re("texture":"([^"]+)","pos":\[([^\]]*)\],"scale":\[([^\]]*)\],"rotation":([^,]*),"opacity":(\d+),"visible":(\w+))re");
  std::vector<std::string> parts;
  size_t indent = std::string::npos;
  for (std::string line; std::getline(in, line);) {
    const size_t at = line.find_first_not_of(' ');
    if (indent == std::string::npos) {
      if (line.find(body) != std::string::npos) indent = at;
    } else if (at <= indent) {
      break;
    }
    std::smatch m;
    if (indent != std::string::npos && std::regex_search(line, m, part) && m[3] != "0,0") {
      parts.push_back(m[1].str() + " at " + m[2].str() + " scale " + m[3].str() + " rot " + m[4].str() + " op " +
                      m[5].str() + " " + m[6].str());
    }
  }
  return parts;
}

TEST(LookBookFlow, ThreeLooksSurviveARestartAndTheSecondIsSharedAndWornAgainExactly) {
  const fs::path writable = fs::temp_directory_path() / ("ggp-e2e-lookbook-" + std::to_string(::getpid()));
  fs::remove_all(writable);
  const std::string keepWritable = "--size 320x568 --writable " + writable.string();

  std::string first = "wait 4.5\ntap 384 100\nwait 3.5\n";
  first += intoDressUp(1) + thumb(1) + item(2) + kDone + kToCharacters;
  first += intoDressUp(2) + thumb(1) + item(3) + thumb(5) + item(1) + thumb(3) + item(4) + "dump kept2.json\n" + kDone +
           kToCharacters;
  first += intoDressUp(3) + thumb(6) + item(4) + kDone + "tap 55 969\nwait 1\n";
  const RunResult made = runScript(first, keepWritable);
  ASSERT_EQ(made.status, 0) << made.errors;
  EXPECT_TRUE(linesWith(made.log, {"missing_asset"}).empty()) << linesWith(made.log, {"missing_asset"}).front();
  ASSERT_EQ(linesWith(made.log, {"look book: look ", " kept"}).size(), 3u) << made.log;
  const auto before = girlParts(slurp(made.out / "kept2.json"), 2);  // the next run starts a fresh out folder

  // Each look is kept with its girl and what she wore.
  const fs::path book = writable / "LookBook";
  const struct { int girl, category, item; } kept[] = {{1, 1, 2}, {2, 5, 1}, {3, 6, 4}};
  for (int id = 1; id <= 3; ++id) {
    const auto text = engine::FileUtils::readFile((book / ("look-00000" + std::to_string(id) + ".plist")).string());
    ASSERT_TRUE(text) << id;
    const auto look = engine::Plist::parse(*text);
    ASSERT_TRUE(look) << id;
    EXPECT_EQ((*look)["girl"].asInt(), kept[id - 1].girl);
    EXPECT_EQ((*look)["outfit" + std::to_string(kept[id - 1].category)].asInt(), kept[id - 1].item) << id;
  }
  EXPECT_EQ(made.log.find("look-00000"), std::string::npos) << "nothing was skipped";

  // A new start: the main screen's book shows all three; the second is shared and worn again.
  const std::string second =
      "wait 4.5\ntap 228 100\nwait 2\ndump book.json\n"
      "tap 384 690\nwait 1\nshot opened.png\ndump opened.json\ntap 384 95\nwait 0.3\ntap 384 95\nwait 0.3\n"
      "tap 200 95\nwait 3.5\ndump worn.json\n";
  const RunResult again = runScript(second, keepWritable);
  ASSERT_EQ(again.status, 0) << again.errors;
  EXPECT_TRUE(linesWith(again.log, {"missing_asset"}).empty()) << linesWith(again.log, {"missing_asset"}).front();
  // Opened, the look's own picture has grown in over the frame.
  const std::regex grown(R"re("texture":"[^"]*look-000002\.png","pos":[^\n]*"visible":true)re");
  EXPECT_TRUE(std::regex_search(slurp(again.out / "opened.json"), grown)) << "the opened look's picture shows";
  const std::string shown = slurp(again.out / "book.json");
  for (int id = 1; id <= 3; ++id) {
    EXPECT_NE(shown.find("look-00000" + std::to_string(id) + "-thumb.png"), std::string::npos) << id;
  }
  EXPECT_EQ(linesWith(again.log, {R"("method":"SaveImageAndroidJNI")"}).size(), 1u) << "a second tap within 0.5 s";
  EXPECT_EQ(slurp(writable / "Image_Save.png"), slurp(book / "look-000002.png")) << "the look's own picture";
  EXPECT_NE(linesWith(again.log, {R"("event":"scene")"}).back().find("P4_DressUp"), std::string::npos);

  const auto after = girlParts(slurp(again.out / "worn.json"), 2);
  ASSERT_GT(before.size(), 15u);
  EXPECT_EQ(after, before) << "the dress-up room of the second look, part for part";
  fs::remove_all(writable);
}

TEST(LookBookFlow, RemovingALookWaitsForAGrownUpsYes) {
  const fs::path writable = fs::temp_directory_path() / ("ggp-e2e-lookbook-rm-" + std::to_string(::getpid()));
  fs::remove_all(writable);
  const std::string script = "wait 4.5\ntap 384 100\nwait 3.5\n" + intoDressUp(1) + kDone +
                             "tap 55 969\nwait 2.6\nback\nwait 2.5\nback\nwait 2\n"  // to the main screen
                             "tap 228 100\nwait 2\ntap 150 690\nwait 1\n"            // the book, the look
                             "tap 568 95\nwait 0.5\nshot asked.png\ntap 528 437\nwait 0.5\ndump declined.json\n"
                             "tap 568 95\nwait 0.5\ntap 240 437\nwait 0.5\ndump removed.json\nback\nwait 2\n";
  const RunResult run = runScript(script, "--size 320x568 --writable " + writable.string());
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_TRUE(linesWith(run.log, {"missing_asset"}).empty()) << linesWith(run.log, {"missing_asset"}).front();
  EXPECT_NE(slurp(run.out / "declined.json").find("look-000001.png"), std::string::npos) << "still open after no";
  EXPECT_EQ(linesWith(run.log, {"look book: look 1 removed"}).size(), 1u);
  EXPECT_FALSE(fs::exists(writable / "LookBook" / "look-000001.plist"));
  EXPECT_NE(slurp(run.out / "removed.json").find("LookBook_empty.png"), std::string::npos);
  EXPECT_NE(linesWith(run.log, {R"("event":"scene")"}).back().find("Main_Screen"), std::string::npos) << "back key";
  fs::remove_all(writable);
}

// The picture shared during the finishing burst is the one kept before it: the girl and her
// room, no stars over them (only the room's own faint sparkle differs).
TEST(LookBookFlow, TheSharedPictureLeavesOutTheFinishingBurst) {
  const fs::path writable = fs::temp_directory_path() / ("ggp-e2e-lookbook-burst-" + std::to_string(::getpid()));
  fs::remove_all(writable);
  const std::string script = "wait 4.5\ntap 384 100\nwait 3.5\n" + intoDressUp(1) + thumb(1) + item(2) +
                             "tap 713 939\nwait 0.6\nshot burst.png\ntap 155 969\nwait 0.4\n";
  const RunResult run = runScript(script, "--size 320x568 --writable " + writable.string());
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto kept = engine::Image::loadFile((writable / "LookBook" / "look-000001.png").string());
  const auto shared = engine::Image::loadFile((writable / "Image_Save.png").string());
  const auto screen = engine::Image::loadFile((run.out / "burst.png").string());
  ASSERT_TRUE(kept && shared && screen);
  ASSERT_EQ(kept->width, shared->width);
  auto differing = [&](const engine::Image& a, const engine::Image& b) {
    int n = 0;
    for (int y = 0; y < a.height; ++y) {
      for (int x = 0; x < a.width; ++x) {
        const uint8_t *p = a.at(x, y), *q = b.at(x * b.width / a.width, y * b.height / a.height);
        n += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 150;
      }
    }
    return n;
  };
  const int burst = differing(*kept, *screen);
  EXPECT_GT(burst, 2000) << "the burst is on the screen";
  EXPECT_LT(differing(*kept, *shared), burst / 10) << "and not in the shared picture";
  fs::remove_all(writable);
}

// The app goes to the background right after done, or a moment later, and is killed there
// (as a device kills one): the look is in the book all the same after a new start.
TEST(LookBookFlow, ALookFinishedJustBeforeTheAppIsKilledInTheBackgroundIsKept) {
  for (const char* pause : {"", "wait 0.3\n"}) {
    SCOPED_TRACE(*pause ? "a moment after done" : "at once");
    const fs::path writable = fs::temp_directory_path() / ("ggp-e2e-lookbook-kill-" + std::to_string(::getpid()));
    fs::remove_all(writable);
    const RunResult killed = runScript("wait 3.5\ntap 713 939\n" + std::string(pause) + "background\nkill\nwait 1\n",
                                       startIn("P4_DressUp", 2) + " --writable " + writable.string());
    EXPECT_EQ(killed.status, 128 + SIGKILL) << "killed, not ended: " << killed.errors;
    EXPECT_EQ(linesWith(killed.log, {"look book: look 1 kept"}).size(), 1u) << killed.log;

    const RunResult again =
        runScript("wait 4.5\ntap 228 100\nwait 2\ndump book.json\n", "--size 320x568 --writable " + writable.string());
    ASSERT_EQ(again.status, 0) << again.errors;
    EXPECT_NE(slurp(again.out / "book.json").find("look-000001-thumb.png"), std::string::npos);
    EXPECT_TRUE(linesWith(again.log, {"skipped"}).empty());
    fs::remove_all(writable);
  }
}

}  // namespace
