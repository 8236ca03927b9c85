#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using EventValue = std::variant<std::nullptr_t, bool, int64_t, double, std::string>;

struct EventField {
  std::string key;
  EventValue value;
};

// One observable happening (a scene change, a sound, a host call, a log line).
struct Event {
  std::string name;
  std::vector<EventField> fields;

  // {"event":NAME, fields...} without a time stamp.
  std::string toJson() const;
};

// Where events go: stderr by default, the runner's JSON Lines log in scripted runs.
class EventLog {
 public:
  using Sink = std::function<void(const Event&)>;
  static void setSink(Sink sink);
  static void emit(const Event& event);
};

// The game's and the engine's debug lines.
void log(const std::string& text);
void logf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A picture, sound or font that could not be loaded.
// A missing_asset event; `why`, where there is something to say, what the reader said.
void reportMissingAsset(const std::string& file, const std::string& why = {});

}  // namespace engine
