#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::base64 {

// Skips white space; nothing for any other character outside the alphabet.
std::optional<std::vector<uint8_t>> decode(std::string_view text);
std::string encode(const std::vector<uint8_t>& bytes);

}  // namespace engine::base64
