/*
 * Starts the real game binary as a child process and checks what a caller can see of it: exit
 * status, event log, scene dumps, stderr and peak memory. The script tests go through runScript,
 * which blocks until the run is over and hands back its status and texts. Two helpers fork and
 * exec for themselves, because one needs the child's pid to signal it in mid-run and the other
 * needs its resource usage. Status 0 means a finished run, 2 a refused script or option, and 128
 * plus the signal number a run stopped by that signal.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "RunScript.h"

namespace fs = std::filesystem;

namespace {

using namespace e2e;
using namespace std::string_literals;

TEST(Runner, ScriptDrivesTheSandboxAndWritesLogAndDumps) {
  const RunResult run = runScript(R"(# every command once
wait 0.5
tap 384 512
tap 384 205
down 100 100
move 120 120
up 120 120
drag 100 100 300 300 0.25
host ScaleMyView -91
background
wait 0.2
foreground
dump before.json
back
wait 1.5
dump after.json
)",
                                  "--app sandbox");
  ASSERT_EQ(run.status, 0) << run.errors;
  // 0.0167 is one frame, 1/60 s, to four decimals.
  EXPECT_NE(run.log.find(R"({"t":0.0167,"event":"scene","name":"SandboxLayer"})"), std::string::npos) << run.log;
  EXPECT_NE(run.log.find(R"("event":"log","text":"sandbox button pressed"})"), std::string::npos) << run.log;
  EXPECT_NE(run.log.find(R"("event":"transition","to":"SandboxLayer","duration":1})"), std::string::npos);
  EXPECT_EQ(run.log.find("missing_asset"), std::string::npos);
  // The canvas point (384, 512) is the middle of the 320 x 568 design area.
  EXPECT_NE(run.log.find(R"({"t":0.5,"event":"log","text":"sandbox touch began at 160 284"})"), std::string::npos);

  // Dumps land in the run's --out folder. The first two needles span neighbouring keys, so they
  // also pin the order in which the JSON is written.
  const std::string dump = slurp(run.out / "before.json");
  EXPECT_NE(dump.find(R"({"class":"Scene","tag":-1,"z":0,"pos":[0,0])"), std::string::npos) << dump;
  EXPECT_NE(dump.find(R"("class":"Sprite","tag":7,"z":1,"texture":"sandbox-tile")"), std::string::npos);
  EXPECT_NE(dump.find(R"("running_actions":)"), std::string::npos);
  EXPECT_NE(dump.find(R"("box":[136,)"), std::string::npos) << "the button's world box";
  EXPECT_TRUE(fs::exists(run.out / "after.json"));
}

TEST(Runner, MalformedLinesStopTheRunWithStatus2NamingTheLine) {
  // The script is a std::string, not a C string, so that the cases with the s suffix keep their
  // NUL and what follows it.
  const struct {
    std::string script;
    const char* message;
  } cases[] = {
      {"wait 1\ntap 10\n", "line 2"},
      {"wait 1\n\n# fine\njump 3 4\n", "line 4: unknown command \"jump\""},
      {"wait x\n", "line 1: not a number"},
      {"shot ../escape.png\n", "line 1"},
      {"host Other 1\n", "line 1"},
      {"wait -1\n", "line 1"},
      // Numbers beyond sane bounds: an hour of frames, points far off the canvas.
      {"wait 1\nwait 3601\n", "line 2: a time over an hour"},
      {"wait 1e6\n", "line 1: a time over an hour"},
      {"wait 1.6e17\n", "line 1: a time over an hour"},
      {"drag 0 0 1e30 0 1\n", "line 1: a point beyond"},
      {"tap -100001 5\n", "line 1: a point beyond"},
      {"drag 0 0 1 1 7200\n", "line 1: a time over an hour"},
      // A NUL would cut the text short where it is used as a C string.
      {"shot a\0.png\n"s, "line 1: a NUL byte"},
      {"wait 1\nhost ScaleMyView 12\0junk\n"s, "line 2: a NUL byte"},
      {"finger 10 down 1 1\n", "line 1: expected: finger ID"},
      {"finger 1 press 1 1\n", "line 1: expected: finger ID"},
  };
  for (const auto& c : cases) {
    // The cases share one folder, named after the test; runScript empties it first, so no earlier
    // case's log can be read here.
    const RunResult run = runScript(c.script);
    EXPECT_EQ(run.status, 2) << c.script;
    EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
    // slurp gives an empty string for a file that cannot be opened, so a log that was never
    // created passes too.
    EXPECT_TRUE(run.log.empty()) << "nothing runs before the whole script is checked";
  }
  // The script is fine here; a size without a height is refused with the same status.
  EXPECT_EQ(runScript("wait 1\n", "--size 12").status, 2);
}

TEST(Runner, ScriptTextIsCheckedByteByByte) {
  // A byte-order mark is skipped; a huge bad line is echoed cut short.
  EXPECT_EQ(runScript("\xEF\xBB\xBFwait 0.1\n", "--app sandbox").status, 0);
  // 1 << 20 makes a word of 1,048,576 letters.
  const RunResult huge = runScript("wait 1\njump " + std::string(1 << 20, 'x') + "\n");
  EXPECT_EQ(huge.status, 2);
  EXPECT_NE(huge.errors.find("line 2: unknown command"), std::string::npos);
  EXPECT_LT(huge.errors.size(), 1000u) << "the bad line cut to 200 letters, not repeated whole";

  // Text from the host that is not UTF-8 still makes lines of valid JSON.
  const RunResult latin = runScript("wait 0.1\nhost ScaleMyView caf\xE9\xFF\n");
  ASSERT_EQ(latin.status, 0) << latin.errors;
  const auto lines = linesWith(latin.log, {"ScaleMyView: "});
  ASSERT_EQ(lines.size(), 1u) << latin.log;
  EXPECT_NE(lines[0].find(R"(caf\u00e9\u00ff)"), std::string::npos) << lines[0];
}

// Starts the runner on `script`, waits for its "ready" line, sends it `signal` and returns
// its exit status (-1 when it did not exit by itself).
int statusAfterSignal(const fs::path& dir, int signal) {
  int out[2];
  if (::pipe(out) != 0) return -1;
  const std::string script = (dir / "script.txt").string(), log = (dir / "log.jsonl").string(),
                    outDir = (dir / "out").string();
  // env replaces itself with the game, so the pid from fork is the game's own and the signal
  // reaches it directly. If exec fails, _exit ends the child without running the test program's
  // exit handlers.
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    ::close(out[1]);
    ::execl("/usr/bin/env", "env", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", GGP_BINARY, "run", "--script",
            script.c_str(), "--log", log.c_str(), "--out", outDir.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  std::string said;
  char buffer[256];
  // Searches all the text so far, since the line may arrive split over two reads. The loop also
  // ends when the child closes its output, which read can report only because the parent closed
  // its own write end.
  for (ssize_t n; said.find("run: ready\n") == std::string::npos && (n = ::read(out[0], buffer, sizeof buffer)) > 0;) {
    said.append(buffer, static_cast<size_t>(n));
  }
  ::kill(child, signal);
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child killed by the signal counts as -1, so the test passes only if the runner catches it
  // and exits by itself.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Runner, SigintAndSigtermEndARunWithTheLogClosed) {
  // 128 + 2 for SIGINT and 128 + 15 for SIGTERM, as shells report them.
  const struct {
    const char* name;
    int signal;
    int status;
  } cases[] = {{"INT", SIGINT, 130}, {"TERM", SIGTERM, 143}};
  for (const auto& c : cases) {
    const fs::path dir = fs::temp_directory_path() / ("ggp-e2e-signal-" + std::to_string(::getpid()) + c.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Under the 3600 s limit on a script time, yet long enough for the signal to find the run
    // under way.
    std::ofstream(dir / "script.txt") << "wait 3000\n";
    EXPECT_EQ(statusAfterSignal(dir, c.signal), c.status) << c.name;
    const std::string log = slurp(dir / "log.jsonl");
    ASSERT_FALSE(log.empty());
    // The needle includes the closing brace and the newline, so a line cut short does not match.
    EXPECT_NE(log.rfind(std::string("\"text\":\"stopped by SIG") + c.name + "\"}\n"), std::string::npos)
        << "the last line is whole";
    fs::remove_all(dir);
  }
}

// Peak memory of a headless run of `seconds` of frames, in kilobytes.
long peakKilobytesOfAWait(int seconds) {
  const fs::path dir = fs::temp_directory_path() / ("ggp-e2e-rss-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string script = (dir / "script.txt").string(), out = (dir / "out").string();
  std::ofstream(script) << "wait " << seconds << "\n";
  const pid_t child = ::fork();
  if (child == 0) {
    // A sanitizer build's quarantine of freed memory would grow for a while of its own.
    ::execl("/usr/bin/env", "env", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
            "ASAN_OPTIONS=quarantine_size_mb=4", GGP_BINARY, "run", "--script", script.c_str(), "--out", out.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  // wait4 reports this child alone; getrusage for children would give the largest of all those
  // waited for so far.
  struct rusage usage {};
  ::wait4(child, &status, 0, &usage);
  fs::remove_all(dir);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return usage.ru_maxrss;
}

TEST(Runner, ALongHeadlessRunKeepsItsMemoryFlat) {
  const long shortRun = peakKilobytesOfAWait(2), longRun = peakKilobytesOfAWait(20);
  // Ten times the frames may cost less than a fifth more memory: 100,000 KB allows up to 120,000.
  // Multiplying first matters, as 6 / 5 alone is 1 in whole numbers.
  EXPECT_LT(longRun, shortRun * 6 / 5) << shortRun << " KB after 2 s, " << longRun << " KB after 20 s";
}

}  // namespace
