/*
 * Keeps settings as one dictionary in memory, read from a property list on first use and written
 * back whole after each accepted change. Reads go through a lookup that loads if needed and then a
 * check that turns an unfit value into an absent one, so the caller's fallback applies. Writes are
 * checked against the limits, announced as an event, copied to the mirror, stored and saved, in
 * that order. Loading also decides whether the file may be overwritten; when it may not, settings
 * live in memory and saving returns false. The FileUtils passed in is held by reference and must
 * outlive the store.
 */
#include "engine/storage/KeyValueStore.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

#include "engine/base/EventLog.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Plist.h"

namespace engine {
namespace {

// The public setters make booleans, integers, reals and strings, so the default case serves
// strings.
EventValue asEventValue(const Value& v) {
  switch (v.type()) {
    case Value::Type::Bool: return v.asBool();
    case Value::Type::Integer: return v.asInt();
    case Value::Type::Real: return v.asReal();
    default: return v.asString();
  }
}

// Booleans are not numbers here, so a stored true read as an integer counts as unfit.
bool isNumber(const Value& v) { return v.type() == Value::Type::Integer || v.type() == Value::Type::Real; }

}  // namespace

std::string KeyValueStore::path() const { return files_.writablePath() + kFileName; }

// Nothing is saved first, so values that could not be written to the file are lost. The mirror
// stays attached, and unfit values may be reported again.
void KeyValueStore::reload() {
  loaded_ = false;
  leaveFileAlone_ = false;
  root_ = Value::dict();
  reportedKeys_.clear();
}

void KeyValueStore::ensureLoaded() {
  if (loaded_) return;
  // Set before the work is done, because keepDamagedFile() calls flush(), which calls back into
  // this method.
  loaded_ = true;
  root_ = Value::dict();
  std::string problem;
  const auto bytes = FileUtils::readRegularFile(path(), problem, kMostBytes);
  if (!bytes) {
    if (problem.empty()) {
      startFromMirror();  // no settings yet: the host's copy, if it has one
      return;
    }
    if (FileUtils::isRegularFile(path())) {
      putOversizedFileAside(problem);
      return;
    }
    leaveFileAlone_ = true;
    logf("settings file %s cannot be read (%s); settings last until the game ends and the file is left as it is",
         path().c_str(), problem.c_str());
    return;
  }
  std::vector<std::string> problems;
  // The sound entries go into root_ before any repair, since keepDamagedFile() writes root_ out as
  // the new file.
  root_ = Plist::parseSoundEntries(*bytes, problems);
  // The read above already enforces the byte limit, so here it is the number of keys that can
  // exceed its limit.
  if (const std::string beyond = beyondLimits(root_, bytes->size()); !beyond.empty()) {
    root_ = Value::dict();
    keepDamagedFile(*bytes, beyond);
    return;
  }
  if (problems.empty()) return;
  std::string all;
  for (const std::string& p : problems) all += (all.empty() ? "" : "; ") + p;
  keepDamagedFile(*bytes, all);
}

// Both limits are inclusive: 10000 keys pass and 10001 do not.
std::string KeyValueStore::beyondLimits(const Value& root, size_t bytes) {
  if (bytes > kMostBytes) return "larger than " + std::to_string(kMostBytes) + " bytes";
  if (root.size() > kMostKeys) return std::to_string(root.size()) + " keys, more than " + std::to_string(kMostKeys);
  return {};
}

// The copy is read while loading, so a mirror attached after the first access supplies no starting
// values until reload(). The entries stay in memory here; the settings file is created by the next
// successful save, which writes all of them.
void KeyValueStore::startFromMirror() {
  const auto copy = mirror_ ? mirror_->readAll() : std::nullopt;
  if (!copy) return;
  std::vector<std::string> problems;
  Value root = Plist::parseSoundEntries(*copy, problems);
  if (const std::string beyond = beyondLimits(root, copy->size()); !beyond.empty()) {
    logf("the host's copy of the settings is %s; the defaults are used", beyond.c_str());
    return;
  }
  root_ = std::move(root);
  if (!problems.empty()) logf("the host's copy of the settings has %zu unusable entries; skipped", problems.size());
}

void KeyValueStore::putOversizedFileAside(const std::string& problem) {
  const std::string copy = path() + kBrokenSuffix;
  // Moving the file needs no read of its contents. The name is then free, and the next save
  // creates a new file there.
  if (std::rename(path().c_str(), copy.c_str()) == 0) {
    logf("settings file %s is %s: it is kept as %s and the defaults are used", path().c_str(), problem.c_str(),
         copy.c_str());
    return;
  }
  leaveFileAlone_ = true;
  logf("settings file %s is %s and cannot be put aside; the defaults are used and the file is left as it is",
       path().c_str(), problem.c_str());
}

// The copy must exist before flush() replaces the original. If it cannot be written,
// leaveFileAlone_ blocks saving, and the sound entries are still served from memory.
void KeyValueStore::keepDamagedFile(const std::string& bytes, const std::string& problems) {
  const std::string copy = path() + kBrokenSuffix;
  if (FileUtils::writeAtomically(copy, bytes)) {
    logf("settings file %s is damaged (%s); its %zu sound entries are kept and the file is kept as %s", path().c_str(),
         problems.c_str(), root_.size(), copy.c_str());
    // Written sound at once, so that the next launch neither finds nor reports it again.
    flush();
    return;
  }
  leaveFileAlone_ = true;
  logf("settings file %s is damaged (%s) and no copy can be made; it is left as it is", path().c_str(),
       problems.c_str());
}

// The result refers to the store's own data, so it must not be kept across a set or reload().
const Value& KeyValueStore::get(const std::string& key) {
  ensureLoaded();
  return root_[key];
}

// Absence is tested before fitness, so a missing key is not reported. The insert succeeds the
// first time a key is seen, which limits the log to one line until set() or reload() forgets the
// key.
const Value* KeyValueStore::typed(const std::string& key, const char* wanted, bool fits) {
  const Value& v = get(key);
  if (v.isNull()) return nullptr;
  if (fits) return &v;
  if (reportedKeys_.insert(key).second) {
    logf("setting %s is not %s; reading it as absent", key.c_str(), wanted);
  }
  return nullptr;
}

void KeyValueStore::set(const std::string& key, Value value) {
  ensureLoaded();
  // The property list reader refuses "nan" and "inf", so storing one would make the file look
  // damaged at the next launch.
  if (value.type() == Value::Type::Real && !std::isfinite(value.asReal())) {
    logf("setting %s cannot hold %f; not stored", key.c_str(), value.asReal());
    return;
  }
  if (!fitsLimits(key, value)) return;
  EventLog::emit({"store", {{"key", key}, {"value", asEventValue(value)}}});
  reportedKeys_.erase(key);
  if (mirror_) mirror_->write(key, value);
  // The value is moved away here, so the event and the mirror have to use it before this line. The
  // result of flush() is not passed on: the value holds in memory even if the save fails.
  root_.mutableDict()[key] = std::move(value);
  flush();
}

// The store never writes what it would refuse to read.
bool KeyValueStore::fitsLimits(const std::string& key, const Value& value) {
  // Replacing a value is still allowed when the store is full: with 10000 keys an existing one can
  // change, but a new one is refused.
  const bool added = root_[key].isNull();
  if (added && root_.size() >= kMostKeys) {
    logf("setting %s is not stored: the settings hold %zu keys already", key.c_str(), kMostKeys);
    return false;
  }
  // The change is tried on a copy and measured as it would be written, because tags and escapes
  // count too: an ampersand takes five bytes.
  Value candidate = root_;
  candidate.mutableDict()[key] = value;
  if (Plist::serialize(candidate).size() > kMostBytes) {
    logf("setting %s is not stored: the settings would grow past %zu bytes", key.c_str(), kMostBytes);
    return false;
  }
  return true;
}

bool KeyValueStore::flush() {
  ensureLoaded();
  if (leaveFileAlone_) return false;
  return FileUtils::writeAtomically(path(), Plist::serialize(root_));
}

std::optional<int> KeyValueStore::findInt(const std::string& key, int lowest, int highest) {
  const Value& v = get(key);
  // The NAN fallback never equals its own floor, so a value that is not a number fails the test. A
  // real 3.0 passes and reads as 3, while 2.5 reads as absent. The range is checked on the double,
  // before the narrowing to int.
  const double d = v.asReal(NAN);
  const bool fits = isNumber(v) && d == std::floor(d) && d >= lowest && d <= highest;
  const Value* found =
      typed(key, ("a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest)).c_str(), fits);
  if (!found) return std::nullopt;
  return static_cast<int>(found->asInt());
}

bool KeyValueStore::getBool(const std::string& key, bool fallback) {
  const Value& v = get(key);
  // The integers 0 and 1 are accepted beside true and false; a 2 is reported and gives the
  // fallback.
  const bool fits =
      v.type() == Value::Type::Bool || (v.type() == Value::Type::Integer && (v.asInt() == 0 || v.asInt() == 1));
  const Value* found = typed(key, "true or false", fits);
  return found ? found->asBool() : fallback;
}

int KeyValueStore::getInt(const std::string& key, int fallback) { return findInt(key).value_or(fallback); }

float KeyValueStore::getFloat(const std::string& key, float fallback) {
  const Value& v = get(key);
  // Converting a double beyond the float range is undefined, so 1e39 gives the fallback instead.
  const Value* found = typed(key, "a number", isNumber(v) && std::fabs(v.asReal()) <= FLT_MAX);
  return found ? static_cast<float>(found->asReal()) : fallback;
}

double KeyValueStore::getDouble(const std::string& key, double fallback) {
  const Value& v = get(key);
  const Value* found = typed(key, "a number", isNumber(v) && std::isfinite(v.asReal()));
  return found ? found->asReal() : fallback;
}

std::string KeyValueStore::getString(const std::string& key, const std::string& fallback) {
  // Numbers are not turned into text: a key stored with setInt() reads here as the fallback.
  const Value* found = typed(key, "text", get(key).type() == Value::Type::String);
  return found ? found->asString() : fallback;
}

void KeyValueStore::setBool(const std::string& key, bool value) { set(key, Value::boolean(value)); }
void KeyValueStore::setInt(const std::string& key, int value) { set(key, Value::integer(value)); }
// Widening a float to double is exact, so getFloat() can return the same value.
void KeyValueStore::setFloat(const std::string& key, float value) { set(key, Value::real(value)); }
void KeyValueStore::setDouble(const std::string& key, double value) { set(key, Value::real(value)); }
void KeyValueStore::setString(const std::string& key, const std::string& value) { set(key, Value::string(value)); }

}  // namespace engine
