// The random player over every scene: a child mashing the screen with several fingers,
// pressing back at any moment, leaving and coming back. No rule of the game may break.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <set>
#include <string>

#include "RunScript.h"

namespace {

using namespace e2e;

struct MonkeyRun {
  int status = -1;
  std::string out;
};

MonkeyRun monkey(long events, int seed, const std::string& extra = "") {
  const std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + std::string(GGP_BINARY) +
                          " run --size 320x568 --monkey " + std::to_string(events) + " --seed " + std::to_string(seed) +
                          " " + extra + " 2>&1";
  MonkeyRun run;
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) run.out += buffer;
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

// 20,000 events in four runs that ctest can run side by side.
class Monkey : public ::testing::TestWithParam<int> {};

TEST_P(Monkey, FiveThousandEventsBreakNoRule) {
  const MonkeyRun run = monkey(5000, GetParam());
  EXPECT_EQ(run.status, 0) << run.out;
  for (const char* scene :
       {"LevelSelection", "HairSalon", "halloween_spa", "P3_MakeUp_View", "P4_DressUp", "LookBook"}) {
    EXPECT_NE(run.out.find(std::string("events in ") + scene), std::string::npos) << scene << " reached\n" << run.out;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Values(11, 12, 13, 14));

TEST(MonkeyPlayer, IsTheSameForTheSameSeed) {
  const auto dir = fs::temp_directory_path() / ("ggp-monkey-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const MonkeyRun a = monkey(400, 5, "--log " + (dir / "a.jsonl").string());
  const MonkeyRun b = monkey(400, 5, "--log " + (dir / "b.jsonl").string());
  ASSERT_EQ(a.status, 0) << a.out;
  ASSERT_EQ(b.status, 0) << b.out;
  const std::string logA = slurp(dir / "a.jsonl");
  EXPECT_GT(logA.size(), 1000u);
  EXPECT_EQ(logA, slurp(dir / "b.jsonl"));
  fs::remove_all(dir);
}

TEST(MonkeyPlayer, ABrokenRuleNamesTheSeedAndTheEvent) {
  // A tiny memory allowance cannot hold: the report must say which rule, seed and event.
  const MonkeyRun run = monkey(50, 3, "--monkey-memory-mb 1");
  EXPECT_EQ(run.status, 3) << run.out;
  EXPECT_NE(run.out.find("monkey: seed 3, event "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("memory:"), std::string::npos) << run.out;
}

}  // namespace
