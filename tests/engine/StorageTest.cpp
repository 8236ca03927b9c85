/*
 * Checks property list parsing and the key-value store on real files, including damaged,
 * unreadable, oversized and half-written ones. The tests put a file at the store's path, call
 * reload() to make the store forget what it holds, and read values back; the file is taken in at
 * the first read after that, not by reload() itself. Problems are counted through log events,
 * since each should be reported once. The fixture gives every test its own directory and empties
 * it before and after.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "EngineFixture.h"
#include "engine/runtime/Services.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Plist.h"

using namespace engine;
namespace fs = std::filesystem;

namespace enginetest {
namespace {

class StorageTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Process id and test name together keep test processes running side by side out of each
    // other's files.
    dir = fs::temp_directory_path() / ("ggp-store-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    Services::files().setWritablePath(dir.string());
    // Comes after the path is set and the directory emptied, so the first read finds no values
    // left from an earlier test.
    Services::store().reload();
  }
  void TearDown() override {
    fs::remove_all(dir);
    // The store outlives the fixture, so it must forget this test's values once their file is
    // gone.
    Services::store().reload();
    EngineFixture::TearDown();
  }
  // Counts the log events so far. Tests take the number before an action and compare afterwards,
  // so earlier messages don't matter. Each comparison adds 1 or 0.
  int logLines() const {
    int n = 0;
    for (const auto& e : events) n += e.find("\"event\":\"log\"") != std::string::npos;
    return n;
  }
  fs::path dir;
};

TEST_F(StorageTest, ReadsAParticleDescriptionWithEveryValueKind) {
  const auto text = FileUtils::readFile(std::string(GGP_TEST_DATA) + "/spark.plist");
  ASSERT_TRUE(text);
  std::string error;
  const auto plist = Plist::parse(*text, &error);
  ASSERT_TRUE(plist) << error;
  const Value& p = *plist;
  EXPECT_DOUBLE_EQ(p["duration"].asReal(), -1);
  EXPECT_DOUBLE_EQ(p["gravityy"].asReal(), -120.5);
  EXPECT_EQ(p["blendFuncDestination"].asInt(), 1);
  EXPECT_DOUBLE_EQ(p["blendFuncSource"].asReal(), 770) << "integers read as reals too";
  EXPECT_EQ(p["maxParticles"].asInt(), 60) << "and reals as integers";
  EXPECT_EQ(p["textureFileName"].asString(), "test_spark.png");
  EXPECT_GT(p["textureImageData"].asString().size(), 100u);
  EXPECT_EQ(p["configName"].asString(), "spark & glow");
  const Value& frames = p["frames"];
  ASSERT_EQ(frames.size(), 5u);
  EXPECT_TRUE(frames[0].asBool());
  // The fallback is true on purpose: a stored false must win over it, which a fallback of false
  // could not show.
  EXPECT_FALSE(frames[1].asBool(true));
  EXPECT_EQ(frames[2].asData(), (Value::Bytes{'h', 'e', 'l', 'l', 'o'}));
  EXPECT_EQ(frames[3].type(), Value::Type::Date);
  EXPECT_EQ(frames[4].type(), Value::Type::Dict);
  EXPECT_TRUE(p["no such key"].isNull());
  // A missing key gives a null value that can be indexed further, by key or by position, until the
  // fallback 7 comes out at the end.
  EXPECT_EQ(p["no such key"]["deeper"][3].asInt(7), 7);

  // What the writer writes, the reader reads back unchanged.
  EXPECT_EQ(Plist::parse(Plist::serialize(p)), plist);
}

TEST_F(StorageTest, BrokenPropertyListsAreReportedAndReadAsEmpty) {
  const char* broken[] = {
      "",
      "<plist><dict><key>a</key><integer>1</integer>",  // truncated
      "<plist><dict><key>a</key></dict></plist>",       // key without value
      "<plist><dict><key>a</key><integer>x1</integer></dict></plist>",
      "<plist><dict><integer>1</integer></dict></plist>",  // value without key
      "<plist><dict><key>a</key><data>@@@</data></dict></plist>",
      "<plist><blob/></plist>",
      "\x89PNG\r\n\x1a\n binary",
  };
  for (const char* text : broken) {
    std::string error;
    EXPECT_FALSE(Plist::parse(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  const fs::path file = dir / "bad.plist";
  fs::create_directories(dir);
  // The truncated list: its one entry is complete, yet the load below must give an empty
  // dictionary, not the part that could be read.
  FileUtils::writeAtomically(file.string(), broken[1]);
  const int before = logLines();
  const Value v = Plist::load(Services::files(), file.string());
  EXPECT_EQ(v.type(), Value::Type::Dict);
  EXPECT_EQ(v.size(), 0u);
  Plist::load(Services::files(), file.string());
  EXPECT_EQ(logLines(), before + 1) << "reported once, however often it is read";
  EXPECT_EQ(Plist::load(Services::files(), (dir / "missing.plist").string()).size(), 0u);
}

TEST_F(StorageTest, StoreKeepsTypedValuesAcrossReloads) {
  auto& store = Services::store();
  EXPECT_FALSE(store.getBool("IsLocalAppLanguage"));
  EXPECT_EQ(store.getInt("MyMultiLanguageID", 10), 10);
  store.setBool("IsLocalAppLanguage", true);
  store.setInt("MyMultiLanguageID", 3);
  store.setFloat("Scale_Ratio", 1.0f);
  // These three characters are markup in XML, so they survive the reload only if writing escapes
  // them and reading undoes it.
  store.setString("name", "<&>");
  store.reload();
  EXPECT_TRUE(store.getBool("IsLocalAppLanguage"));
  EXPECT_EQ(store.getInt("MyMultiLanguageID"), 3);
  EXPECT_FLOAT_EQ(store.getFloat("Scale_Ratio"), 1.0f);
  EXPECT_EQ(store.getString("name"), "<&>");
  EXPECT_NE(std::find(events.begin(), events.end(), R"({"event":"store","key":"MyMultiLanguageID","value":3})"),
            events.end());
}

TEST_F(StorageTest, CorruptStoreFileReadsAsEmptyAndIsReportedOnce) {
  fs::create_directories(dir);
  FileUtils::writeAtomically(Services::store().path(), "<plist><dict><key>MyMultiLanguageID</key>");
  auto& store = Services::store();
  const int before = logLines();
  // This read takes in the file and logs the damage; the one after it must add no second message.
  EXPECT_EQ(store.getInt("MyMultiLanguageID", 4), 4);
  EXPECT_FALSE(store.getBool("IsLocalAppLanguage"));
  EXPECT_EQ(logLines(), before + 1);
  store.setInt("MyMultiLanguageID", 2);  // and the next write repairs the file
  store.reload();
  EXPECT_EQ(store.getInt("MyMultiLanguageID"), 2);
}

// Wraps bare entries into a complete property list, so a test spells out only the part it is
// about.
std::string plistOf(const std::string& entries) {
  return "<plist version=\"1.0\"><dict>" + entries + "</dict></plist>";
}

TEST_F(StorageTest, ADamagedStoreKeepsItsSoundEntriesAndTheDamagedFileBeside) {
  const std::string language = "<key>IsLocalAppLanguage</key><true/><key>MyMultiLanguageID</key><integer>3</integer>";
  const std::string damaged[] = {
      plistOf("<key>a</key><integer>x1</integer>" + language),        // a bad entry before
      plistOf(language + "<key>b</key><real>nan</real>"),             // one after
      plistOf(language + "<integer>7</integer><key>c</key><blob/>"),  // a value without key, an unknown kind
      "<plist><dict>" + language + "<key>d</key><str",                // cut off mid-write
  };
  auto& store = Services::store();
  for (const std::string& text : damaged) {
    // Drops the values of the previous round, so that the reads below take in the newly written
    // file. The log count is taken in between because the report comes with the first read.
    store.reload();
    fs::create_directories(dir);
    FileUtils::writeAtomically(store.path(), text);
    const int before = logLines();
    EXPECT_TRUE(store.getBool("IsLocalAppLanguage")) << text;
    EXPECT_EQ(store.getInt("MyMultiLanguageID"), 3) << text;
    EXPECT_EQ(logLines(), before + 1) << text;
    EXPECT_EQ(FileUtils::readFile(store.path() + ".broken"), text) << "the damaged file is kept beside";
    store.setFloat("Scale_Ratio", 1);  // the launch's write
    store.reload();
    // The write above stored another key, so finding 3 here shows that the entries rescued from
    // the damaged file were written out along with it.
    EXPECT_EQ(store.getInt("MyMultiLanguageID"), 3) << text;
    EXPECT_EQ(logLines(), before + 1) << "the rewritten file is sound";
  }
}

TEST_F(StorageTest, AStoreThatCannotBeReadIsReportedAndNeverReplaced) {
  auto& store = Services::store();
  // The makers return void because ASSERT_EQ leaves its function with a plain return. A failure
  // there ends only the maker, not the test around it.
  const std::function<void(const fs::path&)> makers[] = {
      [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },  // would block a plain open for good
      [](const fs::path& p) { fs::create_directories(p); },
      [](const fs::path& p) {
        FileUtils::writeAtomically(p.string(), plistOf("<key>MyMultiLanguageID</key><integer>3</integer>"));
        fs::permissions(p, fs::perms::none);
      },
  };
  for (const auto& make : makers) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    store.reload();
    const fs::path file = store.path();
    make(file);
    // Taken before the store touches the path, to compare with the file type found afterwards.
    const auto status = fs::status(file);
    // The check for a regular file comes first, so the pipe and the directory are tested even
    // where access() grants reading them.
    if (fs::is_regular_file(status) && ::access(file.c_str(), R_OK) == 0) continue;  // root reads anything
    const int before = logLines();
    EXPECT_EQ(store.getInt("MyMultiLanguageID", 10), 10);
    store.setInt("MyMultiLanguageID", 2);
    EXPECT_EQ(store.getInt("MyMultiLanguageID"), 2) << "the setting lasts while the game runs";
    // The value 2 is held in memory only; flush() has to admit that it did not reach the disk.
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(logLines(), before + 1);
    EXPECT_EQ(fs::status(file).type(), status.type()) << "left as it was";
    EXPECT_FALSE(fs::exists(file.string() + ".broken"));
    fs::permissions(file, fs::perms::owner_all);
  }
}

TEST_F(StorageTest, ValuesOfTheWrongKindOrRangeReadAsAbsentReportedOnce) {
  // Each of these fails as a whole number from 0 to 10: text even if it looks like a number, reals
  // too large or not whole, integers outside the range, a boolean, and one beyond 32 bits.
  const std::string values[] = {"<string>4</string>",
                                "<real>1e300</real>",
                                "<integer>999</integer>",
                                "<integer>-5</integer>",
                                "<real>2.5</real>",
                                "<true/>",
                                "<integer>99999999999</integer>"};
  auto& store = Services::store();
  for (const std::string& value : values) {
    store.reload();
    fs::create_directories(dir);
    std::string entries = "<key>id</key>";
    entries.append(value).append("<key>flag</key>").append(value);
    FileUtils::writeAtomically(store.path(), plistOf(entries));
    const int before = logLines();
    EXPECT_FALSE(store.findInt("id", 0, 10)) << value;
    EXPECT_FALSE(store.findInt("id", 0, 10)) << value;
    EXPECT_EQ(logLines(), before + 1) << "once for the key, however often it is read: " << value;
    // Only the first value is a string, so only there does the same content read as "4"; the
    // others fall back to "none".
    EXPECT_EQ(store.getString("flag", "none"), value == values[0] ? "4" : "none");
  }
  // Sound values of every kind still read.
  store.reload();
  FileUtils::writeAtomically(store.path(),
                             plistOf("<key>i</key><integer>10</integer><key>r</key><real>4</real><key>b</key><integer>"
                                     "1</integer><key>f</key><real>1e300</real>"));
  // The stored 10 equals the upper bound, so the range includes its ends.
  EXPECT_EQ(store.findInt("i", 0, 10), 10);
  EXPECT_EQ(store.findInt("r", 0, 10), 4) << "a whole real is a whole number";
  EXPECT_TRUE(store.getBool("b"));
  EXPECT_DOUBLE_EQ(store.getDouble("f"), 1e300);
  // The same entry reads well as a double, but 1e300 is far above the largest float, about 3.4e38,
  // so the fallback -1 is returned.
  EXPECT_FLOAT_EQ(store.getFloat("f", -1), -1) << "beyond a float's range";
}

// A store the game never wrote (an 84 MB file, two million keys) is not taken in: it is put
// aside once, said once, and the game starts from the defaults; the next launch finds a sound
// store. The store itself never grows past what it would read.
TEST_F(StorageTest, AStoreBeyondItsLimitsIsPutAsideOnceAndTheDefaultsUsed) {
  const std::string language = "<key>MyMultiLanguageID</key><integer>3</integer>";
  std::string manyKeys = language;
  // The language entry already takes one key, so kMostKeys more make the list exactly one key too
  // long.
  for (size_t k = 0; k < KeyValueStore::kMostKeys; ++k) manyKeys += "<key>k" + std::to_string(k) + "</key><true/>";
  // The first text breaks the byte limit, as its string alone is kMostBytes long before any markup
  // is added; the second breaks the key limit.
  const struct {
    const char* what;
    std::string text;
  } beyond[] = {
      {"larger than its bytes",
       plistOf(language + "<key>big</key><string>" + std::string(KeyValueStore::kMostBytes, 'x') + "</string>")},
      {"more keys than it holds", plistOf(manyKeys)},
  };
  auto& store = Services::store();
  for (const auto& [what, text] : beyond) {
    // Also clears the .broken file of the previous case, so the one compared below comes from this
    // round.
    fs::remove_all(dir);
    fs::create_directories(dir);
    store.reload();
    FileUtils::writeAtomically(store.path(), text);
    const int before = logLines();
    EXPECT_EQ(store.getInt("MyMultiLanguageID", 10), 10) << what << ": the defaults";
    EXPECT_EQ(logLines(), before + 1) << what;
    EXPECT_EQ(FileUtils::readFile(store.path() + ".broken"), text) << what << ": kept aside whole";
    store.reload();  // the next launch
    EXPECT_EQ(store.getInt("MyMultiLanguageID", 10), 10) << what;
    EXPECT_EQ(logLines(), before + 1) << what << ": found and said once";
    EXPECT_EQ(FileUtils::readFile(store.path() + ".broken"), text) << what;
  }

  // Filled to the last key, the store takes no new one, and reads back whole.
  fs::remove_all(dir);
  fs::create_directories(dir);
  store.reload();
  std::string full;
  // Without the language entry this is exactly kMostKeys keys, k0 upwards: the fullest store that
  // is still accepted.
  for (size_t k = 0; k < KeyValueStore::kMostKeys; ++k) full += "<key>k" + std::to_string(k) + "</key><true/>";
  FileUtils::writeAtomically(store.path(), plistOf(full));
  store.setBool("k0", false);
  store.setInt("MyMultiLanguageID", 4);
  // k1 exists, so the key limit does not stop this write; the size of the value does, and the old
  // true stays.
  store.setString("k1", std::string(KeyValueStore::kMostBytes, 'y'));
  store.reload();
  EXPECT_FALSE(store.getBool("k0", true)) << "a key it holds still changes";
  EXPECT_EQ(store.getInt("MyMultiLanguageID", 10), 10) << "a new key is refused";
  EXPECT_TRUE(store.getBool("k1")) << "a value past its bytes is refused";
  EXPECT_FALSE(fs::exists(store.path() + ".broken"));
}

// A writer killed at either side of the rename leaves the old or the new file, never neither.
TEST_F(StorageTest, KillBetweenWriteAndRenameLeavesOldOrNewContents) {
  auto& store = Services::store();
  store.setInt("MyMultiLanguageID", 1);
  // The order matters: the first child dies before the rename and leaves 1 in place, the second
  // replaces it with 2. The other way round, the old contents would no longer be 1.
  for (const bool killBeforeRename : {true, false}) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const std::string path = Services::store().path();
      // The function passed last runs once the new contents are written but before the rename,
      // which lets the child die exactly between the two.
      FileUtils::writeAtomically(path, "<plist><dict><key>MyMultiLanguageID</key><integer>2</integer></dict></plist>",
                                 [&] {
                                   // SIGKILL ends the child at once. Neither here nor after the
                                   // write may it return into the test runner, where it would go
                                   // on as a second copy and delete the shared directory in
                                   // TearDown.
                                   if (killBeforeRename) ::raise(SIGKILL);
                                 });
      ::raise(SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Makes sure the child was ended by a signal and did not exit by itself.
    ASSERT_TRUE(WIFSIGNALED(status));
    // The child wrote from its own copy of the process, so the parent's store knows nothing of it
    // until it reads the file again.
    store.reload();
    EXPECT_EQ(store.getInt("MyMultiLanguageID"), killBeforeRename ? 1 : 2);
  }
}

}  // namespace
}  // namespace enginetest
