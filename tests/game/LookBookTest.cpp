// The look book's store and scene: looks kept whole through kills, damaged ones skipped,
// a full book that still keeps the newest look, and the grown-up's confirmation.

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>

#include "GameFixture.h"
#include "activity/WaitingWork.h"
#include "common/HostBridge.h"
#include "dressup/P4_DressUp.h"
#include "engine/platform/desktop/SdlDisplay.h"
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

// Choices follow from n alone, so a look can be made again for comparison. The remainders keep
// them small whatever n is: n = 9 gives lips 9, blush 12 % 11 = 1 and outfit[1] = 10 % 7 = 3.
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
  // Every byte is the shade, alpha included, so neighbouring shades give different pictures.
  Image image{4, 6, std::vector<uint8_t>(4 * 6 * 4, shade)};
  return *image.encodePng();
}

// Searches depth first and asks for visibility at each level, so a picture under a hidden parent
// does not count as shown.
bool shows(const Node& node, const std::string& picture) {
  if (node.isVisible() && node.textureName() == picture) return true;
  for (const auto& child : node.children()) {
    if (node.isVisible() && shows(*child, picture)) return true;
  }
  return false;
}

// Every file of a folder by name, with its bytes.
std::map<std::string, std::string> filesIn(const fs::path& folder) {
  std::map<std::string, std::string> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    files[entry.path().filename().string()] = FileUtils::readFile(entry.path().string()).value_or("?");
  }
  return files;
}

// While it lives no file may hold a byte: writes fail as they do on a disk with no room left.
class FullDisk {
 public:
  FullDisk() {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    signal_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit none = before_;
    none.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    ::signal(SIGXFSZ, signal_);
  }

 private:
  rlimit before_{};
  sighandler_t signal_ = nullptr;
};

// While it lives the folder refuses new files and removals, as a read-only one does: root,
// whom modes do not stop, acts as another user meanwhile.
class RefusedFolder {
 public:
  explicit RefusedFolder(fs::path folder) : folder_(std::move(folder)) {
    fs::create_directories(folder_);
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    if (::geteuid() == 0) asRoot_ = ::seteuid(65534) == 0;
  }
  ~RefusedFolder() {
    if (asRoot_) {
      EXPECT_EQ(::seteuid(0), 0);
    }
    fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
  }

 private:
  fs::path folder_;
  bool asRoot_ = false;
};

class LookBookTest : public GameFixture {
 protected:
  LookBookStore store() const { return LookBookStore::InWritableFolder(); }
  void keep(int n) { ASSERT_TRUE(store().keep(lookFor(1 + n % 3, n), tinyPng(n), tinyPng(n + 1)).id); }
  std::vector<LookBookStore::Kept> looks() const { return store().load().looks; }
  static LookBook* bookShown() {
    return dynamic_cast<LookBook*>(Services::director().runningScene()->children().front().get());
  }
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

  const auto book = looks();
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
  size_t before = looks().size();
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
    const auto book = looks();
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

// The listing reads descriptions only: a look is left out, with one line, when its description
// is damaged, too large or no plain file, or when a picture of it is missing or no plain file
// (a FIFO would hang whoever opened it). A thumbnail cut off is found when its page is shown:
// the card stays empty and the look can still be opened.
TEST_F(LookBookTest, DamagedLooksAreSkippedWithOneLogLineEachAndTheRestStay) {
  for (int n = 1; n <= 11; ++n) keep(n);
  const LookBookStore s = store();
  auto write = [](const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  };
  const std::string png = *FileUtils::readFile(s.picturePath(1));
  const std::string sound = *FileUtils::readFile(s.descriptionPath(10));
  write(s.descriptionPath(1), "<plist><dict><key>girl</key>");                                // cut off
  write(s.descriptionPath(2), "not a property list at all");                                  // garbage
  write(s.descriptionPath(3), Plist::serialize(Value::dict({{"girl", Value::integer(9)}})));  // out of range
  fs::remove(s.picturePath(4));                                                               // a picture gone
  write(s.thumbnailPath(5), png.substr(0, png.size() / 2));                                   // a thumbnail cut off
  fs::remove(s.thumbnailPath(8));
  ASSERT_EQ(::mkfifo(s.thumbnailPath(8).c_str(), 0644), 0);  // a FIFO in a thumbnail's place
  write(s.descriptionPath(9), sound + std::string(LookBookStore::kMostDescriptionBytes, ' '));  // too large
  fs::remove(s.descriptionPath(10));
  ASSERT_EQ(::mkfifo(s.descriptionPath(10).c_str(), 0644), 0);  // and in a description's
  fs::create_directory(s.descriptionPath(12));                  // a folder in a look's place
  events.clear();
  const auto listing = s.load();
  std::vector<int> listed;
  for (const auto& kept : listing.looks) listed.push_back(kept.id);
  EXPECT_EQ(listed, (std::vector<int>{11, 7, 6, 5}));
  ASSERT_EQ(listing.skipped.size(), 8u);
  const char* skipped[] = {"look-000012",
                           "look-000010",
                           "look-000009",
                           "look-000008-thumb.png is not a regular",
                           "look-000004.png is missing",
                           "look-000003",
                           "look-000002",
                           "look-000001"};
  for (size_t i = 0; i < std::size(skipped); ++i) {
    EXPECT_NE(listing.skipped[i].find(skipped[i]), std::string::npos) << listing.skipped[i];
  }
  EXPECT_TRUE(events.empty()) << "the store says nothing itself";

  // The book opens all the same, says each skipped look once and shows look 5's card empty.
  run(LookBook::scene());
  seconds(0.5);
  auto* book = dynamic_cast<LookBook*>(Services::director().runningScene()->children().front().get());
  ASSERT_TRUE(book);
  EXPECT_EQ(book->lookCount(), 4);
  EXPECT_EQ(count("look book: "), 9u);
  EXPECT_EQ(count("look 5 shows no thumbnail: look-000005-thumb.png is cut off"), 1u);
  EXPECT_FALSE(shows(*book, s.thumbnailPath(5)));
  EXPECT_TRUE(shows(*book, s.thumbnailPath(6)));
  EXPECT_EQ(count("missing_asset"), 0u);
  EXPECT_FALSE(shows(*book, "LookBook_wear.png"));
  tap({62.5f, 183.1f});  // look 5's card, the second row's first
  seconds(0.5);
  EXPECT_TRUE(shows(*book, "LookBook_wear.png")) << "an empty card opens its look";
  EXPECT_TRUE(shows(*book, s.picturePath(5)));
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
  EXPECT_EQ(looks().front().id, 61) << "the newest look is kept";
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
  EXPECT_EQ(looks().size(), 1u) << "an answer to another question";
  GrownUpCheck::HostAnswered(gate->asked[0]);
  EXPECT_TRUE(looks().empty());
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

// A book of any size holds two pages: the one shown and the one ahead, the way it turned.
TEST_F(LookBookTest, TheBookHoldsThePageShownAndThePageAheadOnly) {
  for (int n = 1; n <= 40; ++n) keep(n);  // seven pages
  run(LookBook::scene());
  LookBook* book = bookShown();
  auto thumbnailsHeld = [] {
    int n = 0;
    for (const auto& texture : Services::textures().all()) n += texture->name().ends_with("-thumb.png");
    return n;
  };
  EXPECT_EQ(book->pages().pagesHeld(), (std::vector<int>{0, 1}));
  EXPECT_EQ(thumbnailsHeld(), 12);
  const Vec2 next{282.5f, 52.7f}, previous{37.5f, 52.7f};
  for (int turn = 0; turn < 3; ++turn) {
    tap(next);
    seconds(0.5);
  }
  EXPECT_EQ(book->pages().page(), 3);
  EXPECT_EQ(book->pages().pagesHeld(), (std::vector<int>{3, 4}));
  EXPECT_EQ(thumbnailsHeld(), 12);
  EXPECT_TRUE(shows(*book, store().thumbnailPath(40 - 18))) << "page 3's first look";
  tap(previous);
  seconds(0.5);
  EXPECT_EQ(book->pages().pagesHeld(), (std::vector<int>{1, 2})) << "ahead is the way it turns";
  EXPECT_EQ(thumbnailsHeld(), 12);
  for (int turn = 0; turn < 5; ++turn) {
    tap(next);
    seconds(0.5);
  }
  EXPECT_EQ(book->pages().pagesHeld(), (std::vector<int>{6})) << "the last page has none ahead";
  EXPECT_EQ(thumbnailsHeld(), 4);
}

// A look kept after others were taken out takes a number no kept look has, and the book
// shows its own pictures, not those of the look that had its number before.
TEST_F(LookBookTest, ALookKeptAfterARemovalOverwritesNoKeptLook) {
  for (int n = 1; n <= 4; ++n) keep(n);
  const LookBookStore s = store();
  run(LookBook::scene());  // the newest look's thumbnail is cached
  ASSERT_TRUE(Services::textures().contains(s.thumbnailPath(4)));
  std::string problem;
  ASSERT_EQ(s.remove(4, problem), LookBookStore::Removal::kRemoved);
  ASSERT_EQ(s.remove(2, problem), LookBookStore::Removal::kRemoved);
  run(LookBook::scene());
  const auto kept = filesIn(s.folder());

  Image wide{16, 8, std::vector<uint8_t>(16 * 8 * 4, 90)};
  LookKeeper::Keep(lookFor(2, 50), wide);
  EXPECT_EQ(LookKeeper::Finish(), 4) << "the number after every one on disk";
  keep(6);
  for (const auto& [name, bytes] : kept) EXPECT_EQ(filesIn(s.folder())[name], bytes) << name << " is untouched";
  std::vector<int> ids;
  for (const auto& look : looks()) ids.push_back(look.id);
  EXPECT_EQ(ids, (std::vector<int>{5, 4, 3, 1}));
  EXPECT_EQ(looks()[1].look, lookFor(2, 50));

  run(LookBook::scene());
  const auto thumb = Services::textures().get(s.thumbnailPath(4));
  EXPECT_EQ(thumb->pixelWidth(), LookKeeper::kThumbnailWidth) << "the new look's thumbnail, not the removed one's";
}

// The dress-up room with a window to picture it in.
class LookBookSceneTest : public LookBookTest {
 protected:
  void SetUp() override {
    LookBookTest::SetUp();
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    display = SdlDisplay::open({640, 1136}, false, "test");
    ASSERT_TRUE(display);
  }
  void TearDown() override {
    LookBookTest::TearDown();
    display.reset();
  }
  // The dress-up room, finished: the celebration and what follows it.
  P4_DressUp* finishADressUp() {
    WhichCharacter = 2;
    run(P4_DressUp::scene());
    seconds(3.5);
    tap({297.1f, 520.9f});  // done
    seconds(0.2);
    LookKeeper::Finish();  // the encoding's own time is not the game's
    seconds(2.0);
    return dynamic_cast<P4_DressUp*>(Services::director().runningScene()->children().front().get());
  }
  std::unique_ptr<SdlDisplay> display;
};

// A disk with no room and a folder that refuses files: the celebration is followed by the
// small sign, the book shows it too, and every earlier look stays as it was.
TEST_F(LookBookSceneTest, ALookThatCannotBeKeptIsSaidGentlyAndNoEarlierLookIsLost) {
  keep(1);
  keep(2);
  const std::map<std::string, std::string> before = filesIn(store().folder());
  for (const bool full : {true, false}) {
    SCOPED_TRACE(full ? "a full disk" : "a refused folder");
    events.clear();
    std::optional<FullDisk> disk;
    std::optional<RefusedFolder> refused;
    if (full) {
      disk.emplace();
    } else {
      refused.emplace(store().folder());
    }
    P4_DressUp* room = finishADressUp();
    ASSERT_TRUE(room);
    EXPECT_EQ(LookKeeper::LastOutcome(), LookKeeper::Outcome::kNotKept);
    EXPECT_EQ(count("could not be kept"), 1u);
    EXPECT_TRUE(shows(*room, lookbook::kNotKept));
    run(LookBook::scene());
    EXPECT_TRUE(bookShown()->showsNotKept());
    EXPECT_TRUE(shows(*bookShown(), lookbook::kNotKept));
    disk.reset();
    refused.reset();
    EXPECT_EQ(filesIn(store().folder()), before) << "nothing lost, nothing left behind";
  }

  // With room again, a look is kept and nothing is said.
  P4_DressUp* room = finishADressUp();
  EXPECT_EQ(LookKeeper::LastOutcome(), LookKeeper::Outcome::kKept);
  EXPECT_FALSE(shows(*room, lookbook::kNotKept));
  run(LookBook::scene());
  EXPECT_FALSE(bookShown()->showsNotKept());
  EXPECT_EQ(bookShown()->lookCount(), 3);
}

// A remove the folder refuses leaves the look in the book and on the screen, and says so.
TEST_F(LookBookTest, ARemoveThatFailsLeavesTheLookShownAndSaysSo) {
  keep(1);
  run(LookBook::scene());
  tap({62.5f, 382.7f});  // the look
  seconds(0.5);
  {
    RefusedFolder refused(store().folder());
    tap({236.7f, 52.7f});  // remove
    seconds(0.3);
    tap({100, 242.4f});  // the grown-up's yes
    seconds(0.3);
  }
  LookBook* book = bookShown();
  EXPECT_EQ(count("look 1 cannot be removed"), 1u);
  EXPECT_EQ(count("already gone"), 0u);
  EXPECT_TRUE(fs::exists(store().descriptionPath(1)));
  EXPECT_TRUE(shows(*book, "LookBook_wear.png")) << "the look is still open";
  EXPECT_TRUE(book->showsNotKept());
  EXPECT_EQ(book->lookCount(), 1);

  // Closed and removed again with the folder willing: it goes.
  tap({236.7f, 52.7f});
  seconds(0.3);
  tap({100, 242.4f});
  seconds(0.3);
  EXPECT_EQ(count("look book: look 1 removed"), 1u);
  EXPECT_FALSE(book->showsNotKept());
  EXPECT_TRUE(looks().empty());
}

// Worn again from the book and done with nothing changed, a look is not kept a second time;
// changed, it is a new look.
TEST_F(LookBookSceneTest, DoneAfterWearAgainWithNothingChangedKeepsNoCopy) {
  SceneTable::Install();
  finishADressUp();
  ASSERT_EQ(looks().size(), 1u);
  auto wearAgain = [&] {
    run(LookBook::scene());
    tap({62.5f, 382.7f});  // the newest look
    seconds(0.5);
    tap({83.3f, 52.7f});  // wear again
    seconds(3.5);
    ASSERT_NE(dynamic_cast<P4_DressUp*>(Services::director().runningScene()->children().front().get()), nullptr);
  };
  wearAgain();
  tap({297.1f, 520.9f});  // done
  seconds(2);
  EXPECT_EQ(looks().size(), 1u) << "no copy";
  EXPECT_EQ(count("the look worn again is unchanged"), 1u);
  EXPECT_EQ(count("LookBook_notKept"), 0u);

  // Worn again, left in the background and gone on with after a kill: still no copy.
  wearAgain();
  WaitingWork::KeepRunning();
  const auto waiting = WaitingWork::Find();
  ASSERT_TRUE(waiting);
  run(waiting->sceneAsLeft());
  seconds(3.5);
  tap({297.1f, 520.9f});
  seconds(2);
  EXPECT_EQ(looks().size(), 1u) << "no copy after going on either";

  wearAgain();
  tap({287.5f, 366.6f});  // another dress
  seconds(1.2);
  tap({297.1f, 520.9f});
  seconds(2);
  const auto book = looks();
  ASSERT_EQ(book.size(), 2u) << "a changed look is a new one";
  EXPECT_NE(book[0].look, book[1].look);

  // The dress-up room reached another way keeps what is finished there.
  finishADressUp();
  EXPECT_EQ(looks().size(), 3u);
}

}  // namespace
}  // namespace gametest
