// Her work kept for after a kill: only an activity's, only while the app is away, dropped when
// used, when she comes back, after a day or when it is damaged (one line), and never in the
// way of a visit through the menus.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>

#include "GameFixture.h"
#include "activity/ActivityLayer.h"
#include "activity/ActivityRegistry.h"
#include "activity/WaitingWork.h"
#include "engine/storage/Plist.h"
#include "makeup/P3_MakeUp_View.h"
#include "menus/Main_Screen.h"
#include "shell/GameApp.h"

namespace gametest {
namespace {

using namespace engine;
namespace fs = std::filesystem;

class WaitingWorkTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    SceneTable::Install();
  }
  fs::path file() const { return writable / WaitingWork::kFileName; }
  static ActivityLayer* activityShown() {
    return dynamic_cast<ActivityLayer*>(Services::director().runningScene()->children().front().get());
  }
  // The make-up table with the lips open and two choices made, as she might leave it.
  void leaveTheMakeUpTable() {
    WhichCharacter = 3;
    run(P3_MakeUp_View::scene());
    seconds(3);
    tap({290.4f, 287.7f});  // hair 2
    seconds(1);
    tap({248.3f, 63.2f});  // the lips
    seconds(1.5);
  }
  // The app was killed in the background and starts again: time passes once more.
  static void startAgain() { Services::director().startAnimation(); }
  bool mainScreenOffers() {
    startAgain();
    run(Main_Screen::scene());
    seconds(1.5);
    auto* main = dynamic_cast<Main_Screen*>(Services::director().runningScene()->children().front().get());
    return main && main->offersToGoOn();
  }
};

TEST_F(WaitingWorkTest, WorkIsKeptOnlyInAnActivityAndOnlyWhileTheAppIsAway) {
  GameApp app;
  leaveTheMakeUpTable();
  app.applicationDidEnterBackground();
  ASSERT_TRUE(fs::exists(file()));
  EXPECT_EQ(count("waiting work: P3_MakeUp_View is kept as she left it"), 1u);
  const auto work = WaitingWork::Find();
  ASSERT_TRUE(work);
  EXPECT_EQ(work->activity, ActivityRegistry::kMakeUp);
  EXPECT_EQ(work->choices.girl, 3);
  EXPECT_EQ(work->choices.outfit[3], 1) << "hair 2, as the globals hold it";
  EXPECT_EQ(work->state["category"].asInt(), 2) << "the lips open";

  app.applicationWillEnterForeground();
  EXPECT_FALSE(fs::exists(file())) << "she is back with it";
  app.applicationDidEnterBackground();
  ASSERT_TRUE(fs::exists(file()));
  EXPECT_TRUE(mainScreenOffers());
  app.applicationDidEnterBackground();
  EXPECT_FALSE(fs::exists(file())) << "gone to the background outside an activity";
  EXPECT_FALSE(mainScreenOffers());
}

// The main screen's card opens the activity as she left it; the same activity reached through
// the menus is new, as ever, and once used the work is offered no more.
TEST_F(WaitingWorkTest, GoingOnPutsHerWorkBackAndTheMenusStillStartAfresh) {
  GameApp app;
  leaveTheMakeUpTable();
  app.applicationDidEnterBackground();
  // A new process: nothing chosen yet.
  ClearMakeUpAndOutfitChoices();
  WhichCharacter = 1;
  startAgain();

  auto fresh = ActivityRegistry::SceneFor(ActivityRegistry::kMakeUp);
  run(fresh);
  EXPECT_EQ((*activityShown()->workToKeep())["category"].asInt(), 0) << "through the menus: the hair, first";
  EXPECT_TRUE(mainScreenOffers()) << "still waiting";

  tap({160, 299.5f});  // the card
  seconds(3);
  ActivityLayer* back = activityShown();
  ASSERT_TRUE(back);
  EXPECT_STREQ(back->className(), "P3_MakeUp_View");
  EXPECT_EQ((*back->workToKeep())["category"].asInt(), 2);
  EXPECT_EQ(selectedItam[3], 1);
  EXPECT_EQ(WhichCharacter, 3);
  EXPECT_FALSE(fs::exists(file()));
  EXPECT_FALSE(mainScreenOffers());
}

// Whatever is in the file's place, the main screen offers nothing for it, says so once and
// drops it; a day-old work is dropped too, and one from a moment less stays.
TEST_F(WaitingWorkTest, DamagedOrDayOldWorkIsDroppedWithOneLine) {
  GameApp app;
  leaveTheMakeUpTable();
  app.applicationDidEnterBackground();
  const std::string sound = *FileUtils::readFile(file().string());
  auto with = [&](const char* key, Value value) {
    Value root = *Plist::parse(sound);
    root.mutableDict()[key] = std::move(value);
    return Plist::serialize(root);
  };
  const struct {
    const char* what;
    std::function<void()> make;
  } damaged[] = {
      {"garbage", [&] { std::ofstream(file()) << "not a property list"; }},
      {"cut off", [&] { std::ofstream(file()) << sound.substr(0, sound.size() / 2); }},
      {"no such activity", [&] { std::ofstream(file()) << with("activity", Value::integer(9)); }},
      {"no girl", [&] { std::ofstream(file()) << with("choices", Value::dict()); }},
      {"larger than any work", [&] { std::ofstream(file()) << sound << std::string(WaitingWork::kMostBytes, ' '); }},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file().c_str(), 0644), 0); }},
      {"a day old",
       [&] {
         std::ofstream(file()) << sound;
         fs::last_write_time(file(), fs::file_time_type::clock::now() - std::chrono::hours(25));
       }},
  };
  for (const auto& [what, make] : damaged) {
    SCOPED_TRACE(what);
    fs::remove(file());
    make();
    events.clear();
    EXPECT_FALSE(mainScreenOffers());
    EXPECT_EQ(count("waiting work: "), 1u);
    EXPECT_FALSE(fs::exists(file())) << "dropped";
    EXPECT_FALSE(mainScreenOffers());
    EXPECT_EQ(count("waiting work: "), 1u) << "said once";
  }
  std::ofstream(file()) << sound;
  fs::last_write_time(file(), fs::file_time_type::clock::now() - std::chrono::hours(23));
  EXPECT_TRUE(mainScreenOffers());
}

// Work that does not fit its activity (kept by another version, say) is skipped with one line:
// she asked for the activity, and it opens afresh.
TEST_F(WaitingWorkTest, WorkTheActivityRefusesOpensItAfresh) {
  const struct {
    int activity;
    Value state;
  } refused[] = {
      {ActivityRegistry::kHairSalon, Value::dict({{"front", Value::array()}})},
      {ActivityRegistry::kSpa, Value::dict({{"counts", Value::integer(3)}})},
      {ActivityRegistry::kMakeUp, Value::dict({{"category", Value::integer(99)}})},
      {ActivityRegistry::kDressUp, Value::dict({{"category", Value::string("dresses")}})},
  };
  for (const auto& [activity, state] : refused) {
    SCOPED_TRACE(activity);
    events.clear();
    WaitingWork work;
    work.activity = activity;
    work.state = state;
    auto scene = work.sceneAsLeft();
    ASSERT_TRUE(scene);
    run(scene);
    EXPECT_EQ(count("does not fit"), 1u);
    EXPECT_STREQ(activityShown()->className(), ActivityRegistry::NameOf(activity));
  }
}

}  // namespace
}  // namespace gametest
