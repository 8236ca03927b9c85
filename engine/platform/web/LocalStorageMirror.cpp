/*
 * Formats one setting as JSON text and hands it to the page's storage functions, and brings
 * everything stored back as one string. Nothing is kept on this side between calls.
 */
#include "engine/platform/web/LocalStorageMirror.h"

#include <cstdio>
#include <cstdlib>

#include "engine/base/Json.h"

// The page's storage service (web/ggp-services.js).
extern "C" {
void ggp_storage_write(const char* key, const char* json);
char* ggp_storage_read_all();
}

namespace engine {

void LocalStorageMirror::write(const std::string& key, const Value& value) {
  std::string json;
  switch (value.type()) {
    case Value::Type::Bool: json = value.asBool() ? "true" : "false"; break;
    case Value::Type::Integer: json = std::to_string(value.asInt()); break;
    case Value::Type::Real: {
      char number[64];
      // A point always, so that a whole number is read back as a real.
      std::snprintf(number, sizeof number, "%.9g", value.asReal());
      json = number;
      // "%.9g" prints 2.0 as "2", which becomes "2.0" here; 1e+20 already has its exponent and
      // stays.
      if (json.find_first_of(".eE") == std::string::npos) json += ".0";
      break;
    }
    default: json = json::quote(value.asString()); break;
  }
  ggp_storage_write(key.c_str(), json.c_str());
}

std::optional<std::string> LocalStorageMirror::readAll() {
  char* plist = ggp_storage_read_all();
  if (!plist) return std::nullopt;
  std::string out = plist;
  // The page's buffer belongs to this caller, so it is freed once copied into `out`.
  std::free(plist);
  return out;
}

}  // namespace engine
