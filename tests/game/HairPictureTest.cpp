// The salon girl's hair as the frame shows it: from its tiles, or sketched at half resolution
// while most of it changes every frame, against the same strands drawn straight; and what a
// frame draws of it again.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/RenderFixture.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Services.h"
#include "salon/HairPicture.h"
#include "salon/SalonLayout.h"
#include "salon/StrandImages.h"
#include "salon/StrandSprite.h"
#include "salon/StrandTiles.h"

using namespace engine;

namespace {

// 6 pixels wide (or `width`): a lock that darkens towards its tip, with soft sides.
void addStrandPicture(const std::string& name, int height, int width = 6) {
  Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 0)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* p = image.at(x, y);
      p[0] = static_cast<uint8_t>(250 - 200 * y / height);
      p[1] = 60;
      p[2] = static_cast<uint8_t>(40 + 150 * x / width);
      p[3] = x == 0 || x == width - 1 ? 90 : 255;
    }
  }
  Services::textures().add(name, std::move(image));
}

class HairPictureTest : public enginetest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    solid("hair-test-ground.png", 80, 80, 30, 40, 120);
    for (int kind = 0; kind < 3; ++kind) {
      // Flutter frames of another length: not packed into one sheet, which reads its pictures
      // again from their files.
      addStrandPicture(salon::kStrandImages[kind], 40);
      addStrandPicture(salon::kStrandFlutterImages[kind], 36);
    }
    auto ground = Sprite::create("hair-test-ground.png");
    ground->setPosition({20, 20});
    scene->addChild(std::move(ground));
  }

  // A layer of `count` strands `apart` points apart, over the face's depth, held
  // by the hair's picture or drawing themselves; in a holder of its own, which holds the node
  // that brings the picture up to date too.
  Node* addHair(bool pictured, int count, float apart) {
    Node* holder = scene->addChild(Node::create());
    auto layer = Node::create();
    layer->setContentSize({40, 40});
    Node* shown = holder->addChild(std::move(layer));
    const auto images = StrandImages::load();
    for (int i = 0; i < count; ++i) {
      auto strand = StrandSprite::create(images, 1);
      strand->setAnchorPoint({0.5f, 0.95f});
      const float across = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
      strand->setPosition({20 + apart * across, 22 + static_cast<float>(i % 3)});
      shown->addChild(std::move(strand), salon::kCharacterSpriteZ + 1);
    }
    if (pictured) HairPicture::attach(shown);
    return shown;
  }

  // Every strand turned: pose 0 fans them out, pose 1 blows them all one way.
  static void pose(Node& layer, int which) {
    int i = 0;
    for (const auto& child : layer.children()) {
      if (!dynamic_cast<StrandSprite*>(child.get())) continue;
      child->setRotation(which == 0 ? 150 + 5.0f * static_cast<float>(i) : 250 + 2.0f * static_cast<float>(i));
      ++i;
    }
  }

  // The frame of the next step.
  Image next() {
    steps(1);
    return frame();
  }
};

TEST_F(HairPictureTest, HairChangingEveryFrameIsSketchedWhereThatDrawsLessAndIsExactOnceStill) {
  struct Case {
    const char* name;
    int count;
    float apart;
    bool sketched;
  };
  const Case cases[] = {
      {"a thick head of hair", 40, 0.25f, true},
      {"a few strands spread wide", 6, 6, false},
  };
  for (const Case& c : cases) {
    std::array<Image, 2> straight;
    Node* plain = addHair(false, c.count, c.apart);
    for (int p = 0; p < 2; ++p) {
      pose(*plain, p);
      straight[p] = next();
    }
    scene->removeChild(plain->parent());

    Node* hair = addHair(true, c.count, c.apart);
    pose(*hair, 0);
    for (int i = 0; i < 4; ++i) next();  // its tiles built
    EXPECT_LT(meanDifference(next(), straight[0]), 0.2) << c.name << ": the tiles show the hair as it is drawn";

    // Sketched, the first frame of a change shows itself and every later one the frame drawn
    // before it. Where sketching draws more, the strands draw themselves after its first.
    const std::array<int, 6> drawn{1, 0, 1, 0, 1, 0}, before{1, 1, 0, 1, 0, 1};
    for (size_t i = 0; i < drawn.size(); ++i) {
      pose(*hair, drawn[i]);
      const Image image = next();
      if (c.sketched) {
        const double right = meanDifference(image, straight[before[i]]);
        const double wrong = meanDifference(image, straight[1 - before[i]]);
        EXPECT_LT(right * 4, wrong) << c.name << ": frame " << i << " shows the hair of pose " << before[i];
        EXPECT_LT(right, 4) << c.name << ": frame " << i << " is the hair, softened";
      } else if (i > 0) {
        EXPECT_LE(maxDifference(image, straight[drawn[i]]), 1) << c.name << ": frame " << i << " drawn straight";
      }
    }

    // Standing still, the frame that draws its tiles again shows the last sketch, which is
    // the hair as it stands, softened; from the next it is as sharp as it is, from its tiles.
    for (int i = 0; i < 4; ++i) {
      const Image image = next();
      if (i == 0 && c.sketched) {
        EXPECT_LT(meanDifference(image, straight[0]) * 4, meanDifference(image, straight[1])) << c.name;
        EXPECT_LT(meanDifference(image, straight[0]), 4) << c.name << ": the last sketch";
        continue;
      }
      EXPECT_LT(meanDifference(image, straight[0]), 0.2) << c.name << ": still frame " << i;
    }
    scene->removeChild(hair->parent());
  }
}

// A head of hair over a window of 320 x 320 points: a hundred tiles, and a frame's share of them.
class HairTilesTest : public HairPictureTest {
 protected:
  HairTilesTest() { windowPoints = 320; }

  void SetUp() override {
    HairPictureTest::SetUp();
    // Locks as wide as the salon's, overlapping as a head of hair's do.
    for (int kind = 0; kind < 3; ++kind) {
      addStrandPicture(salon::kStrandImages[kind], 80, 24);
      addStrandPicture(salon::kStrandFlutterImages[kind], 72, 24);
    }
  }

  // 240 strands in rows across the window, each leaning its own way.
  Node* addHead(bool pictured) {
    Node* holder = scene->addChild(Node::create());
    auto layer = Node::create();
    layer->setContentSize({320, 320});
    Node* shown = holder->addChild(std::move(layer));
    const auto images = StrandImages::load();
    for (int i = 0; i < 240; ++i) {
      auto strand = StrandSprite::create(images, 1);
      strand->setAnchorPoint({0.5f, 0.95f});
      strand->setPosition({20 + 14.0f * static_cast<float>(i % 20), 60 + 20.0f * static_cast<float>(i / 20)});
      strand->setRotation(150 + 7.0f * static_cast<float>(i % 9));
      shown->addChild(std::move(strand), salon::kCharacterSpriteZ + 1);
    }
    if (pictured) HairPicture::attach(shown);
    return shown;
  }

  static std::vector<Node*> strandsOf(Node& layer) {
    std::vector<Node*> out;
    for (const auto& child : layer.children()) {
      if (dynamic_cast<StrandSprite*>(child.get())) out.push_back(child.get());
    }
    return out;
  }

  double filled() const { return display->renderer().lastFrame().pixelsFilled; }
};

// A strand nudged (as the comb nudges one) adds to a frame only the tiles it touches, drawn
// again: not the layer.
TEST_F(HairTilesTest, AMoveDrawsAgainOnlyTheTilesItsStrandsTouch) {
  next();
  const double bald = filled();
  Node* plain = addHead(false);
  const Image asDrawn = next();
  const double strands = filled() - bald;
  const auto nudge = [](Node& layer) {
    Node* strand = strandsOf(layer)[125];
    strand->setRotation(strand->rotation() + 15);
  };
  nudge(*plain);
  const Image nudgedStraight = next();
  scene->removeChild(plain->parent());

  Node* hair = addHead(true);
  for (int i = 0; i < 8; ++i) next();
  const double rest = filled();
  const double exact = meanDifference(next(), asDrawn);  // the tiles against the strands drawn straight
  nudge(*hair);
  next();
  EXPECT_GT(filled() - rest, 0) << "tiles drawn again";
  EXPECT_LT(filled() - rest, strands / 4) << "a few tiles, not the layer";
  for (int i = 0; i < 2; ++i) next();
  EXPECT_LT(meanDifference(next(), nudgedStraight), exact + 0.02) << "shown as drawn straight, a frame or two later";
  EXPECT_GT(meanDifference(nudgedStraight, asDrawn), exact + 0.02) << "the nudge shows";
}

TEST_F(HairTilesTest, AFewStrandsTurnedFrameAfterFrameShowAsTheyStoodAFrameBefore) {
  // The comb: a few strands swing while the rest stand still. State k has strands 100 to
  // 100 + k - 1 turned.
  constexpr int kStates = 4;
  const auto turn = [](Node& layer, int state) {
    const std::vector<Node*> strands = strandsOf(layer);
    for (int i = 0; i < kStates; ++i) {
      strands[static_cast<size_t>(100 + i)]->setRotation(i < state ? 90
                                                                   : 150 + 7.0f * static_cast<float>((100 + i) % 9));
    }
  };
  std::array<Image, kStates> straight;
  Node* plain = addHead(false);
  for (int k = 0; k < kStates; ++k) {
    turn(*plain, k);
    straight[k] = next();
  }
  scene->removeChild(plain->parent());

  Node* hair = addHead(true);
  turn(*hair, 0);
  for (int i = 0; i < 8; ++i) next();  // its tiles built
  for (int k = 1; k < kStates; ++k) {
    turn(*hair, k);
    EXPECT_LT(meanDifference(next(), straight[k - 1]), 0.05) << "state " << k << " shows state " << k - 1;
  }
  EXPECT_LT(meanDifference(next(), straight[kStates - 1]), 0.05) << "the last state, a frame later";
}

// Many strands turned at once (fewer than half: not sketched): the tiles they touch are drawn
// again a share a frame, the waiting ones showing the hair as it was, never the strands drawn
// straight; soon every tile shows it as it is.
TEST_F(HairTilesTest, ManyStrandsTurnedAtOnceAreDrawnAgainAShareAFrame) {
  Node* plain = addHead(false);
  const Image before = next();
  const double straight = filled();
  const auto turn = [](Node& layer) {
    const std::vector<Node*> strands = strandsOf(layer);
    for (size_t i = 0; i < strands.size(); i += 3) strands[i]->setRotation(250);
  };
  turn(*plain);
  const Image after = next();
  scene->removeChild(plain->parent());

  Node* hair = addHead(true);
  for (int i = 0; i < 8; ++i) next();
  const double rest = filled();
  turn(*hair);
  const double window = 640.0 * 640.0;
  int frames = 0;
  for (bool caughtUp = false; !caughtUp && frames < 30; ++frames) {
    caughtUp = meanDifference(next(), after) < 0.2;
    EXPECT_LT(filled() - rest, HairPicture::kMostScreens * window * 1.2 + 0.1 * straight)
        << "frame " << frames << " draws a share";
  }
  EXPECT_GT(frames, 2) << "spread over frames";
  EXPECT_LT(frames, 30) << "and caught up";
  EXPECT_LT(meanDifference(next(), after), 0.2);
  EXPECT_GT(meanDifference(after, before), 1) << "the turn shows";
}

}  // namespace
