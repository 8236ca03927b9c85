// The look book's store and scene: looks kept whole through kills, damaged ones skipped,
// a full book that still keeps the newest look, and the grown-up's confirmation.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>

#include "GameFixture.h"
#include "common/HostBridge.h"
#include "engine/render/Image.h"
#include "engine/runtime/Services.h"
#include "engine/storage/Plist.h"
#include "lookbook/GrownUpCheck.h"
#include "lookbook/LookBook.h"
#include "lookbook/LookBookStore.h"
#include "lookbook/LookKeeper.h"

namespace gametest {
namespace {

using namespace engine;
namespace fs = std::filesystem;

Look lookFor(int girl, int n) {
  Look look;
  look.girl = girl;
  look.lips = n % 10;
  look.blush = (n + 3) % 11;
  for (int c = 1; c <= Look::kCategories; ++c) look.outfit[c] = (n + c) % 7;
  return look;
}

// A small picture that is a PNG through and through.
std::string tinyPng(uint8_t shade) {
  Image image{4, 6, std::vector<uint8_t>(4 * 6 * 4, shade)};
  return *image.encodePng();
}

bool shows(const Node& node, const std::string& picture) {
  if (node.isVisible() && node.textureName() == picture) return true;
  for (const auto& child : node.children()) {
    if (node.isVisible() && shows(*child, picture)) return true;
  }
  return false;
}

class LookBookTest : public GameFixture {
 protected:
  LookBookStore store() const { return LookBookStore::InWritableFolder(); }
  void keep(int n) { ASSERT_TRUE(store().keep(lookFor(1 + n % 3, n), tinyPng(n), tinyPng(n + 1))); }
};

TEST_F(LookBookTest, AFinishedLookIsKeptWithItsChoicesAndReadNewestFirst) {
  WhichCharacter = 3;
  eye_ball = 4, lips = 2, eye_lashes = 7, eye_shadow = 1, blush = 10;
  const int outfit[7] = {0, 3, 0, 6, 2, 8, 1};
  for (int c = 1; c <= 6; ++c) selectedItam[c] = outfit[c];
  Image picture{320, 568, std::vector<uint8_t>(320 * 568 * 4, 200)};
  LookKeeper::Keep(Look::FromGlobals(), picture);
  EXPECT_TRUE(LookKeeper::Pending());
  ASSERT_EQ(LookKeeper::Finish(), 1);
  EXPECT_FALSE(LookKeeper::Pending());
  keep(2);

  const auto book = store().load();
  ASSERT_EQ(book.size(), 2u);
  EXPECT_EQ(book[0].id, 2) << "newest first";
  const Look& kept = book[1].look;
  EXPECT_EQ(kept.girl, 3);
  EXPECT_EQ(kept.eyeBall, 4);
  EXPECT_EQ(kept.lips, 2);
  EXPECT_EQ(kept.eyeLashes, 7);
  EXPECT_EQ(kept.eyeShadow, 1);
  EXPECT_EQ(kept.blush, 10);
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(kept.outfit[c], outfit[c]) << "category " << c;
  const auto thumb = Image::loadFile(book[1].thumbnail);
  ASSERT_TRUE(thumb);
  EXPECT_EQ(thumb->width, LookKeeper::kThumbnailWidth);
  EXPECT_EQ(thumb->pixels[0], 200);
  const auto kept1 = Image::loadFile(book[1].picture);
  ASSERT_TRUE(kept1);
  EXPECT_EQ(kept1->width, 320);

  // Wearing it again puts every choice back where the dress-up room reads it.
  ResetGameGlobals();
  kept.wear();
  EXPECT_EQ(Look::FromGlobals(), kept);
}

TEST_F(LookBookTest, AThousandKillsWhileKeepingLeaveEveryEarlierLookReadable) {
  fs::create_directories(store().folder());
  // Noise does not compress: a picture large enough to be cut mid-write.
  std::mt19937 noise(7);
  Image big{120, 200, std::vector<uint8_t>(120 * 200 * 4)};
  for (auto& b : big.pixels) b = static_cast<uint8_t>(noise());
  const std::string picture = *big.encodePng();
  const std::string thumb = tinyPng(9);
  auto keepOne = [&](int n) { store().keep(lookFor(1 + n % 3, n % 9), picture, thumb); };

  const auto start = std::chrono::steady_clock::now();
  keepOne(0);
  const auto once = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  std::mt19937 random(12345);
  std::uniform_int_distribution<long> micros(0, once.count() + 50);
  size_t before = store().load().size();
  for (int kill = 0; kill < 1000; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 1;; ++i) keepOne(i);
    }
    ::usleep(static_cast<useconds_t>(micros(random)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    events.clear();
    const auto book = store().load();
    ASSERT_GE(book.size(), before) << "kill " << kill << " lost a look";
    ASSERT_EQ(count("skipped"), 0u) << "kill " << kill << " left a damaged look: " << events.front();
    before = book.size();
    // Keep the folder small: what the child kept is not what this test is about.
    if (book.size() > 40) {
      store().removeAll();
      before = 0;
    }
  }
}

TEST_F(LookBookTest, DamagedLooksAreSkippedWithOneLogLineEachAndTheRestStay) {
  for (int n = 1; n <= 7; ++n) keep(n);
  const LookBookStore s = store();
  auto write = [](const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  };
  const std::string png = *FileUtils::readFile(s.picturePath(1));
  write(s.descriptionPath(1), "<plist><dict><key>girl</key>");                                // cut off
  write(s.descriptionPath(2), "not a property list at all");                                  // garbage
  write(s.descriptionPath(3), Plist::serialize(Value::dict({{"girl", Value::integer(9)}})));  // out of range
  fs::remove(s.picturePath(4));                                                               // a picture gone
  write(s.thumbnailPath(5), png.substr(0, png.size() / 2));                                   // a thumbnail cut off
  fs::create_directory(s.descriptionPath(8));  // a folder in a look's place
  events.clear();
  const auto book = s.load();
  ASSERT_EQ(book.size(), 2u);
  EXPECT_EQ(book[0].id, 7);
  EXPECT_EQ(book[1].id, 6);
  EXPECT_EQ(count("look book: "), 6u);
  for (const char* name : {"look-000001", "look-000002", "look-000003", "look-000004", "look-000005", "look-000008"}) {
    EXPECT_EQ(count(name), 1u) << name;
  }

  // The book opens all the same, with the readable looks.
  run(LookBook::scene());
  auto* scene = dynamic_cast<LookBook*>(Services::director().runningScene()->children().front().get());
  ASSERT_TRUE(scene);
  EXPECT_EQ(scene->lookCount(), 2);
}

TEST_F(LookBookTest, TheSixtyFirstLookIsKeptAndTheBookShowsItIsFull) {
  for (int n = 1; n <= LookBookStore::kFullAt - 1; ++n) keep(n);
  auto bookShown = [&] {
    run(LookBook::scene());
    return dynamic_cast<LookBook*>(Services::director().runningScene()->children().front().get());
  };
  EXPECT_FALSE(shows(*bookShown(), "LookBook_full.png")) << "59 looks";
  keep(60);
  EXPECT_TRUE(shows(*bookShown(), "LookBook_full.png")) << "60 looks";
  keep(61);
  LookBook* book = bookShown();
  EXPECT_EQ(book->lookCount(), 61);
  EXPECT_TRUE(book->showsFull());
  EXPECT_TRUE(shows(*book, "LookBook_full.png"));
  EXPECT_EQ(store().load().front().id, 61) << "the newest look is kept";
}

// The Android host asks its own grown-up question; only its yes to this very question removes.
TEST_F(LookBookTest, OnTheHostRemovingWaitsForTheGatesAnswer) {
  struct GatedHost : HostBridge {
    std::vector<std::string> asked;
    bool lacksTheQuestion = false;
    bool callStatic(const char*, const char* method, const char*, const std::string& arg) override {
      if (std::string(method) != GrownUpCheck::kHostQuestion) return true;
      if (!lacksTheQuestion) asked.push_back(arg);
      return !lacksTheQuestion;
    }
    bool hasParentalGate() const override { return true; }
  };
  auto host = std::make_unique<GatedHost>();
  GatedHost* gate = host.get();
  HostBridge::install(std::move(host));
  keep(1);
  run(LookBook::scene());
  tap({62.5f, 382.7f});  // the look
  seconds(0.5);
  tap({236.7f, 52.7f});  // remove
  seconds(0.2);
  ASSERT_EQ(gate->asked.size(), 1u);
  EXPECT_FALSE(shows(*Services::director().runningScene(), "LookBook_confirm.png")) << "the host asks, not the game";
  GrownUpCheck::HostAnswered("not " + gate->asked[0]);
  EXPECT_EQ(store().load().size(), 1u) << "an answer to another question";
  GrownUpCheck::HostAnswered(gate->asked[0]);
  EXPECT_TRUE(store().load().empty());
  EXPECT_EQ(count("look book: look 1 removed"), 1u);
  GrownUpCheck::HostAnswered(gate->asked[0]);
  EXPECT_EQ(count("no question"), 2u) << "each answer counts once";

  // A host without the question: the game asks on its own screen rather than do nothing.
  gate->lacksTheQuestion = true;
  keep(2);
  run(LookBook::scene());
  tap({62.5f, 382.7f});
  seconds(0.5);
  tap({236.7f, 52.7f});
  EXPECT_TRUE(shows(*Services::director().runningScene(), "LookBook_confirm.png"));
}

}  // namespace
}  // namespace gametest
