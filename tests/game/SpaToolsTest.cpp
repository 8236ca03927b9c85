// The spa's tools in the hand: each works where its picture's working end is drawn.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "GameFixture.h"
#include "common/DesignSpace.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/render/Image.h"
#include "engine/runtime/Services.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "salon/HairSalon.h"
#include "spa/Placement.h"
#include "spa/halloween_spa.h"

using namespace engine;

namespace gametest {
namespace {

class SpaTools : public GameFixture {
 protected:
  // Sets the global girl before the layer is created, then runs the scene for 3.1 seconds so that
  // a test begins on a settled page. The layer's pointer is taken before the move, since the scene
  // owns the layer from then on.
  void start(int girl) {
    WhichCharacter = girl;
    auto layer = halloween_spa::create();
    ASSERT_TRUE(layer);
    spa = layer.get();
    run(Scene::wrapping(std::move(layer)));
    seconds(3.1);
  }

  // Counts taps from the page shown at the start, with 0.6 seconds after each for the page to
  // change: page 3 from page 0 takes three taps. A page already reached or passed needs none, so
  // this only goes forward.
  void toPage(int page) {
    for (int p = spa->state().which_page; p < page; ++p) {
      tap(spa::place::at(spa::kNextButton));
      seconds(0.6);
    }
  }

  // Takes design units, converts them to a touch point and runs one frame, so the game has handled
  // each touch before the next is sent.
  static void at(TouchPhase phase, spa::Pt design) {
    touch(phase, spa::place::at(design));
    steps(1);
  }

  // The tool at `button` taken out and moved to `finger`.
  void takeTo(spa::Pt button, spa::Pt finger) {
    // The touch is left down, so the caller goes on moving the tool and has to send the Ended
    // itself. The stop 3 units short makes the last event a small move rather than one jump from
    // the button.
    at(TouchPhase::Began, button);
    at(TouchPhase::Moved, {finger.x - 3, finger.y});
    at(TouchPhase::Moved, finger);
  }

  // Where the finger goes for `probe`'s centre to stand on `target` (layer points).
  static spa::Pt fingerFor(Vec2 target, spa::Pt probeOffset) {
    // The probe stands at finger plus offset, so the offset is subtracted. For a target at (400,
    // 600) in design units and an offset of (10, -50), the finger goes to (390, 650).
    const spa::Pt t = spa::place::toDesign(target);
    return {t.x - probeOffset.x, t.y - probeOffset.y};
  }

  Sprite* sprite(spa::Role role) const { return spa->sprite(role); }
  static Rect boxInWorld(const Sprite& s) {
    const Size size = s.contentSize();
    const Vec2 a = s.convertToWorldSpace({0, 0}), b = s.convertToWorldSpace({size.width, size.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }

  halloween_spa* spa = nullptr;
};

// Where `world` falls on `sprite`'s picture, as a share of the picture's width and height
// from its top-left corner, with the picture's pixel there.
struct OnPicture {
  // A point off the picture, or a picture that fails to load, leaves alpha at 0, which the check
  // for a drawn pixel then rejects.
  float u = -1, v = -1;
  uint8_t alpha = 0;
};

// Turns the world point into the sprite's own space, which undoes its position, rotation and
// scale, and then into shares of the picture. Shares are used so that the file's pixel size need
// not equal the sprite's size in points.
OnPicture onPicture(const Sprite& sprite, Vec2 world, const std::string& file) {
  OnPicture out;
  const Size size = sprite.contentSize();
  Vec2 local = sprite.convertToNodeSpace(world);
  // Flipping mirrors the drawing but not the node's space, so it is undone by hand: on a picture
  // 100 wide, x 20 shows what the file has at 80.
  if (sprite.isFlipX()) local.x = size.width - local.x;
  out.u = local.x / size.width;
  // Local y grows upwards while picture rows grow downwards: y 150 of a height of 200 gives 0.25
  // from the top.
  out.v = 1 - local.y / size.height;
  auto image = Image::loadFile(std::string(GGP_ASSET_DIR) + "/" + file);
  // The shares are already stored here, so a failed check can still report them. Leaving out 1
  // itself keeps the pixel index below the picture's width and height.
  if (!image || out.u < 0 || out.u >= 1 || out.v < 0 || out.v >= 1) return out;
  out.alpha = image->at(static_cast<int>(out.u * image->width), static_cast<int>(out.v * image->height))[3];
  return out;
}

// The part of a picture that does a tool's work, as shares of its width and height from
// the top-left corner.
struct WorkingEnd {
  float u0, v0, u1, v1;
};

// Expects the world point inside the given part of the picture and on a pixel more than half
// opaque, so a gap between drawn parts fails even within the bounds. All checks are non-fatal, so
// one run reports every side that is off.
void expectOnWorkingEnd(const Sprite& tool, Vec2 world, const char* picture, WorkingEnd end) {
  const OnPicture p = onPicture(tool, world, picture);
  EXPECT_GE(p.u, end.u0);
  EXPECT_LE(p.u, end.u1);
  EXPECT_GE(p.v, end.v0);
  EXPECT_LE(p.v, end.v1);
  EXPECT_GT(p.alpha, 128) << "on a drawn pixel at (" << p.u << ", " << p.v << ")";
}

// A tool's working end stands a little above the finger, where the finger does not hide it:
// at most 40 points from it (screen points), straight up or slightly up and to the left,
// never beside it or below it.
void expectJustAboveTheFinger(Vec2 working, Vec2 finger) {
  const float dx = working.x - finger.x, dy = working.y - finger.y;
  EXPECT_LE(std::hypot(dx, dy), 40.0f) << "the working end is " << dx << ", " << dy << " from the finger";
  if (std::hypot(dx, dy) < 4) return;  // on the finger itself
  EXPECT_GT(dy, 0.0f) << "the working end is " << dx << ", " << dy << " from the finger";
  EXPECT_LE(dx, 0.2f * dy) << "right of the finger: " << dx << ", " << dy;
  EXPECT_GE(dx, -0.75f * dy) << "left of the finger: " << dx << ", " << dy;
}

// Names the node whose position counts as the tool's working point; the switch in the test below
// maps each value to its node.
enum class Point { ProbeA, ProbeB, TowelProbe, Spray, Steam, Carried, Stamp };

// One tool to try: tag selects it through spa::toolOf, page is where its button is found, and
// button is in design units. A tool that both touches and stamps has a row for each, as the two
// points are placed separately.
struct HandCase {
  const char* name;
  int tag;
  int page;
  spa::Pt button;
  const char* picture;
  Point working;
  WorkingEnd end;
};

// The working ends as the art draws them: bristles at the top of the brush, the tweezers'
// points, the remover's loop, the roller's drum, the shower's head, the steamer's cone.
const HandCase kHandCases[] = {
    {"blue brush", 1, 0, {210, 90}, "halloween_use_blue_brush.png", Point::ProbeA, {0.15f, 0, 0.85f, 0.34f}},
    {"blue brush stamp", 1, 0, {210, 90}, "halloween_use_blue_brush.png", Point::Stamp, {0.15f, 0, 0.85f, 0.34f}},
    {"pink brush", 4, 1, {210, 90}, "halloween_use_pink_brush.png", Point::ProbeA, {0.15f, 0, 0.85f, 0.34f}},
    {"orange brush", 10, 2, {200, 90}, "halloween_use_orange_brush.png", Point::ProbeA, {0.15f, 0, 0.85f, 0.34f}},
    {"orange brush stamp", 10, 2, {200, 90}, "halloween_use_orange_brush.png", Point::Stamp, {0.15f, 0, 0.85f, 0.34f}},
    {"tweezers", 7, 3, {135, 70}, "halloween_use_twizzer_1.png", Point::ProbeA, {0, 0, 1, 0.12f}},
    {"pimple remover", 8, 3, {352, 70}, "halloween_use_pimple-remover.png", Point::ProbeB, {0.25f, 0, 0.75f, 0.25f}},
    {"roller", 9, 3, {603, 70}, "halloween_use_roller.png", Point::ProbeA, {0.1f, 0, 0.9f, 0.37f}},
    {"towel", 2, 0, {390, 70}, "halloween_use_towel.png", Point::TowelProbe, {0, 0, 1, 1}},
    {"shower", 3, 0, {630, 70}, "halloween_use_shower.png", Point::Spray, {0.3f, 0.28f, 0.7f, 0.45f}},
    {"steamer", 16, 5, {225, 109}, "halloween_use_steamer.png", Point::Steam, {0.15f, 0.05f, 0.85f, 0.5f}},
    {"cucumber", 13, 4, {120, 72}, "halloween_use_cucumber_left.png", Point::Carried, {0.1f, 0.1f, 0.9f, 0.9f}},
};

TEST_F(SpaTools, EveryHandToolWorksWhereItsPictureWorks) {
  for (int girl = 1; girl <= 3; ++girl) {
    for (const HandCase& c : kHandCases) {
      SCOPED_TRACE(std::string(c.name) + ", girl " + std::to_string(girl));
      TearDown();
      SetUp();
      start(girl);
      toPage(c.page);
      if (c.tag == 2) spa->context().scene->openTowel(0);
      // A pad is carried above her eyes: over one, it would lie down there.
      const spa::Pt finger = c.working == Point::Carried ? spa::Pt{560, 760} : spa::Pt{560, 560};
      at(TouchPhase::Began, c.button);
      at(TouchPhase::Moved, {finger.x - 3, finger.y});
      at(TouchPhase::Moved, finger);
      at(TouchPhase::Moved, finger);  // the tweezers' tip catches up with the finger
      const Sprite* tool = spa->hand().sprite(spa::toolOf(c.tag));
      ASSERT_TRUE(tool && tool->isVisible());
      Vec2 working;
      switch (c.working) {
        case Point::ProbeA: working = spa->hand().probe(spa::Probe::A)->position(); break;
        case Point::ProbeB: working = spa->hand().probe(spa::Probe::B)->position(); break;
        case Point::TowelProbe: working = spa->hand().probe(spa::Probe::Towel)->position(); break;
        case Point::Spray: working = spa->spray()->position(); break;
        case Point::Steam: working = spa->steam()->position(); break;
        case Point::Carried: working = tool->position(); break;
        case Point::Stamp: working = spa->sprite(spa::Role::Eraser)->position(); break;
      }
      expectOnWorkingEnd(*tool, spa->convertToWorldSpace(working), c.picture, c.end);
      expectJustAboveTheFinger(spa->convertToWorldSpace(working), spa->convertToWorldSpace(spa::place::at(finger)));
      at(TouchPhase::Ended, finger);
    }
  }
}

// The salon's tools in the hand: the shampoo lathers where the hand is drawn, the towel rubs
// under itself, and the shower's water leaves from its head (it rinses where that water falls).
TEST_F(SpaTools, EverySalonHandToolWorksWhereItsPictureWorks) {
  struct SalonCase {
    const char* name;
    Vec2 button;  // on the panel, in design units of the 768 x 1024 canvas
    const char* picture;
    WorkingEnd end;
  };
  const SalonCase cases[] = {
      {"shampoo", {140, 177}, "ShampooHand.png", {0.1f, 0.1f, 0.9f, 0.9f}},
      {"towel", {397, 109}, "Towel_On_Face.png", {0.05f, 0.05f, 0.95f, 0.95f}},
      {"shower", {631, 146}, "Moving_Shower.png", {0.05f, 0.05f, 0.95f, 0.6f}},
  };
  for (int girl = 1; girl <= 3; ++girl) {
    for (const SalonCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", girl " + std::to_string(girl));
      TearDown();
      SetUp();
      WhichCharacter = girl;
      auto layer = HairSalon::create();
      ASSERT_TRUE(layer);
      HairSalon* salon = layer.get();
      run(Scene::wrapping(std::move(layer)));
      seconds(3.1);
      tap(DesignSpace::pos(c.button.x, c.button.y));
      steps(2);
      const Vec2 finger = DesignSpace::pos(400, 700);
      touch(TouchPhase::Began, {finger.x - 40, finger.y});
      touch(TouchPhase::Moved, {finger.x - 20, finger.y});
      touch(TouchPhase::Moved, finger);
      steps(1);
      ToolVisuals& v = salon->visuals();
      const Sprite* visual = c.button.x < 300 ? v.shampooHand() : c.button.x < 500 ? v.towel() : v.showerHead();
      // Where the salon works the tool, in its own points: the spray's source for the shower.
      const Vec2 working = c.button.x > 500 ? v.showerSpray()->position() : visual->position();
      expectOnWorkingEnd(*visual, salon->convertToWorldSpace(working), c.picture, c.end);
      expectJustAboveTheFinger(salon->convertToWorldSpace(working), finger);
      touch(TouchPhase::Ended, finger);
    }
  }
}

// The shower held anywhere over her face (on page 1 and on the pads' page) but on her eyes,
// just beside or above them or under them: no pixel of its head or handle lies on either eye
// (its water may).
TEST_F(SpaTools, TheShowerStaysOffHerEyesUnlessHeldAtThem) {
  const auto picture = Image::loadFile(std::string(GGP_ASSET_DIR) + "/halloween_use_shower.png");
  ASSERT_TRUE(picture);
  for (int girl = 1; girl <= 3; ++girl) {
    for (int page : {0, spa::kPadsPage}) {
      SCOPED_TRACE("girl " + std::to_string(girl) + ", page " + std::to_string(page + 1));
      TearDown();
      SetUp();
      start(girl);
      toPage(page);
      std::vector<Rect> eyes;
      for (spa::Role eye : {spa::Role::LeftEyeball, spa::Role::RightEyeball}) {
        const Rect box = boxInWorld(*sprite(eye));
        eyes.push_back({box.minX() - 3, box.minY() - 3, box.size.width + 6, box.size.height + 6});
      }
      // Where the finger is too near an eye to keep a tool in hand off it: on it, beside it by
      // less than 20 points, above it by less than 10, or anywhere under it.
      auto nearAnEye = [&](Vec2 finger) {
        for (const Rect& eye : eyes) {
          if (finger.x > eye.minX() - 20 && finger.x < eye.maxX() + 20 && finger.y < eye.maxY() + 10) return true;
        }
        return false;
      };
      at(TouchPhase::Began, {630, 70});
      int fingers = 0, onEyes = 0;
      for (float y = 300; y <= 720; y += 20) {
        for (float x = 160; x <= 640; x += 20) {
          if (nearAnEye(spa->convertToWorldSpace(spa::place::at({x, y})))) continue;
          ++fingers;
          at(TouchPhase::Moved, {x, y});
          const Sprite* shower = spa->hand().sprite(spa::toolOf(page == 0 ? 3 : 15));
          ASSERT_TRUE(shower->isVisible());
          const Size size = shower->contentSize();
          for (int py = 0; py < picture->height; py += 2) {
            for (int px = 0; px < picture->width; px += 2) {
              if (picture->at(px, py)[3] < 128) continue;
              const Vec2 local{(px + 0.5f) / picture->width * size.width,
                               (1 - (py + 0.5f) / picture->height) * size.height};
              const Vec2 world = shower->convertToWorldSpace(local);
              for (const Rect& eye : eyes) onEyes += eye.contains(world);
            }
          }
        }
      }
      EXPECT_GT(fingers, 50);
      EXPECT_EQ(onEyes, 0) << "shower pixels over her eyes";
      at(TouchPhase::Ended, {400, 700});
    }
  }
}

TEST_F(SpaTools, TheEightyFifthMarkerFinishesAMask) {
  // Both sides of the limit: 83 counted plus the last marker makes 84 and leaves the mask open,
  // while 84 plus one makes 85 and finishes it.
  for (int covered : {83, 84}) {
    SCOPED_TRACE(covered);
    TearDown();
    SetUp();
    start(1);
    takeTo({210, 90}, {760, 1000});  // the brush out, above the mask
    // Every marker but the last one covered, `covered` of them counted.
    const auto& markers = spa->pieces().markers;
    // A scale of 0 stands for a covered marker, so only the last one is left for the brush to
    // count.
    for (size_t i = 0; i + 1 < markers.size(); ++i) markers[i]->setScale(0);
    spa->state().maskHits = covered;
    // The table of hand tools is indexed one below the tag: entry 0 is the blue brush with tag 1,
    // entry 7 the pimple remover with tag 8.
    at(TouchPhase::Moved, fingerFor(markers.back()->position(), spa::kHandTools[0].probeOffset));
    // An opacity of 254, not 255, is the value that marks a finished mask here.
    const bool finished = sprite(spa::Role::BlueMask)->opacity() == 254;
    EXPECT_EQ(finished, covered + 1 >= 85);
    EXPECT_EQ(spa->state().toolTag, finished ? 0 : 1) << "a finished mask puts the brush back";
    at(TouchPhase::Ended, {400, 400});
  }
}

TEST_F(SpaTools, ATowelDriesTheFaceWithItsSeventeenthDrop) {
  start(2);
  spa->drops().start(spa::WaterDrops::Look::Fade, 0);
  spa->context().scene->openTowel(0);
  const spa::Pt probe = spa::kHandTools[1].probeOffset;
  takeTo({390, 70}, {700, 900});
  const auto& drops = spa->drops().sprites();
  for (size_t i = 0; i < drops.size(); ++i) {
    // Checked before each drop is touched, so the towel has to stay in hand up to the last drop
    // and be gone only after it.
    EXPECT_TRUE(spa->hand().inHand(spa::Tool::Page1Towel)) << "still drying before drop " << i;
    at(TouchPhase::Moved, fingerFor(drops[i]->position(), probe));
  }
  EXPECT_EQ(spa->state().dropsWiped, 16) << "dried and reset";
  EXPECT_FALSE(spa->hand().inHand(spa::Tool::Page1Towel));
  // Drying closes the towel's menu again, so it has to be reopened before another use.
  EXPECT_EQ(spa->panel().towelMenu(0)->opacity(), spa::kGateClosed);
  at(TouchPhase::Ended, {400, 400});
}

TEST_F(SpaTools, EveryPoppedPimpleIsHeard) {
  start(3);
  toPage(3);
  at(TouchPhase::Began, {352, 70});
  for (size_t i = 0; i < spa->pieces().pimples.size(); ++i) {
    const Vec2 pimple = spa->pieces().pimples[i]->position();
    // Counted afresh for each pimple. The finger is then moved twice to the same spot, and the
    // sound must rise by exactly one, so a pimple already popped stays silent.
    const size_t before = count("pimple remove.mp3");
    at(TouchPhase::Moved, fingerFor(pimple, spa::kHandTools[7].probeOffset));
    at(TouchPhase::Moved, fingerFor(pimple, spa::kHandTools[7].probeOffset));
    EXPECT_FALSE(spa->pieces().pimples[i]->isVisible()) << i;
    EXPECT_EQ(count("pimple remove.mp3"), before + 1) << i;
  }
  at(TouchPhase::Ended, {400, 400});
}

TEST_F(SpaTools, EyePadsLieOnTheEyesAndTheSecondFromTheLeftCucumberIsPraised) {
  start(1);
  toPage(4);
  auto place = [&](spa::Pt button, spa::Role target) {
    const spa::Pt finger = fingerFor(sprite(target)->position(), spa::kHandTools[12].follow);
    takeTo(button, {finger.x, finger.y - 100});
    at(TouchPhase::Moved, finger);
    at(TouchPhase::Ended, finger);
  };
  auto centredOnEyes = [&] {
    for (auto [pad, eye] : {std::pair{spa::Role::LeftPad, spa::Role::LeftEyeball},
                            std::pair{spa::Role::RightPad, spa::Role::RightEyeball}}) {
      EXPECT_TRUE(sprite(pad)->isVisible());
      const Vec2 p = sprite(pad)->position(),
                 e = sprite(eye)->convertToWorldSpace(
                     {sprite(eye)->contentSize().width / 2, sprite(eye)->contentSize().height / 2});
      EXPECT_NEAR(p.x, e.x, 0.5f);
      EXPECT_NEAR(p.y, e.y, 0.5f);
    }
  };
  place({170, 72}, spa::Role::LeftPadTarget);
  place({120, 72}, spa::Role::RightPadTarget);
  centredOnEyes();
  seconds(0.1);
  EXPECT_EQ(count(R"("file":"THE EYE MASK IS AWESOME .mp3")"), 1u);
  // Rinsed off, then laid on again: they come back to the same places.
  at(TouchPhase::Began, {630, 70});
  at(TouchPhase::Moved, {450, 650});
  at(TouchPhase::Moved, {452, 650});
  seconds(2.5);
  at(TouchPhase::Ended, {452, 650});
  EXPECT_FALSE(sprite(spa::Role::LeftPad)->isVisible());
  place({170, 72}, spa::Role::LeftPadTarget);
  place({120, 72}, spa::Role::RightPadTarget);
  centredOnEyes();
}

TEST_F(SpaTools, TheTowelWaitsForTheShower) {
  start(1);
  takeTo({390, 70}, {450, 600});
  EXPECT_FALSE(spa->hand().inHand(spa::Tool::Page1Towel)) << "a closed towel stays in the panel";
  EXPECT_EQ(count("towel.mp3"), 0u);
  at(TouchPhase::Ended, {450, 600});
  // One short drag of the shower onto the face is enough to open the towel; the same towel drag as
  // before then succeeds.
  takeTo({630, 70}, {450, 650});
  at(TouchPhase::Ended, {450, 650});
  takeTo({390, 70}, {450, 600});
  EXPECT_TRUE(spa->hand().inHand(spa::Tool::Page1Towel)) << "the shower opened it";
  at(TouchPhase::Ended, {450, 600});
}

TEST_F(SpaTools, SteamFinishesFourSecondsAfterItFirstReachesTheFaceHoweverItMoves) {
  start(2);
  toPage(5);
  takeTo({225, 109}, {450, 500});
  // One frame per move, swaying between x 450 and 469. These 230 frames end just short of four
  // seconds at 60 a second, and the next 20 pass it; a clock restarted by each move would never
  // get there.
  for (int frame = 0; frame < 4 * 60 - 10; ++frame) at(TouchPhase::Moved, {450.0f + frame % 20, 500});
  EXPECT_FALSE(spa->state().stages[spa::SteamDone]);
  for (int frame = 0; frame < 20; ++frame) at(TouchPhase::Moved, {450.0f + frame % 20, 500});
  EXPECT_TRUE(spa->state().stages[spa::SteamDone]);
  at(TouchPhase::Ended, {450, 500});
}

// A tool's sound loops while the tool works, once, and ends with it; a voice line plays on.
TEST_F(SpaTools, AToolSoundsAsLongAsItWorksAndLeavesTheVoiceLineAlone) {
  start(1);
  auto& audio = Services::audio();
  takeTo({630, 70}, {450, 650});
  const unsigned shower = spa->state().showerSoundId;
  seconds(4);  // held still
  for (int i = 0; i < 60; ++i) at(TouchPhase::Moved, {450.0f + i % 30, 650});
  EXPECT_EQ(count(R"("file":"shower.mp3","loop":true)"), 1u);
  EXPECT_EQ(count(R"("file":"shower.mp3")"), 1u) << "one sound, no copies";
  const unsigned voice = audio.playVoice("FEELING FRESH .mp3");
  EXPECT_TRUE(audio.isEffectPlaying(shower)) << "sounding while it sprays";
  at(TouchPhase::Ended, {480, 650});
  seconds(1);
  EXPECT_FALSE(audio.isEffectPlaying(shower));
  EXPECT_TRUE(audio.isEffectPlaying(voice)) << "the line is heard to its end";
}

TEST_F(SpaTools, TheBackKeyStopsEverySound) {
  start(1);
  takeTo({630, 70}, {450, 650});
  const unsigned shower = spa->state().showerSoundId;
  ASSERT_TRUE(Services::audio().isEffectPlaying(shower));
  events.clear();
  Services::director().handleBackKey();
  steps(1);
  EXPECT_EQ(count(R"({"event":"effects_stopped"})"), 1u);
  EXPECT_FALSE(Services::audio().isEffectPlaying(shower));
}

// The stages on wrong paths: a stage that finishes early, or counts without what must come
// first, gives no praise and marks nothing done.
class SpaWrongPaths : public SpaTools {
 protected:
  // The tweezers' tips stand where the tweezers stood a move before: one move onto the hair
  // between two well away from the brows closes them once, on that hair.
  void pluckAt(spa::Pt hair) {
    const spa::Pt follow = spa::kHandTools[spa::tagOf(spa::Tool::Tweezers) - 1].follow;
    at(TouchPhase::Moved, {600, 150});
    at(TouchPhase::Moved, {hair.x - follow.x - spa::kTweezersProbeLag.x, hair.y - follow.y - spa::kTweezersProbeLag.y});
    at(TouchPhase::Moved, {601, 150});
  }
  static int plucked(const std::array<int, 9>& side) {
    int n = 0;
    for (int i = 1; i <= spa::kBrowHairs; ++i) n += side[i] != 0;
    return n;
  }
  // The roller held on `area`'s dark circle for `moves` moves.
  void roll(spa::Role area, int moves) {
    const spa::Pt finger =
        fingerFor(sprite(area)->position(), spa::kHandTools[spa::tagOf(spa::Tool::Roller) - 1].probeOffset);
    takeTo({603, 70}, finger);
    for (int i = 0; i < moves; ++i) at(TouchPhase::Moved, {finger.x + i % 2, finger.y});
    at(TouchPhase::Ended, finger);
  }
};

TEST_F(SpaWrongPaths, PageOnesTowelBeforeAnyMaskDriesNothing) {
  start(1);
  takeTo({630, 70}, {450, 650});  // the shower opens the towel and the drops trickle
  seconds(2);
  at(TouchPhase::Ended, {450, 650});
  seconds(1.5);
  ASSERT_EQ(spa->panel().towelMenu(0)->opacity(), 255) << "the shower opened the towel";
  events.clear();
  takeTo({390, 70}, {700, 900});
  for (int pass = 0; pass < 2; ++pass) {
    for (const Sprite* drop : spa->drops().sprites()) {
      at(TouchPhase::Moved, fingerFor(drop->position(), spa::kHandTools[1].probeOffset));
    }
  }
  at(TouchPhase::Ended, {400, 400});
  seconds(1);
  EXPECT_FALSE(spa->state().stages[spa::Page1Dried]);
  EXPECT_EQ(spa->state().completedTools, 0) << "no sparkle";
  EXPECT_EQ(count(R"("event":"effect","file":"hmm wonderful .mp3")"), 0u);
}

TEST_F(SpaWrongPaths, BrowsAreDoneWithTheEighthHairOfBothSidesOnce) {
  start(2);
  toPage(3);
  at(TouchPhase::Began, {135, 70});
  for (int i = 0; i < spa::kBrowHairs - 1; ++i) {
    pluckAt(spa::kRightBrowHairs[i]);
    pluckAt(spa::kLeftBrowHairs[i]);
  }
  ASSERT_EQ(plucked(spa->state().rightHairPlucked), 7);
  ASSERT_EQ(plucked(spa->state().leftHairPlucked), 7);
  seconds(0.2);
  EXPECT_FALSE(spa->state().stages[spa::BrowsDone]);
  EXPECT_EQ(count("AHA NO MORE UNWANTED HAIR"), 0u);
  pluckAt(spa::kRightBrowHairs[spa::kBrowHairs - 1]);
  EXPECT_FALSE(spa->state().stages[spa::BrowsDone]) << "the left brow still has a hair";
  pluckAt(spa::kLeftBrowHairs[spa::kBrowHairs - 1]);
  EXPECT_TRUE(spa->state().stages[spa::BrowsDone]);
  at(TouchPhase::Ended, {400, 400});
  // Taken out again and moved over the bare brows: nothing more is praised or sparkled.
  at(TouchPhase::Began, {135, 70});
  for (int i = 0; i < spa::kBrowHairs; ++i) pluckAt(spa::kLeftBrowHairs[i]);
  at(TouchPhase::Ended, {400, 400});
  seconds(0.5);
  EXPECT_EQ(count(R"("file":"AHA NO MORE UNWANTED HAIR .mp3")"), 1u);
  EXPECT_EQ(spa->state().completedTools, 1);
}

TEST_F(SpaWrongPaths, OneDarkCircleRolledAwayIsNotBoth) {
  start(3);
  toPage(3);
  roll(spa::Role::RightDarkArea, 90);
  seconds(0.5);
  EXPECT_EQ(sprite(spa::Role::RightDarkCircle)->opacity(), 0);
  EXPECT_EQ(sprite(spa::Role::LeftDarkCircle)->opacity(), 255);
  EXPECT_FALSE(spa->state().stages[spa::DarkCirclesDone]);
  EXPECT_EQ(count(R"("file":"wonderful.mp3")"), 0u);
  roll(spa::Role::RightDarkArea, 90);  // the same one again
  seconds(0.5);
  EXPECT_FALSE(spa->state().stages[spa::DarkCirclesDone]);
  EXPECT_EQ(count(R"("file":"wonderful.mp3")"), 0u);
  roll(spa::Role::LeftDarkArea, 90);
  seconds(0.5);
  EXPECT_TRUE(spa->state().stages[spa::DarkCirclesDone]);
  EXPECT_EQ(count(R"("file":"wonderful.mp3")"), 1u);
}

TEST_F(SpaWrongPaths, BothPadsOnOneEyeShowOnePad) {
  for (spa::Role target : {spa::Role::LeftPadTarget, spa::Role::RightPadTarget}) {
    SCOPED_TRACE(target == spa::Role::LeftPadTarget ? "left eye" : "right eye");
    TearDown();
    SetUp();
    start(1);
    toPage(4);
    const spa::Pt finger = fingerFor(sprite(target)->position(), spa::kHandTools[12].follow);
    for (spa::Pt button : {spa::Pt{170, 72}, spa::Pt{120, 72}}) {
      takeTo(button, {finger.x, finger.y - 100});
      at(TouchPhase::Moved, finger);
      at(TouchPhase::Ended, finger);
    }
    seconds(0.5);
    EXPECT_NE(sprite(spa::Role::LeftPad)->isVisible(), sprite(spa::Role::RightPad)->isVisible()) << "one pad shows";
    EXPECT_FALSE(spa->state().stages[spa::PadsPlaced]);
    EXPECT_EQ(count("THE EYE MASK IS AWESOME"), 0u);
  }
}

}  // namespace
}  // namespace gametest
