#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Value.h"

namespace engine {

class FileUtils;

// XML property lists.
class Plist {
 public:
  // The root value, or nothing with the reason in `error`.
  static std::optional<Value> parse(std::string_view xml, std::string* error = nullptr);
  // The entries of a root dictionary that read well, even from a damaged or cut-off file;
  // what was wrong goes into `problems` (empty when the whole file is sound).
  static Value parseSoundEntries(std::string_view xml, std::vector<std::string>& problems);
  // A file by asset name or path. A missing or broken file is logged once and reads as an empty dict.
  static Value load(const FileUtils& files, const std::string& name);
  static std::string serialize(const Value& root);
};

}  // namespace engine
