#include "engine/runtime/HostRequests.h"

#include <map>

namespace engine {
namespace {

// Made when the library loads, so that it outlives any function's static that was made
// later and clears its handlers on the way out (an application held by the host's loop).
std::map<std::string, HostRequests::Handler> g_handlers;

std::map<std::string, HostRequests::Handler>& handlers() { return g_handlers; }

}  // namespace

void HostRequests::setHandler(const std::string& method, Handler handler) { handlers()[method] = std::move(handler); }

bool HostRequests::deliver(const std::string& method, const std::string& argument) {
  const auto it = handlers().find(method);
  if (it == handlers().end()) return false;
  const Handler handler = it->second;  // a handler may replace itself
  handler(argument);
  return true;
}

void HostRequests::clear() { handlers().clear(); }

}  // namespace engine
