#pragma once

#include <string>

namespace engine {

// Hands a file to the player: the browser's share sheet where it takes files, else a
// download of that name.
class BrowserDownload {
 public:
  static void offer(const std::string& name, const std::string& bytes);
};

}  // namespace engine
