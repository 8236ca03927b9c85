// The salon girl's hair as the frame shows it: from its tiles, or sketched at half resolution
// while most of it changes every frame, against the same strands drawn straight.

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

using namespace engine;

namespace {

// 6 pixels wide: a lock that darkens towards its tip, with soft sides.
void addStrandPicture(const std::string& name, int height) {
  Image image{6, height, std::vector<uint8_t>(size_t{6} * height * 4, 0)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < 6; ++x) {
      uint8_t* p = image.at(x, y);
      p[0] = static_cast<uint8_t>(250 - 4 * y);
      p[1] = 60;
      p[2] = static_cast<uint8_t>(40 + 30 * x);
      p[3] = x == 0 || x == 5 ? 90 : 255;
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

TEST_F(HairPictureTest, HairChangingEveryFrameIsSketchedWhereThatDrawsLessAndStandingStillIsExact) {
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

    // Standing still, it is drawn as sharp as it is again at once, straight and then from its
    // tiles.
    for (int i = 0; i < 4; ++i) {
      EXPECT_LT(meanDifference(next(), straight[0]), 0.2) << c.name << ": still frame " << i;
    }
    scene->removeChild(hair->parent());
  }
}

TEST_F(HairPictureTest, AFewStrandsTurnedFrameAfterFrameShowAsTheyStoodAFrameBefore) {
  // The comb: a few strands swing while the rest stand still. State k has strands 0 to k-1
  // of the thick head turned.
  constexpr int kCount = 40, kStates = 4;
  const auto turn = [](Node& layer, int state) {
    pose(layer, 0);
    int i = 0;
    for (const auto& child : layer.children()) {
      if (dynamic_cast<StrandSprite*>(child.get()) && i++ < state) child->setRotation(90);
    }
  };
  std::array<Image, kStates> straight;
  Node* plain = addHair(false, kCount, 0.25f);
  for (int k = 0; k < kStates; ++k) {
    turn(*plain, k);
    straight[k] = next();
  }
  scene->removeChild(plain->parent());

  Node* hair = addHair(true, kCount, 0.25f);
  turn(*hair, 0);
  for (int i = 0; i < 4; ++i) next();  // its tiles built
  for (int k = 1; k < kStates; ++k) {
    turn(*hair, k);
    EXPECT_LT(meanDifference(next(), straight[k - 1]), 0.2) << "state " << k << " shows state " << k - 1;
  }
  EXPECT_LT(meanDifference(next(), straight[kStates - 1]), 0.2) << "the last state, a frame later";
}

}  // namespace
