#pragma once

#include "engine/storage/KeyValueStore.h"

// The settings mirrored in the host's own preferences (Android's SharedPreferences) through
// the bridge, under the same keys, so that the host reads what the game wrote.
class HostPreferences : public engine::KeyValueMirror {
 public:
  void write(const std::string& key, const engine::Value& value) override;
  std::optional<std::string> readAll() override;
};
