#pragma once

#include <memory>
#include <utility>

namespace engine {

// The one service of a kind the platform gives the engine: the platform's default
// (`Service::makeDefault()`) until another is installed, once, at start. It is never
// destroyed: decoding workers and singletons may still use it while the process exits.
template <typename Service>
class ServiceSlot {
 public:
  static Service& current() { return *slot(); }
  static void install(std::unique_ptr<Service> service) {
    if (service) slot() = std::move(service);
  }

 private:
  // A union member is never destroyed unless its union says so.
  union Immortal {
    Immortal() : service(Service::makeDefault()) {}
    ~Immortal() {}
    std::unique_ptr<Service> service;
  };

  static std::unique_ptr<Service>& slot() {
    static Immortal immortal;
    return immortal.service;
  }
};

}  // namespace engine
