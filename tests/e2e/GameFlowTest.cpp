// The game end to end through the scripted runner: its log is what the player and the
// host would see. Script points are on the 768 x 1024 canvas; the main screen stands
// 44 points higher on these phone-sized windows, so its popup's buttons are 79 canvas
// units higher than their layout says.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "RunScript.h"
#include "engine/render/Image.h"

namespace {

using namespace e2e;

const std::string kSmall = "--size 320x568";

// The closing quote is part of the fragment, so a longer method name that starts the same does not
// match.
std::string hostCall(const char* method) { return std::string(R"("method":")") + method + "\""; }

// The streamed front() is evaluated only when the expectation fails, and then the list holds at
// least one line.
void expectNoMissingAssets(const RunResult& run) {
  EXPECT_TRUE(linesWith(run.log, {"missing_asset"}).empty()) << linesWith(run.log, {"missing_asset"}).front();
}

TEST(GameFlow, LaunchReportsToTheHostThenShowsTheSplashAndTheMainScreen) {
  const struct {
    const char* lang;
    const char* id;
  } cases[] = {{"ko", "5"}, {"pt", "10"}, {"zh", "0"}, {"en", "10"}};
  for (const auto& c : cases) {
    const RunResult run = runScript("wait 2.1\n", kSmall + " --lang " + c.lang);
    ASSERT_EQ(run.status, 0) << run.errors;
    std::istringstream lines(run.log);
    // If the log is shorter than this, the strings left over stay empty and the searches below
    // fail instead of reading past the end.
    std::vector<std::string> first(6);
    for (auto& l : first) std::getline(lines, l);
    EXPECT_NE(first[0].find(hostCall("setTrackerWithTrackingId")), std::string::npos) << run.log;
    EXPECT_NE(first[1].find(R"("key":"Scale_Ratio","value":1)"), std::string::npos);
    EXPECT_NE(first[2].find(R"("key":"Ad_Gravity_Bottom","value":true)"), std::string::npos);
    EXPECT_NE(first[3].find(hostCall("call_multilang") + R"(,"arg":")" + c.id + "\""), std::string::npos) << c.lang;
    const auto splash = linesWith(run.log, {R"("scene","name":"SplashScreen")"});
    const auto main = linesWith(run.log, {R"("scene","name":"Main_Screen")"});
    ASSERT_EQ(splash.size(), 1u);
    ASSERT_EQ(main.size(), 1u);
    EXPECT_NEAR(timeOf(main[0]) - timeOf(splash[0]), 2.0, 0.02);
    expectNoMissingAssets(run);
  }
}

// The script taps the title at 2.5 s, inside the intro, and at 4.5 s, after it. The back key comes
// last, with no popup open, so it reaches the host.
TEST(GameFlow, MainScreenTitleSwitchesAndBackKey) {
  const RunResult run = runScript(R"(wait 2.5
tap 384 909      # the title while its intro runs: refused
wait 2
tap 384 909      # now it hops and speaks
tap 568 100      # music off
tap 683 100      # sound off
wait 0.5
tap 568 100      # music on again
back
dump main.json
)",
                                  kSmall);
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto title = linesWith(run.log, {R"("file":"ghoul glam parlor.mp3")"});
  ASSERT_EQ(title.size(), 2u) << "once on entering, once for the second tap";
  // Later than 4.5 s, so the second playing belongs to the second tap and not to the refused one
  // at 2.5 s.
  EXPECT_GT(timeOf(title[1]), 4.5);
  const auto music = linesWith(run.log, {R"("kind":"music")"});
  // The two music taps must be the last two entries, 0 and then 1. Asking for three entries also
  // keeps size() - 2 in range.
  ASSERT_GE(music.size(), 3u);
  EXPECT_NE(music[music.size() - 2].find(R"("value":0)"), std::string::npos);
  EXPECT_NE(music.back().find(R"("value":1)"), std::string::npos);
  EXPECT_EQ(linesWith(run.log, {R"("kind":"effects","value":0)"}).size(), 1u);
  EXPECT_EQ(linesWith(run.log, {hostCall("getInstance")}).size(), 1u);
  EXPECT_EQ(linesWith(run.log, {R"("text":"Back Key Click")"}).size(), 1u);
  const std::string dump = slurp(run.out / "main.json");
  EXPECT_NE(dump.find("Main_soudnon.png"), std::string::npos);
  EXPECT_NE(dump.find("Main_micof.png"), std::string::npos);
  expectNoMissingAssets(run);
}

// Both selection scenes get a back key 1.7 s after the tap that opened them, and the level
// selection another at 2.2 s. Only that last one, past two seconds, may leave its scene.
TEST(GameFlow, MenusFlowThroughRoundFadesAndBackKeysWaitTwoSeconds) {
  const RunResult run = runScript(R"(wait 4.5
tap 384 100      # play
wait 1.7
back             # too early: the character selection is 1.7 s old
wait 0.5
tap 60 360       # previous arrow: dimmed
tap 700 360      # next
tap 700 360      # next again during the flip: refused
wait 1.2
tap 700 360      # next: the last girl
wait 1.2
tap 700 360      # dimmed now
wait 1
dump chars.json
tap 384 600      # pick her
wait 1.7
back             # too early in the level selection
wait 0.5
back             # back to the character selection
wait 2
)",
                                  kSmall);
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto transitions = linesWith(run.log, {R"("event":"transition")"});
  // Play, the pick and the late back key make three. An early back key that was obeyed would add a
  // transition or change the order checked below.
  ASSERT_EQ(transitions.size(), 3u) << run.log;
  EXPECT_NE(transitions[0].find(R"("to":"CharacterSelection","duration":1.5)"), std::string::npos);
  EXPECT_NE(transitions[1].find(R"("to":"LevelSelection","duration":1.5)"), std::string::npos);
  EXPECT_NE(transitions[2].find(R"("to":"CharacterSelection","duration":1.5)"), std::string::npos);
  // Five arrow taps are sent. The one on the dimmed previous arrow, the one during a flip and the
  // one on the dimmed next arrow are refused, which leaves two: from girl 1 to girl 3, the number
  // logged below.
  EXPECT_EQ(linesWith(run.log, {R"("file":"Character window flip.mp3")"}).size(), 2u) << "two accepted flips";
  EXPECT_EQ(linesWith(run.log, {R"("event":"log","text":"3")"}).size(), 1u) << "WhichCharacter 3";
  const std::string dump = slurp(run.out / "chars.json");
  EXPECT_NE(
      dump.find(
          R"("texture":"Character_next.png","pos":[0,0],"scale":[0.48567706,0.48567706],"rotation":0,"opacity":100)"),
      std::string::npos)
      << "the next arrow is dimmed at the last girl";
  expectNoMissingAssets(run);
}

TEST(GameFlow, LevelSelectionAsksForOneAdvertUnlessATileIsTappedFirst) {
  const std::string toLevels = "wait 4.5\ntap 384 100\nwait 3.5\ntap 384 600\n";
  const RunResult waited = runScript(toLevels + "wait 4\n", kSmall);
  ASSERT_EQ(waited.status, 0) << waited.errors;
  const auto shown = linesWith(waited.log, {R"("scene","name":"LevelSelection")"});
  const auto ads = linesWith(waited.log, {hostCall("showInterstitialAd")});
  ASSERT_EQ(shown.size(), 1u);
  ASSERT_EQ(ads.size(), 1u);
  EXPECT_NEAR(timeOf(ads[0]) - timeOf(shown[0]), 1.5, 0.02) << "counted from when the tiles can be touched";
  const auto more = linesWith(waited.log, {hostCall("showMore")});
  ASSERT_FALSE(more.empty());
  // Compared by position in the log, which gives an order even to entries that carry the same
  // time.
  EXPECT_LT(waited.log.find(ads[0]), waited.log.find(more.back())) << "the advert, then the more button";

  // A tile tapped 1 s after the fade opened cancels the advert and opens its activity.
  const RunResult tapped = runScript(toLevels + "wait 2.5\ntap 565 680\nwait 3\n", kSmall);
  ASSERT_EQ(tapped.status, 0) << tapped.errors;
  // The tile is tapped 2.5 s after the pick: 1.5 s of fade and 1 s more, half a second before the
  // advert is due. The 3 s that follow would be long enough for an advert that was not cancelled.
  EXPECT_TRUE(linesWith(tapped.log, {hostCall("showInterstitialAd")}).empty());
  EXPECT_TRUE(linesWith(tapped.log, {"is not available yet"}).empty());
  EXPECT_EQ(linesWith(tapped.log, {R"("to":"halloween_spa")"}).size(), 1u);
}

TEST(GameFlow, LanguagePopupFromBothScenesStoresTheChoiceForTheNextLaunch) {
  // The process id keeps test processes that run at the same time out of each other's directory.
  // Leftovers are removed first, so the first launch finds no stored language.
  const fs::path store = fs::temp_directory_path() / ("ggp-e2e-store-" + std::to_string(::getpid()));
  fs::remove_all(store);
  const std::string writable = " --writable " + store.string();
  const RunResult fromMain = runScript(R"(wait 4.5
tap 85 100       # the language button
wait 0.5
tap 600 150      # the dimmed background: nothing
tap 384 100      # play is under the popup: nothing
back             # closes the popup
wait 0.3
tap 85 100
wait 0.5
tap 380 819      # French
wait 0.5
)",
                                       kSmall + " --lang de" + writable);
  ASSERT_EQ(fromMain.status, 0) << fromMain.errors;
  EXPECT_TRUE(linesWith(fromMain.log, {R"("transition")"}).empty()) << "play was never pressed";
  EXPECT_EQ(linesWith(fromMain.log, {"Back Key Click in tag"}).size(), 1u);
  // On the main screen without a popup the same key calls getInstance, as the back key test above
  // checks. No call here means the popup kept the key to itself.
  EXPECT_TRUE(linesWith(fromMain.log, {hostCall("getInstance")}).empty());
  EXPECT_EQ(linesWith(fromMain.log, {R"("key":"IsLocalAppLanguage","value":true)"}).size(), 1u);
  EXPECT_EQ(linesWith(fromMain.log, {R"("key":"MyMultiLanguageID","value":1)"}).size(), 1u);
  EXPECT_EQ(linesWith(fromMain.log, {hostCall("call_multilang"), R"("arg":"1")"}).size(), 1u);
  EXPECT_EQ(linesWith(fromMain.log, {R"("scene","name":"Main_Screen")"}).size(), 2u) << "restarted at once";
  EXPECT_EQ(linesWith(fromMain.log, {"LanguageID IsLocalAppLanguage true 1"}).size(), 1u);

  // The next launch speaks French on a Korean device; from the level selection the popup
  // leads back to the main screen.
  const RunResult next = runScript(R"(wait 4.5
tap 384 100
wait 3.5
tap 384 600
wait 2
tap 180 960      # the level selection's language button
wait 0.7
tap 580 570      # Korean
wait 0.5
)",
                                   kSmall + " --lang ko" + writable);
  ASSERT_EQ(next.status, 0) << next.errors;
  // A Korean device without a stored choice reports 5, as the launch test shows, so the 1 here
  // comes from the store, and the single 5 below from the popup.
  EXPECT_EQ(linesWith(next.log, {hostCall("call_multilang"), R"("arg":"1")"}).size(), 1u) << "launch: French";
  EXPECT_EQ(linesWith(next.log, {R"("text":"String Salon de coiffure")"}).size(), 1u);
  EXPECT_EQ(linesWith(next.log, {hostCall("call_multilang"), R"("arg":"5")"}).size(), 1u) << "then Korean";
  const auto scenes = linesWith(next.log, {R"("event":"scene")"});
  EXPECT_NE(scenes.back().find("Main_Screen"), std::string::npos);
  expectNoMissingAssets(next);
  fs::remove_all(store);
}

// Equal results for seed 7 would prove little if the seed were ignored, so seed 8 has to give a
// different dump.
TEST(GameFlow, ARunIsTheSameForTheSameSeed) {
  const std::string script = "wait 3\ndump a.json\n";
  const RunResult first = runScript(script, kSmall + " --seed 7");
  const std::string dump = slurp(first.out / "a.json");
  const RunResult second = runScript(script, kSmall + " --seed 7");
  EXPECT_EQ(slurp(second.out / "a.json"), dump) << "bats, particles and all";
  EXPECT_EQ(second.log, first.log);
  const RunResult other = runScript(script, kSmall + " --seed 8");
  EXPECT_NE(slurp(other.out / "a.json"), dump) << "the seed matters";
}

TEST(GameFlow, ScreenshotsOfEveryMenuScene) {
  // No size is passed here, so the looks below are scaled to whatever width the pictures have. The
  // transition is shot 0.75 s into its 1.5 s fade, at the middle.
  const RunResult run = runScript(R"(wait 2
shot splash.png
wait 2.5
shot main.png
tap 384 100
wait 0.75
shot transition.png
wait 3
shot characters.png
tap 384 600
wait 3.5
shot levels.png
tap 180 960
wait 0.7
shot levels-popup.png
)");
  ASSERT_EQ(run.status, 0) << run.errors;
  // What each shot must show: a share of a part of it (design points from the top left) near
  // a colour (within `tolerance` on every channel), at least `least` and at most `most`.
  const struct {
    const char* shot;
    float x0, y0, x1, y1;
    uint8_t r, g, b;
    int tolerance;
    // The upper bound matters in two rows. At most 0.2 black in the 40 x 40 box at the centre
    // proves that the mask has an opening. At most 0.012 white in levels.png, against at least
    // 0.015 in the same box with the popup open, tells those two pictures apart.
    double least, most;
    const char* what;
  } looks[] = {
      {"splash.png", 20, 60, 300, 200, 255, 179, 71, 40, 0.01, 1, "the title's letters"},
      {"splash.png", 0, 220, 320, 450, 244, 68, 89, 40, 0.01, 1, "the vampire's hair"},
      {"main.png", 20, 10, 300, 90, 255, 179, 71, 40, 0.02, 1, "the title's letters"},
      {"main.png", 110, 470, 210, 540, 242, 138, 30, 40, 0.15, 1, "the play button"},
      {"transition.png", 0, 0, 320, 568, 0, 0, 0, 8, 0.9, 1, "the closed mask"},
      {"transition.png", 140, 264, 180, 304, 0, 0, 0, 8, 0, 0.2, "the next scene through its opening"},
      {"characters.png", 110, 60, 210, 200, 244, 68, 89, 40, 0.05, 1, "the chosen girl's hair"},
      {"characters.png", 240, 330, 300, 400, 242, 138, 30, 40, 0.05, 1, "the next girl's arrow"},
      {"levels.png", 20, 60, 300, 520, 255, 255, 255, 30, 0.002, 0.012, "the four activities' names"},
      {"levels-popup.png", 20, 60, 300, 520, 255, 255, 255, 30, 0.015, 1, "the eleven languages' names"},
      {"levels-popup.png", 270, 70, 310, 110, 211, 45, 74, 40, 0.1, 1, "the popup's close button"},
  };
  for (const auto& look : looks) {
    SCOPED_TRACE(std::string(look.shot) + ": " + look.what);
    const auto shot = engine::Image::loadFile((run.out / look.shot).string());
    ASSERT_TRUE(shot.has_value());
    // The boxes are laid out for a screen 320 points wide. A picture 640 pixels wide gives k = 2,
    // so x from 20 to 300 becomes 40 to 600.
    const float k = shot->width / 320.0f;
    int near = 0, all = 0;
    for (int y = static_cast<int>(look.y0 * k); y < static_cast<int>(look.y1 * k); ++y) {
      for (int x = static_cast<int>(look.x0 * k); x < static_cast<int>(look.x1 * k); ++x, ++all) {
        const uint8_t* p = shot->at(x, y);
        // A pixel adds one only if all three channels are close. For the play button (242, 138,
        // 30, tolerance 40) that means red from 202, green from 98 to 178 and blue up to 70.
        near += std::abs(p[0] - look.r) <= look.tolerance && std::abs(p[1] - look.g) <= look.tolerance &&
                std::abs(p[2] - look.b) <= look.tolerance;
      }
    }
    // The cast keeps the division from being cut to a whole number. At k = 1 the play button's box
    // has 100 x 70 = 7000 pixels, so a share of 0.15 takes 1050 of them.
    const double share = static_cast<double>(near) / all;
    EXPECT_GE(share, look.least);
    EXPECT_LE(share, look.most);
  }
  expectNoMissingAssets(run);
}

}  // namespace

namespace {

// A scripted run may start straight in a scene, with the girl and the music a player who
// walked there would have; a start the game does not have is refused before anything runs.
TEST(GameFlow, ARunStartsStraightInANamedSceneWithTheGirlChosen) {
  const struct {
    const char* scene;
    int girl;
    const char* picture;  // one of that girl's, in that scene
  } cases[] = {{"halloween_spa", 2, "P3_character2.png"}, {"P4_DressUp", 3, "P4_Char3_body.png"}};
  for (const auto& c : cases) {
    const RunResult run = runScript("wait 0.5\ndump start.json\n", startIn(c.scene, c.girl));
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto scenes = linesWith(run.log, {R"("event":"scene")"});
    // The named scene's own line and no other: a start that went through the splash or the menus
    // would log more.
    ASSERT_EQ(scenes.size(), 1u) << run.log;
    EXPECT_NE(scenes[0].find(std::string(R"("name":")") + c.scene + "\""), std::string::npos) << scenes[0];
    EXPECT_TRUE(linesWith(run.log, {R"("event":"transition")"}).empty()) << "no menu on the way";
    EXPECT_EQ(linesWith(run.log, {R"("music","file":"LEVEL SCREEN MUSIC.mp3","loop":true)"}).size(), 1u)
        << "the character selection's music plays on";
    EXPECT_NE(slurp(run.out / "start.json").find(c.picture), std::string::npos) << c.scene;
  }
  // Each row breaks one rule: an unknown scene, a girl out of range, a girl without a scene, a
  // word for a number, a frame count of zero.
  const struct {
    const char* options;
    const char* message;
  } refused[] = {{"--start Nowhere", "--start Nowhere is no scene of the game; it has SplashScreen"},
                 {"--start HairSalon --girl 4", "--girl is 1, 2 or 3"},
                 {"--girl 2", "--girl needs --start"},
                 {"--start HairSalon --girl two", "--girl wants a number"},
                 {"--draw-every 0", "--draw-every wants a number of frames"}};
  for (const auto& r : refused) {
    const RunResult run = runScript("wait 0.1\n", r.options);
    EXPECT_EQ(run.status, 2) << r.options;
    EXPECT_NE(run.errors.find(r.message), std::string::npos) << run.errors;
  }
}

}  // namespace
