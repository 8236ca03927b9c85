#pragma once

// Runs the game binary headless on a script and collects what it wrote.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace e2e {

namespace fs = std::filesystem;

// A run's folder, kept after a failed test for a look at what it wrote, else removed when
// the last result naming it goes.
class RunFolder {
 public:
  explicit RunFolder(fs::path dir) : dir_(std::move(dir)) {}
  ~RunFolder() {
    std::error_code ignored;
    if (::testing::Test::HasFailure()) return;
    // GGP_E2E_KEEP=DIR keeps every run under DIR by its test's name, so that two builds'
    // logs, dumps and shots can be compared file by file.
    if (const char* keep = std::getenv("GGP_E2E_KEEP")) {
      fs::create_directories(keep, ignored);
      const std::string name = dir_.filename().string();
      const fs::path kept = fs::path(keep) / name.substr(name.find('-', 8) + 1);
      fs::remove_all(kept, ignored);
      fs::rename(dir_, kept, ignored);
      if (!ignored) return;
    }
    fs::remove_all(dir_, ignored);
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;

 private:
  fs::path dir_;
};

struct RunResult {
  int status = -1;
  std::string log;
  std::string errors;
  fs::path out;
  std::shared_ptr<RunFolder> folder;
};

inline std::string slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the game binary headless on a script and collects its log, stderr and outputs.
inline RunResult runScript(const std::string& script, const std::string& extra = "") {
  // A parameterised test's name holds a '/', which would make the folder a subfolder.
  std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(test.begin(), test.end(), '/', '-');
  static int runs = 0;
  const fs::path dir =
      fs::temp_directory_path() / ("ggp-e2e-" + std::to_string(::getpid()) + "-" + test + "-" + std::to_string(++runs));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "script.txt") << script;
  RunResult run;
  run.out = dir / "out";
  run.folder = std::make_shared<RunFolder>(dir);
  const std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + std::string(GGP_BINARY) +
                          " run --script " + (dir / "script.txt").string() + " --log " + (dir / "log.jsonl").string() +
                          " --out " + run.out.string() + " " + extra + " >" + (dir / "stdout.txt").string() + " 2>" +
                          (dir / "stderr.txt").string();
  const int raw = std::system(cmd.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.log = slurp(dir / "log.jsonl");
  run.errors = slurp(dir / "stderr.txt");
  return run;
}

// The runner's options that start straight in `scene` with girl `girl` chosen, in the
// small window most scripted tests use.
inline std::string startIn(const std::string& scene, int girl = 1, const std::string& size = "320x568") {
  return "--size " + size + " --start " + scene + " --girl " + std::to_string(girl);
}

// The lines of a log that contain every one of the given fragments.
inline std::vector<std::string> linesWith(const std::string& log, std::initializer_list<std::string> parts) {
  std::vector<std::string> out;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);) {
    bool all = true;
    for (const std::string& p : parts) all = all && line.find(p) != std::string::npos;
    if (all) out.push_back(line);
  }
  return out;
}

// The "t" of a log line.
inline double timeOf(const std::string& line) { return std::stod(line.substr(line.find(':') + 1)); }

}  // namespace e2e
