#pragma once

#include <string>

namespace engine {

// What the platform reports about the device.
class Device {
 public:
  // Lower-case two-letter code, as the host reports it.
  static const std::string& languageCode() { return language(); }
  static void setLanguageCode(std::string code) { language() = std::move(code); }

 private:
  static std::string& language() {
    static std::string code = "en";
    return code;
  }
};

}  // namespace engine
