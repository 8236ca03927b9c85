/*
 * Holds the process's one bridge, a logging one made on first use, so current() works before any
 * install.
 */
#include "HostBridge.h"

#include "engine/base/EventLog.h"

namespace {

std::unique_ptr<HostBridge>& slot() {
  static std::unique_ptr<HostBridge> bridge = std::make_unique<LoggingHostBridge>();
  return bridge;
}

}  // namespace

HostBridge& HostBridge::current() { return *slot(); }

// Destroys the previous bridge, so a reference from current() must not be kept across this; null
// brings logging back.
void HostBridge::install(std::unique_ptr<HostBridge> bridge) {
  slot() = bridge ? std::move(bridge) : std::make_unique<LoggingHostBridge>();
}

bool LoggingHostBridge::callStatic(const char* javaClass, const char* method, const char* /*signature*/,
                                   const std::string& arg) {
  engine::EventLog::emit({"host", {{"class", std::string(javaClass)}, {"method", std::string(method)}, {"arg", arg}}});
  return true;
}
