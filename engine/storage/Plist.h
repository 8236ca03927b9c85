#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Value.h"

namespace engine {

// XML property lists.
class Plist {
 public:
  // The root value, or nothing with the reason in `error`.
  static std::optional<Value> parse(std::string_view xml, std::string* error = nullptr);
  // A file by asset name or path. A missing or broken file is logged once and reads as an empty dict.
  static Value load(const std::string& name);
  static std::string serialize(const Value& root);
};

}  // namespace engine
