// A battery pull at any moment of a save: a child process saves over and over and is killed
// at a random moment; afterwards the file is the old or a new one, always readable.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/base/EventLog.h"
#include "engine/render/Image.h"
#include "engine/runtime/Services.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Plist.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

fs::path freshDir(const char* name) {
  const fs::path dir = fs::temp_directory_path() / ("ggp-kill-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Runs `save` in a child over and over and kills it at a random moment of its first few
// saves, `kills` times; `check` must hold after every kill.
template <typename Save, typename Check>
void killDuringSaves(int kills, Save save, Check check) {
  const auto start = std::chrono::steady_clock::now();
  save(0);
  const auto once = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  std::mt19937 random(12345);
  std::uniform_int_distribution<long> micros(0, 3 * once.count() + 100);
  for (int kill = 0; kill < kills; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) save(kill * 100000 + i);
    }
    ::usleep(static_cast<useconds_t>(micros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(check()) << "after kill " << kill;
  }
}

TEST(CrashSafeSave, TheStoreIsNeverTornByAKill) {
  const fs::path dir = freshDir("store");
  Services::files().setWritablePath(dir.string());
  auto& store = Services::store();
  store.reload();
  store.setInt("round", -1);
  store.setString("name", std::string(20000, 'x'));  // a file large enough to be cut mid-write
  const std::string path = store.path();
  killDuringSaves(
      700, [&](int i) { store.setInt("round", i); },
      [&] {
        const auto text = FileUtils::readFile(path);
        const auto root = text ? Plist::parse(*text) : std::nullopt;
        return root && (*root)["name"].asString().size() == 20000 && (*root)["round"].type() == Value::Type::Integer;
      });
  fs::remove_all(dir);
  store.reload();
}

TEST(CrashSafeSave, TheSharedPictureIsNeverTornByAKill) {
  const fs::path dir = freshDir("picture");
  const std::string path = (dir / "Image_Save.png").string();
  // Noise does not compress: a file of about 180 kB takes a while to write.
  Image picture{160, 284, std::vector<uint8_t>(160 * 284 * 4)};
  std::mt19937 noise(7);
  for (uint8_t& v : picture.pixels) v = static_cast<uint8_t>(noise());
  ASSERT_TRUE(picture.savePng(path));
  killDuringSaves(
      300,
      [&](int i) {
        picture.pixels[static_cast<size_t>(i % 1000) * 4] = static_cast<uint8_t>(i);
        picture.savePng(path);
      },
      [&] {
        const auto read = Image::loadFile(path);
        return read && read->width == 160 && read->height == 284;
      });
  fs::remove_all(dir);
}

TEST(CrashSafeSave, ASaveThatCannotBeWrittenIsOneLogLineAndKeepsTheOldFile) {
  const fs::path dir = freshDir("unwritable");
  const std::string path = (dir / "Image_Save.png").string();
  Image old{4, 4, std::vector<uint8_t>(64, 255)};
  ASSERT_TRUE(old.savePng(path));
  // Where the new file would be written first stands a folder: no one, root included, can
  // write there.
  fs::create_directories(path + ".tmp");
  std::vector<std::string> lines;
  engine::EventLog::setSink([&](const engine::Event& e) { lines.push_back(e.toJson()); });
  Image next{8, 8, std::vector<uint8_t>(256, 0)};
  EXPECT_FALSE(next.savePng(path));
  engine::EventLog::setSink(nullptr);
  EXPECT_EQ(lines.size(), 1u);
  const auto kept = Image::loadFile(path);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->width, 4);
  fs::remove_all(dir);
}

}  // namespace
