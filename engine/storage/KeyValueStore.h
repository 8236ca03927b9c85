#pragma once

#include <string>

#include "engine/storage/Value.h"

namespace engine {

// The game's persistent settings: typed values by key, saved atomically on every write.
// A missing or broken file reads as empty.
class KeyValueStore {
 public:
  static KeyValueStore& instance();
  static constexpr const char* kFileName = "UserDefault.plist";

  bool getBool(const std::string& key, bool fallback = false);
  int getInt(const std::string& key, int fallback = 0);
  float getFloat(const std::string& key, float fallback = 0);
  double getDouble(const std::string& key, double fallback = 0);
  std::string getString(const std::string& key, const std::string& fallback = {});

  void setBool(const std::string& key, bool value);
  void setInt(const std::string& key, int value);
  void setFloat(const std::string& key, float value);
  void setDouble(const std::string& key, double value);
  void setString(const std::string& key, const std::string& value);
  // Saves again; every set already saves.
  bool flush();

  // Forgets what was read, so that the next access reads the file afresh.
  void reload();
  std::string path() const;

 private:
  const Value& get(const std::string& key);
  void set(const std::string& key, Value value);
  void ensureLoaded();

  Value root_ = Value::dict();
  bool loaded_ = false;
};

}  // namespace engine
