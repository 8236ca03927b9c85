// The menu scenes end to end, for behaviours that show only in what the player and the host
// see: node dumps and the order of the log. The main screen stands 44 points higher on
// these phone-sized windows, so its popup's buttons are 79 canvas units higher than their
// layout says.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>

#include "RunScript.h"

namespace {

using namespace e2e;

// The scripts tap in canvas units while dumps give boxes in window points, so expected boxes are
// worked out from this 320 by 568 window and must change along with it.
const std::string kSmall = "--size 320x568";
// Each piece ends with a newline so that another can be appended to it. The 3.5 s wait outlasts
// the 1.5 s transition that a tap on play starts, so the next tap meets the new scene.
const std::string kToCharacters = "wait 4.5\ntap 384 100\nwait 3.5\n";
// Built from kToCharacters during static initialisation, so it has to stay below it in this file.
const std::string kToLevels = kToCharacters + "tap 384 600\nwait 3.5\n";

// The numbers of `field` ("box", "scale", "opacity", ...) of the first node of a dump whose
// line holds `fragment`; empty when there is none.
std::vector<float> numbersOf(const std::string& dump, const std::string& fragment, const std::string& field) {
  std::istringstream lines(dump);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(fragment) == std::string::npos) continue;
    // The quotes and the colon are part of the search, so asking for "scale" cannot stop at a
    // longer key that merely begins with it.
    const size_t at = line.find("\"" + field + "\":");
    // The search ends at the first node that matches, even when it lacks the field; later nodes
    // are not tried.
    if (at == std::string::npos) return {};
    std::vector<float> out;
    // The 3 skips the two quotes and the colon around the name: for box, the text "box": is 6
    // characters long, 3 + 3.
    const char* p = line.c_str() + at + field.size() + 3;
    const bool list = *p == '[';
    if (list) ++p;
    // strtof stops at the first character that is not part of the number. In a list a comma there
    // leads on to the next number and the bracket ends the loop, so [0,44,320,511.2] gives four
    // values; a plain value gives one.
    do {
      char* end = nullptr;
      out.push_back(std::strtof(p, &end));
      p = end;
    } while (list && *p++ == ',');
    return out;
  }
  return {};
}

// The host methods called, in order, from the first line holding `from` on.
std::vector<std::string> hostMethodsFrom(const std::string& log, const std::string& from) {
  std::vector<std::string> out;
  bool started = false;
  for (const std::string& line : linesWith(log, {})) {
    // Once set, the flag stays set, and the line holding `from` is itself examined for a method.
    started = started || line.find(from) != std::string::npos;
    const size_t at = line.find(R"("method":")");
    if (!started || line.find(R"("event":"host")") == std::string::npos || at == std::string::npos) continue;
    // 10 is the length of the searched text up to and including the opening quote of the value, so
    // the substring is the bare name, such as showMore.
    const size_t begin = at + 10;
    out.push_back(line.substr(begin, line.find('"', begin) - begin));
  }
  return out;
}

// The numbers are x, y, width and height, with y measured from the window's bottom. A wrong size
// leaves only this helper, since ASSERT_EQ returns from the function it stands in; the calling
// test goes on.
void expectBox(const std::vector<float>& box, std::initializer_list<float> expected, const char* what) {
  ASSERT_EQ(box.size(), 4u) << what;
  size_t i = 0;
  // The macro has already advanced i when the message is built, so i - 1 names the element just
  // compared.
  for (float e : expected) EXPECT_NEAR(box[i++], e, 0.05) << what << " [" << i - 1 << "]";
}

TEST(MenuBehaviour, LanguagePopupTakesEveryTouchOnTheWindow) {
  const RunResult run = runScript(R"(wait 4.5
tap 85 100       # the language button
wait 0.5
tap 384 40       # the play button's lower edge, below the raised layer
host ScaleMyView -76
wait 0.6
tap 384 40       # and with the main screen squeezed to three quarters of its height
dump popup.json
back             # closes the popup
tap 384 100      # play works again
wait 0.2
)",
                                  kSmall);
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto transitions = linesWith(run.log, {R"("event":"transition")"});
  // Both taps at height 40 must be swallowed by the popup, before and after the squeeze. Stopping
  // here on another count also keeps transitions[0] below valid.
  ASSERT_EQ(transitions.size(), 1u) << "only the last tap, after the popup had gone";
  EXPECT_GT(timeOf(transitions[0]), timeOf(linesWith(run.log, {"Back Key Click in tag"}).at(0)));
  // numbersOf takes the first MenuItemImage in the dump, so this relies on the popup's background
  // being listed before its buttons.
  expectBox(numbersOf(slurp(run.out / "popup.json"), R"("class":"MenuItemImage")", "box"), {0, 0, 320, 568},
            "the popup's background");
}

TEST(MenuBehaviour, QuickOppositeArrowsTurnOneGirlAndTheShownOneIsPicked) {
  const RunResult run = runScript(kToCharacters + R"(tap 700 360
wait 1.2
tap 60 360       # previous ...
tap 700 360      # ... and next while that flip runs: refused
wait 1.2
dump first.json
tap 700 360      # next ...
tap 60 360       # ... and previous while that flip runs: refused
wait 1.2
dump second.json
tap 384 600
wait 0.2
)",
                                  kSmall);
  ASSERT_EQ(run.status, 0) << run.errors;
  // Five arrow taps but three flips: the opening one to girl 2, the one back to girl 1, and the
  // one to girl 2 again. The two refused taps must not play the sound.
  EXPECT_EQ(linesWith(run.log, {R"("file":"Character window flip.mp3")"}).size(), 3u);
  const struct {
    const char* dump;
    int shown;
  } cases[] = {{"first.json", 1}, {"second.json", 2}};
  // In the first dump the pair of taps went from girl 2 to 1, in the second from 1 to 2. Had the
  // second tap of a pair counted, the other girl would be showing.
  for (const auto& c : cases) {
    const std::string dump = slurp(run.out / c.dump);
    for (int girl = 1; girl <= 3; ++girl) {
      const auto scale = numbersOf(dump, "Character_girl" + std::to_string(girl) + ".png", "scale");
      ASSERT_EQ(scale.size(), 2u) << c.dump;
      // Hidden girls stay in the dump with a horizontal scale of 0, so all three are checked and
      // exactly one may have width.
      EXPECT_NEAR(scale[0], girl == c.shown ? 0.4857 : 0, 1e-3) << c.dump << ": girl " << girl;
    }
  }
  EXPECT_EQ(linesWith(run.log, {R"("event":"log","text":"2")"}).size(), 1u) << "the girl shown is the one picked";
}

TEST(MenuBehaviour, BannerScalingReachesEveryMenuScene) {
  const RunResult run = runScript(R"(wait 3
host ScaleMyView -91
wait 0.6
dump main.json
wait 1
tap 384 100
wait 3.5
host ScaleMyView 79
wait 0.6
dump chars.json
tap 384 685      # the girl, where the squeeze has taken her
wait 2
dump levels-start.json
host ScaleMyView -86
wait 0.6
dump levels.json
)",
                                  kSmall);
  ASSERT_EQ(run.status, 0) << run.errors;
  // The height is 568 times the scale. At 0.8 that is 454.4, and hanging from the top puts the
  // lower edge at 568 - 454.4 = 113.6; at 0.9 it is 511.2, standing on the edge raised by 44. The
  // third case had no request of its own: it must take over the 79 sent during the character
  // selection.
  const struct {
    const char* dump;
    const char* layer;
    float scaleY;
    std::initializer_list<float> box;
  } cases[] = {
      {"main.json", "Main_Screen", 0.9f, {0, 44, 320, 511.2f}},                 // standing on its raised bottom edge
      {"chars.json", "CharacterSelection", 0.8f, {0, 113.6f, 320, 454.4f}},     // hanging from the top
      {"levels-start.json", "LevelSelection", 0.8f, {0, 113.6f, 320, 454.4f}},  // the last request, at creation
      {"levels.json", "LevelSelection", 0.85f, {0, 0, 320, 482.8f}},            // a new one, while it runs
  };
  for (const auto& c : cases) {
    const std::string dump = slurp(run.out / c.dump);
    const std::string layer = std::string(R"("class":")") + c.layer + "\"";
    ASSERT_EQ(numbersOf(dump, layer, "scale").size(), 2u) << c.dump;
    // Element 1 is the vertical scale. The squeeze is vertical only, which is why the expected
    // boxes keep the full width of 320.
    EXPECT_NEAR(numbersOf(dump, layer, "scale")[1], c.scaleY, 1e-4) << c.dump;
    expectBox(numbersOf(dump, layer, "box"), c.box, c.dump);
  }
}

TEST(MenuBehaviour, HostCallsOfEachMenuSceneComeInTheirOrder) {
  const RunResult run = runScript(R"(wait 4.6
tap 85 100       # the language popup
wait 0.5
tap 675 929      # its close button
wait 0.3
tap 384 100
wait 3.5
tap 384 600
wait 2.5
tap 180 960      # the level selection's language popup, 1 s after the fade opened
wait 0.3
back             # closes it
wait 0.5
)",
                                  kSmall);
  ASSERT_EQ(run.status, 0) << run.errors;
  // The whole sequence is compared, so an extra, missing or swapped call fails. The order on
  // closing differs on purpose: the button on the main screen gives showMore first, the back key
  // on the level selection gives it last.
  const std::vector<std::string> expected = {
      "sendScreen",                             // the main screen
      "mainScreenTrue",     "showMore",         // its customPopup after 1 s
      "hideMore",           "mainScreenFalse",  // the popup opens
      "showMore",           "mainScreenTrue",   // its close button on the main screen
      "sendScreen",         "mainScreenFalse",  // the character selection
      "sendScreen",         "mainScreenFalse",  // the level selection
      "hideMore",           "mainScreenFalse",  // its popup opens
      "mainScreenFalse",    "showMore",         // the back key closes it
      "showInterstitialAd", "showMore",         // the advert
  };
  // Starting at the main screen's own line leaves out whatever the host was told before it.
  EXPECT_EQ(hostMethodsFrom(run.log, "GhoulGlamParlor_Main_Screen"), expected);
  EXPECT_EQ(linesWith(run.log, {R"("text":"0000")"}).size(), 1u);
  // Two popups are closed but only the second with the back key, hence one line.
  EXPECT_EQ(linesWith(run.log, {"Back Key Click in tag"}).size(), 1u);
}

TEST(MenuBehaviour, ArrowsHomeAndBackButtonsWithTheMusicOff) {
  const RunResult run = runScript(R"(wait 4.5
tap 568 100      # music off
wait 0.5
tap 384 100
wait 3.5
tap 700 360
wait 1.2
tap 60 360       # back to the first girl
wait 1.2
dump chars.json
tap 60 960       # home
wait 3.5
tap 384 100
wait 3.5
tap 384 600
wait 3.5
tap 60 960       # the level selection's back button
wait 2
)",
                                  kSmall);
  ASSERT_EQ(run.status, 0) << run.errors;
  // The girl has gone from 1 to 2 and back, so this checks that the arrow returns to opacity 100
  // and not just that it starts there.
  EXPECT_EQ(numbersOf(slurp(run.out / "chars.json"), R"("texture":"Character_pre.png")", "opacity").at(0), 100)
      << "the previous arrow dims again at the first girl";

  const auto transitions = linesWith(run.log, {R"("event":"transition")"});
  // One entry for each tap that changes scene, in script order: play, home, play, the girl, back.
  const std::vector<std::string> targets = {"CharacterSelection", "Main_Screen", "CharacterSelection", "LevelSelection",
                                            "CharacterSelection"};
  ASSERT_EQ(transitions.size(), targets.size()) << run.log;
  const auto scenes = linesWith(run.log, {R"("event":"scene")"});
  for (size_t i = 0; i < targets.size(); ++i) {
    EXPECT_NE(transitions[i].find(R"("to":")" + targets[i] + R"(","duration":1.5)"), std::string::npos) << i;
    // CharacterSelection is entered three times, so a name alone proves little. Some scene line
    // with that name must come 1.5 s after this very transition, give or take 0.03 s.
    bool found = false;
    for (const std::string& s : scenes) {
      found = found ||
              (s.find(targets[i]) != std::string::npos && std::abs(timeOf(s) - timeOf(transitions[i]) - 1.5) < 0.03);
    }
    EXPECT_TRUE(found) << targets[i] << " 1.5 s after its transition began";
  }

  // The music stays silent in every scene after it was switched off.
  const auto off = linesWith(run.log, {R"("kind":"music","value":0)"});
  ASSERT_FALSE(off.empty());
  const auto volumes = linesWith(run.log, {R"("kind":"music")"});
  for (const std::string& v : volumes) {
    // Lines logged at the same moment as the switch are included; louder values before it are
    // expected and skipped.
    if (timeOf(v) >= timeOf(off.front())) {
      EXPECT_NE(v.find(R"("value":0)"), std::string::npos) << v;
    }
  }
}

TEST(MenuBehaviour, TitleFollowsEveryLanguage) {
  // Each language picked in the popup restarts the main screen with its title. The popup
  // takes the phone layout, so only the first main screen stands raised.
  const float popupButtons[11][2] = {{180, 740}, {380, 740}, {580, 740}, {180, 570}, {380, 570}, {580, 570},
                                     {180, 400}, {380, 400}, {580, 400}, {180, 240}, {380, 240}};
  std::string script = "wait 2.2\n";
  for (int id = 0; id <= 10; ++id) {
    // The index into popupButtons is the language id. Only round 0 meets the raised main screen,
    // so its button is tapped at 740 + 79 = 819, while id 1 is tapped at 740 as laid out.
    script += "wait 2.1\ntap 85 100\nwait 0.5\ntap " + std::to_string(popupButtons[id][0]) + " " +
              std::to_string(popupButtons[id][1] + (id == 0 ? 79 : 0)) + "\nwait 0.1\ndump title-" +
              std::to_string(id) + ".json\n";
  }
  const RunResult run = runScript(script, kSmall);
  ASSERT_EQ(run.status, 0) << run.errors;
  const char* titles[11] = {"Main_Chinese(Simplified).png",
                            "Main_French.png",
                            "Main_German.png",
                            "Main_Spanish.png",
                            "Main_Russian.png",
                            "Main_Korean.png",
                            "Main_Japanese.png",
                            "Main_Dutch.png",
                            "Main_Arabic.png",
                            "Main_Hindi.png",
                            "Main_English.png"};
  for (int id = 0; id <= 10; ++id) {
    const std::string dump = slurp(run.out / ("title-" + std::to_string(id) + ".json"));
    const std::string title = std::string(R"("z":2,"texture":")") + titles[id];
    // numbersOf returns nothing when no node at z 2 has this texture, so the size check is what
    // proves that the right title is shown.
    ASSERT_EQ(numbersOf(dump, title, "running_actions").size(), 1u) << id << " shows " << titles[id];
    // The intro and the bobbing run on every title; English also shines now and then.
    EXPECT_EQ(numbersOf(dump, title, "running_actions")[0], id == 10 ? 3 : 2) << id;
  }

  // A stored language the table does not know shows the English title too.
  const fs::path store = fs::temp_directory_path() / ("ggp-e2e-lang-" + std::to_string(::getpid()));
  fs::create_directories(store);
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the program is started on it. The id 42 lies outside the 0 to 10 used above.
  std::ofstream(store / "UserDefault.plist")
      << R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)"
      << R"(<key>IsLocalAppLanguage</key><true/><key>MyMultiLanguageID</key><integer>42</integer></dict></plist>)";
  const RunResult stored = runScript("wait 2.2\ndump main.json\n", kSmall + " --writable " + store.string());
  // Removed before the assertions, so a failing run does not leave the directory behind.
  fs::remove_all(store);
  ASSERT_EQ(stored.status, 0) << stored.errors;
  // Three running actions are the mark of the English title, as in the loop above; a missing title
  // would give an empty list and fail too.
  EXPECT_EQ(numbersOf(slurp(stored.out / "main.json"), R"("z":2,"texture":"Main_English.png")", "running_actions"),
            std::vector<float>{3});
}

}  // namespace

namespace {

// Each activity's name on its tile, in every language: as large as the plate lets it be (the
// size every name starts from, else shrunk to the plate's room, no more), and never wider.
TEST(LevelSelection, EveryActivitysNameFillsItsPlateAndNoMore) {
  constexpr float kPlateRoom = 100;  // points: the plate is 106 wide
  constexpr float kFullHeight = 19;  // a line at the names' own size, shown at the phone's scale
  const std::regex label(
      R"re("class":"Label"[^{}]*"text":"([^"]*)"[^{}]*"box":\[[-0-9.e]+,[-0-9.e]+,([0-9.e]+),([0-9.e]+)\])re");
  for (const char* lang : {"zh", "fr", "de", "es", "ru", "ko", "ja", "nl", "ar", "hi", "en"}) {
    const RunResult run = runScript("wait 1\ndump levels.json\n", startIn("LevelSelection") + " --lang " + lang);
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::string dump = slurp(run.out / "levels.json");
    int names = 0;
    for (auto m = std::sregex_iterator(dump.begin(), dump.end(), label); m != std::sregex_iterator(); ++m, ++names) {
      const float width = std::stof((*m)[2]), height = std::stof((*m)[3]);
      SCOPED_TRACE(std::string(lang) + " " + (*m)[1].str());
      EXPECT_LE(width, kPlateRoom);
      EXPECT_TRUE(height >= kFullHeight - 0.5f || width >= kPlateRoom - 6) << width << " x " << height;
    }
    EXPECT_EQ(names, 4) << lang;
  }
}

}  // namespace
