/*
 * Sends each setting to the host as three strings, its key, type and text, and fetches the whole
 * set back as a single string.
 */
#include "HostPreferences.h"

#include <cstdio>

#include "common/HostBridge.h"
#include "common/demoClass.h"

void HostPreferences::write(const std::string& key, const engine::Value& value) {
  using Type = engine::Value::Type;
  std::string type = "string", text;
  switch (value.type()) {
    case Type::Bool:
      type = "bool";
      text = value.asBool() ? "true" : "false";
      break;
    case Type::Integer:
      type = "int";
      text = std::to_string(value.asInt());
      break;
    case Type::Real: {
      type = "float";
      char number[64];
      // Nine significant digits are enough to bring a float back exactly; 0.1f goes out as
      // 0.100000001.
      std::snprintf(number, sizeof number, "%.9g", value.asReal());
      text = number;
      break;
    }
    // Any other type keeps the "string" label set above.
    default: text = value.asString(); break;
  }
  HostBridge::current().callStaticStrings(demoClass::kEngineSupport, "putPreference", {key, type, text});
}

std::optional<std::string> HostPreferences::readAll() {
  return HostBridge::current().askString(demoClass::kEngineSupport, "preferencesPlist");
}
