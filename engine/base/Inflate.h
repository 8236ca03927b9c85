#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// Unpacks gzip or zlib data (detected from the header); nothing if it is neither or broken.
std::optional<std::vector<uint8_t>> inflateBytes(const std::vector<uint8_t>& packed);

}  // namespace engine
