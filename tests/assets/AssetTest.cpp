/*
 * Tests that open the files of the asset folder and measure them, so that a missing, broken or
 * ill-drawn asset fails here. The names to check come from the manifest, from the art generator's
 * own list, or are written out in the tests; small helpers turn the first two into collections of
 * names. The tests then decode pictures, sounds, property lists and fonts and hold their size,
 * opacity, length or content against fixed limits. The last three suites judge drawing by counting
 * pixels: letters off a title's ribbon, the weight of two fonts, rows of a hair strand that are
 * not opaque.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/EventLog.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Plist.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

const fs::path kAssets = GGP_ASSET_DIR;

// Splits at line feeds and drops empty lines, so "a\n\nb\n" gives {"a", "b"}. A last line without
// a line feed still counts. Carriage returns are kept as part of the line.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find('\n', at);
    std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (!line.empty()) out.push_back(line);
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return out;
}

// A set, so names come out sorted and a name listed twice counts once, which the fixed counts of
// sounds and property lists below rely on. An unreadable manifest is reported here as a failure
// and yields an empty set.
std::set<std::string> manifest() {
  const auto text = FileUtils::readFile(GGP_MANIFEST);
  EXPECT_TRUE(text) << "the project's copy of the asset manifest";
  const auto names = lines(text.value_or(""));
  return {names.begin(), names.end()};
}

// Asks the art generator itself for its picture names, one a line on its standard output, so the
// tests keep no second list. If it cannot be started the result is empty, which the minimum count
// in the manifest test catches.
std::vector<std::string> generatedPictures() {
  std::string out;
  // The variable set before the command reaches only the child process: a leak report there would
  // have no bearing on the list.
  FILE* p = popen(("ASAN_OPTIONS=detect_leaks=0 " + std::string(GGP_ARTGEN) + " /nonexistent --list").c_str(), "r");
  char buf[512];
  while (p && fgets(buf, sizeof buf, p)) out += buf;
  if (p) pclose(p);
  return lines(out);
}

// The name must be longer than the suffix. That also keeps the subtraction of the two unsigned
// sizes from wrapping round, and leaves out a file called just ".mp3".
std::vector<std::string> withSuffix(const std::set<std::string>& names, const std::string& suffix) {
  std::vector<std::string> out;
  for (const auto& n : names) {
    if (n.size() > suffix.size() && n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0) out.push_back(n);
  }
  return out;
}

// The Android launcher icon: the 48 dp icon of older devices, and the adaptive icon's three
// 108 dp layers at every density: an opaque background, the ghoul within the circle every
// launcher's mask shows, and a one-colour layer for themed icons.
TEST(Assets, TheLauncherIconHasItsAdaptiveLayersAtEveryDensity) {
  // Quarters keep the 1.5 pixels a dp of hdpi in whole numbers: 48 * 6 / 4 is 72 pixels and 108 *
  // 6 / 4 is 162. The product has to come before the division, since 6 / 4 alone would give 1.
  const struct {
    const char* density;
    int quarters;  // pixels a dp, in quarters
  } densities[] = {{"mdpi", 4}, {"hdpi", 6}, {"xhdpi", 8}, {"xxhdpi", 12}, {"xxxhdpi", 16}};
  for (const auto& d : densities) {
    const fs::path dir = kAssets / "launcher" / (std::string("mipmap-") + d.density);
    const auto legacy = Image::loadFile((dir / "ic_launcher.png").string());
    ASSERT_TRUE(legacy) << d.density;
    EXPECT_EQ(legacy->width, 48 * d.quarters / 4) << d.density;
    const int side = 108 * d.quarters / 4;
    const auto background = Image::loadFile((dir / "ic_launcher_background.png").string());
    const auto foreground = Image::loadFile((dir / "ic_launcher_foreground.png").string());
    const auto monochrome = Image::loadFile((dir / "ic_launcher_monochrome.png").string());
    ASSERT_TRUE(background && foreground && monochrome) << d.density;
    for (const Image* layer : {&*background, &*foreground, &*monochrome}) {
      EXPECT_EQ(layer->width, side) << d.density;
      EXPECT_EQ(layer->height, side) << d.density;
    }
    int opaque = 0, outside = 0, inside = 0, coloured = 0;
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        const size_t at = (static_cast<size_t>(y) * side + x) * 4;
        opaque += background->pixels[at + 3] == 255;
        // Beyond the 66 dp circle in the middle, with a pixel's margin for the edge's smoothing.
        const double dx = x + 0.5 - side / 2.0, dy = y + 0.5 - side / 2.0;
        // Distances run from the pixel's centre, hence the halves above. The limit is the circle's
        // radius of 33 dp in pixels plus one: 50.5 at hdpi.
        const bool beyond = std::sqrt(dx * dx + dy * dy) > 33.0 * d.quarters / 4 + 1;
        // The sum is taken before the comparison, so a pixel inked in either layer counts once.
        if (beyond) outside += foreground->pixels[at + 3] + monochrome->pixels[at + 3] > 0;
        if (!beyond) inside += foreground->pixels[at + 3] > 0;
        const uint8_t* m = &monochrome->pixels[at];
        // Equal red, green and blue mean a grey, black or white pixel. Fully transparent pixels
        // are passed over, as their colour is not seen.
        coloured += m[3] > 0 && (m[0] != m[1] || m[1] != m[2]);
      }
    }
    EXPECT_EQ(opaque, side * side) << d.density << ": the background fills its layer";
    EXPECT_EQ(outside, 0) << d.density << ": something beyond the circle a launcher always shows";
    // The 33 dp circle covers about 29 percent of the 108 dp square, so asking for a quarter of
    // the square means that most of the circle is drawn.
    EXPECT_GT(inside, side * side / 4) << d.density << ": the ghoul fills it";
    EXPECT_EQ(coloured, 0) << d.density << ": the themed layer is of one colour";
  }
}

TEST(Assets, EveryGeneratedPictureIsInTheManifestAndDecodes) {
  const auto names = manifest();
  const auto pictures = generatedPictures();
  // A generator that fails to run gives an empty list, and the loop below would then pass without
  // checking anything.
  ASSERT_GT(pictures.size(), 60u);
  for (const auto& name : pictures) {
    EXPECT_TRUE(names.count(name)) << name << " is drawn but the game does not name it";
    const auto image = Image::loadFile((kAssets / name).string());
    ASSERT_TRUE(image) << name;
    EXPECT_GE(image->width, 16) << name;
    int opaque = 0;
    // Counts pixels with any cover at all, not only the fully opaque ones.
    for (size_t i = 3; i < image->pixels.size(); i += 4) opaque += image->pixels[i] > 0;
    EXPECT_GT(opaque, 0) << name << " is empty";
  }
}

TEST(Assets, ThePictureTableGivesEveryPictureItsSizeInPointsAndItsOpacity) {
  const auto table = FileUtils::readFile((kAssets / TextureCache::kTableName).string());
  ASSERT_TRUE(table) << "the pipeline writes it beside the pictures";
  std::set<std::string> described;
  for (const auto& row : lines(*table)) {
    // A row is the name up to the first tab, then five numbers parted by white space: width and
    // height in points, width and height in pixels, and the opacity flag. Reading the name up to
    // the tab lets it hold spaces.
    std::istringstream fields(row);
    std::string name;
    float pointsW = 0, pointsH = 0;
    int pixelsW = 0, pixelsH = 0, opaque = 0;
    ASSERT_TRUE(std::getline(fields, name, '\t') && fields >> pointsW >> pointsH >> pixelsW >> pixelsH >> opaque)
        << row;
    described.insert(name);
    const auto image = Image::loadFile((kAssets / name).string());
    ASSERT_TRUE(image) << name;
    EXPECT_EQ(image->width, pixelsW) << name;
    EXPECT_EQ(image->height, pixelsH) << name;
    bool noneTransparent = true;
    for (size_t i = 3; i < image->pixels.size(); i += 4) noneTransparent = noneTransparent && image->pixels[i] == 255;
    // Checked both ways: a flag of 1 fails if a single pixel is below 255, and any other flag
    // fails if no pixel is.
    EXPECT_EQ(opaque == 1, noneTransparent) << name;
  }
  for (const auto& name : generatedPictures()) EXPECT_TRUE(described.count(name)) << name << " has no row";
}

TEST(Assets, EverySoundDecodesWithAPlausibleLength) {
  // SDL's dummy driver opens without sound hardware. SDL picks its driver during SDL_Init, so the
  // variable has to be set first.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0);
  ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
  const auto sounds = withSuffix(manifest(), ".mp3");
  // The exact count makes a sound added to or dropped from the manifest show up; change it
  // together with the manifest.
  EXPECT_EQ(sounds.size(), 96u);
  for (const auto& name : sounds) {
    Mix_Chunk* chunk = Mix_LoadWAV((kAssets / name).string().c_str());
    ASSERT_TRUE(chunk) << name << ": " << Mix_GetError();
    // The mixer converts a loaded sound to the format it was opened with, so the length in bytes
    // is divided by 44100 samples of 2 bytes in 2 channels, 176400 bytes a second. A chunk of
    // 3528000 bytes lasts 20 seconds.
    const double seconds = chunk->alen / (44100.0 * 2 * 2);
    const bool music = name.find("MUSIC") != std::string::npos;
    EXPECT_GE(seconds, music ? 20.0 : 0.04) << name;
    EXPECT_LE(seconds, music ? 40.0 : 6.0) << name;
    Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  SDL_Quit();
}

TEST(Assets, ParticleDescriptionsLoadWithTheirOwnPictures) {
  Services::endDirector();
  std::vector<std::string> problems;
  // Collects every event logged while the descriptions load, so that a complaint which does not
  // stop the loading still fails the test at the end.
  EventLog::setSink([&](const Event& e) { problems.push_back(e.toJson()); });
  Services::files().addSearchPath(kAssets.string(), true);
  auto plists = withSuffix(manifest(), ".plist");
  EXPECT_EQ(plists.size(), 12u);
  for (const auto& name : plists) {
    // This one is the table of translated names, which has none of the particle keys; the
    // localisation test reads it.
    if (name == "MultiLanguage.plist") continue;
    std::string error;
    const auto text = FileUtils::readFile((kAssets / name).string());
    ASSERT_TRUE(text) << name;
    const auto v = Plist::parse(*text, &error);
    ASSERT_TRUE(v) << name << ": " << error;
    for (const char* key : {"maxParticles", "particleLifespan", "startParticleSize", "textureImageData"}) {
      EXPECT_TRUE(v->has(key)) << name << " lacks " << key;
    }
    auto system = ParticleSystem::create(name);
    ASSERT_TRUE(system) << name;
    EXPECT_FALSE(system->texture()->isPlaceholder()) << name;
  }
  // The message is evaluated only on a failure, when the list has a first entry.
  EXPECT_TRUE(problems.empty()) << problems.front();
  // The sink refers to the local `problems`, so it is removed before that vector goes.
  EventLog::setSink(nullptr);
  Services::textures().clear();
  Services::endDirector();
}

TEST(Assets, LocalisationTableAndFonts) {
  const auto text = FileUtils::readFile((kAssets / "MultiLanguage.plist").string());
  ASSERT_TRUE(text);
  const auto table = Plist::parse(*text);
  ASSERT_TRUE(table);
  for (int i = 1; i <= 4; ++i) {
    // Each level's entry lists its name in 11 languages, with the English one last at index 10.
    // Levels count from 1 and the expected names from 0: LevelName_2 must end in "Face Spa".
    const Value& names = (*table)["LevelName_" + std::to_string(i)];
    ASSERT_EQ(names.size(), 11u) << i;
    for (size_t lang = 0; lang < 11; ++lang) EXPECT_FALSE(names[lang].asString().empty()) << i << " " << lang;
    EXPECT_EQ(names[10].asString(), std::vector<std::string>({"Hair Salon", "Face Spa", "Make Up", "Dress Up"})[i - 1]);
  }
  ASSERT_EQ(TTF_Init(), 0);
  for (const char* font : {"BD_Cartoon_Shout.ttf", "Fallback_CJK.ttf", "Fallback_Cyrillic.ttf", "Fallback_Arabic.ttf",
                           "Fallback_Devanagari.ttf"}) {
    TTF_Font* f = TTF_OpenFont((kAssets / font).string().c_str(), 20);
    EXPECT_TRUE(f) << font;
    if (f) TTF_CloseFont(f);
    // Cuts the four characters of ".ttf", so "Fallback_CJK.ttf" needs "Fallback_CJK.LICENSE.txt"
    // beside it.
    const std::string licence = std::string(font).substr(0, std::string(font).size() - 4) + ".LICENSE.txt";
    EXPECT_TRUE(fs::exists(kAssets / licence)) << licence;
  }
  TTF_Quit();
}

}  // namespace

namespace {

// Every title's letters stay on its ribbon: nothing is drawn past the ribbon's ends, under its
// lower edge or over its upper edge (the stars and bats aside, which stand outside it).
TEST(Titles, EveryTitleKeepsItsLettersOnItsRibbon) {
  // The upper edge is tested in two bands, which leave the columns between 0.44 and 0.56 of the
  // width unchecked.
  const struct {
    double x0, y0, x1, y1;  // shares of the picture's width and height
    const char* where;
  } outside[] = {{0, 0.3, 0.03, 0.72, "past the left end"},
                 {0.97, 0.3, 1, 0.72, "past the right end"},
                 {0.18, 0.86, 0.82, 1, "under the lower edge"},
                 {0.18, 0, 0.44, 0.17, "over the upper edge"},
                 {0.56, 0, 0.82, 0.17, "over the upper edge"}};
  for (const char* name : {"Main_English.png", "Main_Chinese(Simplified).png", "Main_French.png", "Main_German.png",
                           "Main_Spanish.png", "Main_Russian.png", "Main_Korean.png", "Main_Japanese.png",
                           "Main_Dutch.png", "Main_Arabic.png", "Main_Hindi.png"}) {
    const auto image = Image::loadFile((kAssets / name).string());
    ASSERT_TRUE(image) << name;
    for (const auto& part : outside) {
      int drawn = 0;
      // The end row and column are left out, so a share of 1 stops at the picture's last pixel. In
      // a picture 1000 pixels wide the left band covers columns 0 to 29.
      for (int y = static_cast<int>(part.y0 * image->height); y < static_cast<int>(part.y1 * image->height); ++y) {
        for (int x = static_cast<int>(part.x0 * image->width); x < static_cast<int>(part.x1 * image->width); ++x) {
          // Cover of a quarter or less is not counted as part of a letter.
          drawn += image->at(x, y)[3] > 64;
        }
      }
      EXPECT_EQ(drawn, 0) << name << ": letters " << part.where;
    }
  }
}

}  // namespace

namespace {

// The share of a word's ink box its letters fill, set at `size` in `font`: how heavy a face is.
double inkWeight(const fs::path& font, const char* word, int size) {
  TTF_Font* f = TTF_OpenFont(font.string().c_str(), size);
  // Zero stands for no measurement. The caller refuses it for the cartoon font, and for the other
  // font it makes the ratio 0, far outside the tolerance.
  if (!f) return 0;
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(f, word, SDL_Color{255, 255, 255, 255});
  TTF_CloseFont(f);
  if (!rendered) return 0;
  // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, so alpha is the
  // fourth byte of a pixel. Rows are stepped by the pitch because they may be padded.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  // The box starts inside out, so a word without ink leaves x1 below x0 and gives 0 instead of a
  // division by a meaningless area.
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  double ink = 0;
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      const uint8_t alpha = static_cast<const uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3];
      if (alpha < 128) continue;
      ink += 1;
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  }
  SDL_FreeSurface(s);
  // Both edges belong to the box, hence the added ones: ink in columns 10 to 19 and rows 0 to 4
  // has a box of 50 pixels, and 30 inked ones give 0.6.
  return x1 < x0 ? 0 : ink / ((x1 - x0 + 1) * (y1 - y0 + 1));
}

// Russian names are set in a face of the cartoon font's weight: letters of the same shapes in
// both alphabets ("oca", "OCA") fill as much of their box, within a fifth.
TEST(Fonts, TheCyrillicFaceIsAsHeavyAsTheCartoonFont) {
  ASSERT_EQ(TTF_Init(), 0);
  // The second word of each pair is typed in Cyrillic letters, though it looks like the first.
  // Retyped in Latin letters it would no longer test the Cyrillic glyphs.
  for (auto [latin, cyrillic] : {std::pair{"oca", "оса"}, std::pair{"OCA", "ОСА"}}) {
    const double cartoon = inkWeight(kAssets / "BD_Cartoon_Shout.ttf", latin, 60);
    const double russian = inkWeight(kAssets / "Fallback_Cyrillic.ttf", cyrillic, 60);
    ASSERT_GT(cartoon, 0);
    EXPECT_NEAR(russian / cartoon, 1.0, 0.2) << latin << ": " << cartoon << " against " << russian;
  }
  TTF_Quit();
}

}  // namespace

namespace {

// A strand is whole to its tip: hair hanging over her eyes hides them, with no fading tip for
// her eye's outline to show through. Every row of a strand picture from near its rounded tip
// down to where its root melts into the scalp holds a pixel of full cover.
TEST(Strands, EveryLockIsOpaqueToItsTip) {
  for (const char* name : {"Straight_Hair_1.png", "Straight_Hair_2.png", "Curl_Hair_1.png", "Curl_Hair_2.png",
                           "Soft_Curl_Hair_1.png", "Soft_Curl_Hair_2.png"}) {
    const auto image = Image::loadFile((kAssets / name).string());
    ASSERT_TRUE(image) << name;
    int thin = 0;
    // In a picture 500 pixels high this covers rows 20 to 424; the rounded tip above and the
    // melting root below are left out.
    for (int y = static_cast<int>(0.04 * image->height); y < static_cast<int>(0.85 * image->height); ++y) {
      uint8_t most = 0;
      for (int x = 0; x < image->width; ++x) most = std::max(most, image->at(x, y)[3]);
      // One pixel of at least 250 is enough for a row to pass, so soft edges at its sides do no
      // harm.
      thin += most < 250;
    }
    EXPECT_EQ(thin, 0) << name << ": rows of the lock that let what is under them show through";
  }
}

}  // namespace
