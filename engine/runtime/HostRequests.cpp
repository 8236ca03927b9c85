#include "engine/runtime/HostRequests.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, HostRequests::Handler>& handlers() {
  static std::map<std::string, HostRequests::Handler> table;
  return table;
}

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
