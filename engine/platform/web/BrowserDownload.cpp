/*
 * Passes a file to the page as pointer and length, so its bytes may include NULs, while the name
 * ends at its first.
 */
#include "engine/platform/web/BrowserDownload.h"

#include <cstdint>

// The page's share service (web/ggp-services.js).
extern "C" void ggp_offer_download(const char* name, const uint8_t* bytes, int size);

namespace engine {

void BrowserDownload::offer(const std::string& name, const std::string& bytes) {
  ggp_offer_download(name.c_str(), reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size()));
}

}  // namespace engine
