// The game under the use a child (or a hostile tester) gives it: a whole hand on the screen,
// a popup opened and closed again and again, a settings file damaged on disk.

#include <gtest/gtest.h>

#include <filesystem>

#include "RunScript.h"

namespace {

using namespace e2e;

const std::string kSmall = "--size 320x568";

std::string repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST(HostileUse, FiveFingersOnPlayBetweenTwoFramesPlayOnce) {
  const RunResult run = runScript(
      "wait 4.5\nfinger 0 down 384 100\nfinger 1 down 380 104\nfinger 2 down 390 96\n"
      "finger 3 down 384 100\nfinger 4 down 386 98\n"
      "wait 0.1\nfinger 2 up 390 96\nfinger 0 up 384 100\nfinger 1 up 380 104\n"
      "finger 3 up 384 100\nfinger 4 up 386 98\nwait 3\n",
      kSmall);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(linesWith(run.log, {R"("method":"sendScreen")", "CharacterSelection"}).size(), 1u) << run.log;
  EXPECT_EQ(linesWith(run.log, {R"("event":"transition")"}).size(), 1u);
  EXPECT_EQ(linesWith(run.log, {R"("file":"particle 1.mp3")"}).size(), 1u);
  EXPECT_EQ(linesWith(run.log, {R"("scene","name":"CharacterSelection")"}).size(), 1u);
}

TEST(HostileUse, AFingerThatNeverLiftsDoesNotFreezeTheGame) {
  const RunResult run = runScript("wait 4.5\nfinger 3 down 600 600\nwait 0.2\ntap 384 100\nwait 2\n", kSmall);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(linesWith(run.log, {R"("scene","name":"CharacterSelection")"}).size(), 1u) << "the tap on play was taken";
}

TEST(HostileUse, AClosedLanguagePopupLeavesTheScene) {
  // The language button, then the popup's close button (79 canvas units above its layout).
  const RunResult run = runScript("wait 4.5\n" + repeated("tap 85 100\nwait 0.3\ntap 675 929\nwait 0.2\n", 25) +
                                      "dump main.json\ntap 600 150\nwait 0.2\n",
                                  kSmall);
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::string dump = slurp(run.out / "main.json");
  EXPECT_EQ(dump.find("LanguageSelection"), std::string::npos) << "no popup left behind";
  EXPECT_EQ(dump.find("PopUp_Close.png"), std::string::npos);
  EXPECT_EQ(linesWith(run.log, {R"("file":"Other button.mp3")"}).size(), 25u) << "every close was a close";
  // A popup is not handed the lift of the tap that opened it (that touch began before it was
  // there), nor anything once it is closed.
  EXPECT_EQ(linesWith(run.log, {R"("text":"X==)"}).size(), 0u);
}

TEST(HostileUse, ADamagedSettingsFileKeepsThePlayersLanguage) {
  const fs::path writable = fs::temp_directory_path() / ("ggp-e2e-damaged-" + std::to_string(::getpid()));
  fs::remove_all(writable);
  fs::create_directories(writable);
  const std::string damaged =
      "<plist><dict><key>IsLocalAppLanguage</key><true/><key>MyMultiLanguageID</key><integer>1</integer>"
      "<key>Scale_Ratio</key><real>nan</real><key>Ad_Gravity_Bottom</key><tru";
  std::ofstream(writable / "UserDefault.plist") << damaged;
  const RunResult run = runScript("wait 4.5\n", kSmall + " --lang ko --writable " + writable.string());
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(linesWith(run.log, {R"("method":"call_multilang")", R"("arg":"1")"}).size(), 1u) << "French, as chosen";
  EXPECT_EQ(linesWith(run.log, {"UserDefault.plist is damaged"}).size(), 1u);
  EXPECT_EQ(slurp(writable / "UserDefault.plist.broken"), damaged);
  const std::string rewritten = slurp(writable / "UserDefault.plist");
  EXPECT_NE(rewritten.find("<key>MyMultiLanguageID</key>"), std::string::npos) << rewritten;
  fs::remove_all(writable);
}

}  // namespace
