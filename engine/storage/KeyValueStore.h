#pragma once

#include <climits>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/storage/Value.h"

namespace engine {

class FileUtils;

// A copy of the settings that a host keeps for itself (Android's SharedPreferences): every
// value set is written to it as well, and a game with no settings file yet starts from it.
class KeyValueMirror {
 public:
  virtual ~KeyValueMirror() = default;
  virtual void write(const std::string& key, const Value& value) = 0;
  // The host's entries as a property list, or nothing when it holds none.
  virtual std::optional<std::string> readAll() = 0;
};

// The game's persistent settings: typed values by key, saved atomically on every write.
// A missing file reads as empty. Of a damaged file every sound entry is kept and the file
// itself is kept beside as ".broken" before it is replaced; a file that cannot be read at
// all (or is no regular file) is reported and never replaced. A file larger than kMostBytes
// or of more than kMostKeys entries is no store the game wrote: it is put aside as ".broken"
// whole and the defaults are used. A value of the wrong kind or out of range reads as absent,
// reported once; a value that would take the store past its limits is not stored.
class KeyValueStore {
 public:
  // The store's file is in `files`' writable folder; the store reads it on first use.
  explicit KeyValueStore(const FileUtils& files) : files_(files) {}
  static constexpr const char* kFileName = "UserDefault.plist";
  static constexpr const char* kBrokenSuffix = ".broken";
  static constexpr size_t kMostBytes = 1 << 20;
  static constexpr size_t kMostKeys = 10000;

  bool getBool(const std::string& key, bool fallback = false);
  int getInt(const std::string& key, int fallback = 0);
  float getFloat(const std::string& key, float fallback = 0);
  double getDouble(const std::string& key, double fallback = 0);
  std::string getString(const std::string& key, const std::string& fallback = {});
  // The whole number stored under `key` if there is one within [lowest, highest].
  std::optional<int> findInt(const std::string& key, int lowest = INT_MIN, int highest = INT_MAX);

  void setBool(const std::string& key, bool value);
  void setInt(const std::string& key, int value);
  void setFloat(const std::string& key, float value);
  void setDouble(const std::string& key, double value);
  void setString(const std::string& key, const std::string& value);
  // Saves again; every set already saves. False if the file is not written.
  bool flush();

  // Sends every later value to `mirror` too (null: none).
  void setMirror(std::unique_ptr<KeyValueMirror> mirror) { mirror_ = std::move(mirror); }

  // Forgets what was read, so that the next access reads the file afresh.
  void reload();
  std::string path() const;

 private:
  const Value& get(const std::string& key);
  // Null for an absent value; null, reported once, for a value unfit for `wanted`.
  const Value* typed(const std::string& key, const char* wanted, bool fits);
  void set(const std::string& key, Value value);
  bool fitsLimits(const std::string& key, const Value& value);
  void ensureLoaded();
  void startFromMirror();
  void keepDamagedFile(const std::string& bytes, const std::string& problems);
  // An oversized file is moved aside rather than read and copied.
  void putOversizedFileAside(const std::string& problem);
  // Why these entries are beyond the store's limits, or "".
  static std::string beyondLimits(const Value& root, size_t bytes);

  const FileUtils& files_;
  Value root_ = Value::dict();
  bool loaded_ = false;
  bool leaveFileAlone_ = false;  // it could not be read: writing would destroy it
  std::set<std::string> reportedKeys_;
  std::unique_ptr<KeyValueMirror> mirror_;
};

}  // namespace engine
