#pragma once

#include <memory>

namespace engine {

// The one service of a kind the platform gives the engine: the platform's default
// (`Service::makeDefault()`) until another is installed, once, at start.
template <typename Service>
class ServiceSlot {
 public:
  static Service& current() { return *slot(); }
  static void install(std::unique_ptr<Service> service) {
    if (service) slot() = std::move(service);
  }

 private:
  static std::unique_ptr<Service>& slot() {
    static std::unique_ptr<Service> service = Service::makeDefault();
    return service;
  }
};

}  // namespace engine
