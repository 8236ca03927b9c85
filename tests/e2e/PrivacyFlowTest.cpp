// What the game hands its host on a tour of every scene: screen names, language numbers,
// the analytics tracking id of the build, and nothing that could identify a child or a device.

#include <gtest/gtest.h>

#include <regex>

#include "RunScript.h"

namespace {

using namespace e2e;

TEST(PrivacyFlow, NoHostCallCarriesMoreThanScreenNamesLanguageNumbersAndTheTrackingId) {
  const RunResult run = runScript(R"(wait 4.5
tap 384 100       # play
wait 3.5
tap 384 600       # a girl
wait 3
tap 225 680       # hair salon
wait 4
back
wait 3
tap 565 680       # face spa
wait 4
back
wait 3
tap 225 275       # make-up
wait 4
back
wait 3
tap 565 275       # dress-up
wait 4
back
wait 3
)",
                                  "--size 320x568");
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::regex allowed(R"(|[0-9]{1,2}|GhoulGlamParlor_[A-Za-z0-9_]+)");
  const auto calls = linesWith(run.log, {R"("event":"host")"});
  ASSERT_GT(calls.size(), 10u);
  for (const std::string& call : calls) {
    const auto at = call.find(R"("arg":")");
    ASSERT_NE(at, std::string::npos) << call;
    const std::string arg = call.substr(at + 7, call.find('"', at + 7) - at - 7);
    EXPECT_TRUE(arg == GGP_TRACKING_ID || std::regex_match(arg, allowed)) << call;
  }
}

}  // namespace
