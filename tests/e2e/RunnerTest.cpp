#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "RunScript.h"

namespace fs = std::filesystem;

namespace {

using namespace e2e;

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
  EXPECT_NE(run.log.find(R"({"t":0.0167,"event":"scene","name":"SandboxLayer"})"), std::string::npos) << run.log;
  EXPECT_NE(run.log.find(R"("event":"log","text":"sandbox button pressed"})"), std::string::npos) << run.log;
  EXPECT_NE(run.log.find(R"("event":"transition","to":"SandboxLayer","duration":1})"), std::string::npos);
  EXPECT_EQ(run.log.find("missing_asset"), std::string::npos);
  // The canvas point (384, 512) is the middle of the 320 x 568 design area.
  EXPECT_NE(run.log.find(R"({"t":0.5,"event":"log","text":"sandbox touch began at 160 284"})"), std::string::npos);

  const std::string dump = slurp(run.out / "before.json");
  EXPECT_NE(dump.find(R"({"class":"Scene","tag":-1,"z":0,"pos":[0,0])"), std::string::npos) << dump;
  EXPECT_NE(dump.find(R"("class":"Sprite","tag":7,"z":1,"texture":"sandbox-tile")"), std::string::npos);
  EXPECT_NE(dump.find(R"("running_actions":)"), std::string::npos);
  EXPECT_NE(dump.find(R"("box":[136,)"), std::string::npos) << "the button's world box";
  EXPECT_TRUE(fs::exists(run.out / "after.json"));
}

TEST(Runner, MalformedLinesStopTheRunWithStatus2NamingTheLine) {
  const struct {
    const char* script;
    const char* message;
  } cases[] = {
      {"wait 1\ntap 10\n", "line 2"},       {"wait 1\n\n# fine\njump 3 4\n", "line 4: unknown command \"jump\""},
      {"wait x\n", "line 1: not a number"}, {"shot ../escape.png\n", "line 1"},
      {"host Other 1\n", "line 1"},         {"wait -1\n", "line 1"},
  };
  for (const auto& c : cases) {
    const RunResult run = runScript(c.script);
    EXPECT_EQ(run.status, 2) << c.script;
    EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
    EXPECT_TRUE(run.log.empty()) << "nothing runs before the whole script is checked";
  }
  EXPECT_EQ(runScript("wait 1\n", "--size 12").status, 2);
}

}  // namespace
