#pragma once

#include "engine/storage/KeyValueStore.h"

namespace engine {

// The settings kept in the browser's localStorage under the store's own keys, each value as
// JSON (true, 3, 0.75, "fr"), so that a page opened again starts from them: the page's own
// files last only as long as the page.
class LocalStorageMirror : public KeyValueMirror {
 public:
  void write(const std::string& key, const Value& value) override;
  // Every entry as a property list; one the store cannot use (not JSON, or not a bool, a
  // number or a text) goes in as an entry the store reports and skips.
  std::optional<std::string> readAll() override;
};

}  // namespace engine
