/*
 * Turns each log line and report into an Event and hands it to one process-wide sink, which prints
 * it to stderr as a line of JSON until another is set. logf formats and passes its text to log,
 * and reportRefusal goes through logf, while the missing-asset report builds its own event.
 */
#include "engine/base/EventLog.h"

#include <cstdarg>
#include <cstdio>

#include "engine/base/Json.h"
#include "engine/base/Refusal.h"

namespace engine {
namespace {

void printToStderr(const Event& event) { std::fprintf(stderr, "%s\n", event.toJson().c_str()); }

// Built at the first call, so a log line written during static initialisation still finds a sink.
EventLog::Sink& sink() {
  static EventLog::Sink current = printToStderr;
  return current;
}

std::string toJson(const EventValue& value) {
  struct Visitor {
    std::string operator()(std::nullptr_t) const { return "null"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int64_t i) const { return std::to_string(i); }
    std::string operator()(double d) const { return json::number(d); }
    std::string operator()(const std::string& s) const { return json::quote(s); }
  };
  return std::visit(Visitor{}, value);
}

}  // namespace

std::string Event::toJson() const {
  std::string out = "{\"event\":" + json::quote(name);
  for (const EventField& field : fields) out += "," + json::quote(field.key) + ":" + engine::toJson(field.value);
  return out + "}";
}

// An empty function puts stderr back, since calling an empty std::function would throw.
void EventLog::setSink(Sink s) { sink() = s ? std::move(s) : Sink(printToStderr); }

void EventLog::emit(const Event& event) { sink()(event); }

void log(const std::string& text) { EventLog::emit({"log", {{"text", text}}}); }

void logf(const char* format, ...) {
  char buf[1024];
  va_list args;
  va_start(args, format);
  // Longer text is cut to 1023 bytes and the terminator.
  std::vsnprintf(buf, sizeof buf, format, args);  // NOLINT(clang-analyzer-valist.Uninitialized): started above
  va_end(args);
  log(buf);
}

void reportRefusal(std::atomic<bool>& said, const char* file, int line, const char* why) {
  // exchange sets and reads the flag in one step, so of several threads arriving together only one
  // logs.
  if (said.exchange(true)) return;
  logf("refused at %s:%d: %s", file, line, why);
}

void reportMissingAsset(const std::string& file, const std::string& why) {
  if (why.empty()) {
    EventLog::emit({"missing_asset", {{"file", file}}});
  } else {
    EventLog::emit({"missing_asset", {{"file", file}, {"why", why}}});
  }
}

}  // namespace engine
