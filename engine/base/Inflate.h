#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// Unpacks gzip or zlib data (detected from the header; bytes after the stream are ignored).
// Nothing if it is neither, broken, fails its checksum or would unpack to more than 64 MB.
std::optional<std::vector<uint8_t>> inflateBytes(const std::vector<uint8_t>& packed);

}  // namespace engine
