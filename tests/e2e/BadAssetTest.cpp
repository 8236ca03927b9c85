// Damaged asset files of every kind, put in front of the generated ones: the game plays on
// to the level selection, shows the placeholder (or stays silent, or falls back to another
// font, or to the key's own text), and says what is wrong in one line.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>
#include <random>

#include "RunScript.h"

namespace {

using namespace e2e;

enum class Damage { Empty, Truncated, RandomBytes, WrongFormat, Huge };

const char* nameOf(Damage d) {
  switch (d) {
    case Damage::Empty: return "empty";
    case Damage::Truncated: return "truncated";
    case Damage::RandomBytes: return "random bytes";
    case Damage::WrongFormat: return "wrong format";
    case Damage::Huge: return "huge";
  }
  return "";
}

std::string randomBytes(size_t n, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(n, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// A PNG header that declares 100000 x 100000 pixels, and nothing behind it.
std::string hugePngHeader() {
  const unsigned char header[] = {0x89, 'P', 'N', 'G',  '\r', '\n', 0x1a, '\n', 0,    0, 0, 13, 'I', 'H', 'D',
                                  'R',  0,   1,   0x86, 0xa0, 0,    1,    0x86, 0xa0, 8, 6, 0,  0,   0};
  return std::string(reinterpret_cast<const char*>(header), sizeof header);
}

std::string damaged(const std::string& file, Damage damage) {
  const std::string good = slurp(fs::path(GGP_ASSET_DIR) / file);
  const bool picture = file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0;
  switch (damage) {
    case Damage::Empty: return {};
    case Damage::Truncated: return good.substr(0, good.size() / 2);
    case Damage::RandomBytes: return randomBytes(5000, 7);
    case Damage::WrongFormat:
      // A small picture: SDL_mixer's MP3 reader, which searches a file for frames, opened the
      // main screen's ledge (a large picture) as music without a word.
      return slurp(fs::path(GGP_ASSET_DIR) / (picture ? "ToolCompleteParticle.plist" : "PopUp_Close.png"));
    case Damage::Huge: return picture ? hugePngHeader() : randomBytes(5'000'000, 9);
  }
  return {};
}

// Plays to the level selection (the main screen, the play button's burst, a girl, the
// tiles' names in their font) with `bytes` standing in for `file`.
RunResult playWith(const std::string& file, const std::string& bytes) {
  const fs::path dir = fs::temp_directory_path() / ("ggp-bad-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "assets");
  std::ofstream(dir / "assets" / file, std::ios::binary) << bytes;
  std::ofstream(dir / "script.txt") << "wait 4.5\ntap 384 100\nwait 3.5\ntap 384 600\nwait 3\n";
  const std::string cmd = "GGP_ASSET_PATH='" + (dir / "assets").string() +
                          "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + GGP_BINARY +
                          " run --size 320x568 --script " + (dir / "script.txt").string() + " --log " +
                          (dir / "log.jsonl").string() + " 2>/dev/null";
  RunResult run;
  const int raw = std::system(cmd.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.log = slurp(dir / "log.jsonl");
  fs::remove_all(dir);
  return run;
}

class BadAsset : public ::testing::TestWithParam<const char*> {};

TEST_P(BadAsset, PlaysOnAndSaysSoOnce) {
  const std::string file = GetParam();
  for (Damage damage : {Damage::Empty, Damage::Truncated, Damage::RandomBytes, Damage::WrongFormat, Damage::Huge}) {
    const RunResult run = playWith(file, damaged(file, damage));
    const std::string what = file + ", " + nameOf(damage);
    ASSERT_EQ(run.status, 0) << what;
    EXPECT_EQ(linesWith(run.log, {R"("name":"LevelSelection")"}).size(), 1u) << what << ": the game plays on";
    size_t reports = 0;
    for (const auto& line : linesWith(run.log, {file})) {
      reports += line.find(R"("event":"log")") != std::string::npos ||
                 line.find(R"("event":"missing_asset")") != std::string::npos;
    }
    // Half an MP3 is still an MP3: it plays its first half, and nothing needs saying.
    const bool stillPlays = damage == Damage::Truncated && file.find(".mp3") != std::string::npos;
    EXPECT_EQ(reports, stillPlays ? 0u : 1u) << what << ":\n" << run.log;
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BadAsset,
                         ::testing::Values("Main_panel.png", "ghoul glam parlor.mp3", "MAIN SCREEN MUSIC.mp3",
                                           "ToolCompleteParticle.plist", "MultiLanguage.plist",
                                           "BD_Cartoon_Shout.ttf"));

// The store: a damaged settings file keeps the game running with its defaults.
TEST(BadStore, EveryDamageStartsTheGameWithDefaults) {
  for (Damage damage : {Damage::Empty, Damage::Truncated, Damage::RandomBytes, Damage::WrongFormat, Damage::Huge}) {
    const fs::path writable = fs::temp_directory_path() / ("ggp-badstore-" + std::to_string(::getpid()));
    fs::remove_all(writable);
    fs::create_directories(writable);
    const std::string good =
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>IsLocalAppLanguage</key><true/>"
        "<key>MyMultiLanguageID</key><integer>3</integer></dict></plist>";
    std::string bytes = damage == Damage::Truncated     ? good.substr(0, good.size() / 2)
                        : damage == Damage::Empty       ? std::string()
                        : damage == Damage::RandomBytes ? randomBytes(5000, 3)
                        : damage == Damage::WrongFormat ? slurp(fs::path(GGP_ASSET_DIR) / "Main_panel.png")
                                                        : randomBytes(5'000'000, 4);
    std::ofstream(writable / "UserDefault.plist", std::ios::binary) << bytes;
    const RunResult run = runScript("wait 2.5\n", "--size 320x568 --writable " + writable.string());
    EXPECT_EQ(run.status, 0) << nameOf(damage);
    EXPECT_EQ(linesWith(run.log, {R"("name":"Main_Screen")"}).size(), 1u) << nameOf(damage);
    EXPECT_LE(linesWith(run.log, {"UserDefault.plist"}).size(), 1u) << nameOf(damage) << ":\n" << run.log;
    fs::remove_all(writable);
  }
}

}  // namespace
