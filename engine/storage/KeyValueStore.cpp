#include "engine/storage/KeyValueStore.h"

#include "engine/base/EventLog.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Plist.h"

namespace engine {
namespace {

EventValue asEventValue(const Value& v) {
  switch (v.type()) {
    case Value::Type::Bool: return v.asBool();
    case Value::Type::Integer: return v.asInt();
    case Value::Type::Real: return v.asReal();
    default: return v.asString();
  }
}

}  // namespace

KeyValueStore& KeyValueStore::instance() {
  static KeyValueStore store;
  return store;
}

std::string KeyValueStore::path() const { return FileUtils::instance().writablePath() + kFileName; }

void KeyValueStore::reload() {
  loaded_ = false;
  root_ = Value::dict();
}

void KeyValueStore::ensureLoaded() {
  if (loaded_) return;
  loaded_ = true;
  root_ = Value::dict();
  const auto bytes = FileUtils::readFile(path());
  if (!bytes) return;
  std::string error;
  auto parsed = Plist::parse(*bytes, &error);
  if (!parsed || parsed->type() != Value::Type::Dict) {
    logf("settings file %s is broken (%s); starting from empty settings", path().c_str(),
         parsed ? "not a dictionary" : error.c_str());
    return;
  }
  root_ = std::move(*parsed);
}

const Value& KeyValueStore::get(const std::string& key) {
  ensureLoaded();
  return root_[key];
}

void KeyValueStore::set(const std::string& key, Value value) {
  ensureLoaded();
  EventLog::emit({"store", {{"key", key}, {"value", asEventValue(value)}}});
  root_.mutableDict()[key] = std::move(value);
  flush();
}

bool KeyValueStore::flush() {
  ensureLoaded();
  return FileUtils::writeAtomically(path(), Plist::serialize(root_));
}

bool KeyValueStore::getBool(const std::string& key, bool fallback) { return get(key).asBool(fallback); }
int KeyValueStore::getInt(const std::string& key, int fallback) { return static_cast<int>(get(key).asInt(fallback)); }
float KeyValueStore::getFloat(const std::string& key, float fallback) {
  return static_cast<float>(get(key).asReal(fallback));
}
double KeyValueStore::getDouble(const std::string& key, double fallback) { return get(key).asReal(fallback); }
std::string KeyValueStore::getString(const std::string& key, const std::string& fallback) {
  return get(key).asString(fallback);
}

void KeyValueStore::setBool(const std::string& key, bool value) { set(key, Value::boolean(value)); }
void KeyValueStore::setInt(const std::string& key, int value) { set(key, Value::integer(value)); }
void KeyValueStore::setFloat(const std::string& key, float value) { set(key, Value::real(value)); }
void KeyValueStore::setDouble(const std::string& key, double value) { set(key, Value::real(value)); }
void KeyValueStore::setString(const std::string& key, const std::string& value) { set(key, Value::string(value)); }

}  // namespace engine
