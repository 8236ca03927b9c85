#pragma once

#include <string>
#include <string_view>

namespace engine::json {

// A JSON string literal, quotes included. Bytes that are not UTF-8 come out as \u00XX escapes.
std::string quote(std::string_view text);
// Shortest text that reads back as the same double; integers without a fraction.
std::string number(double value);
// The same for a float: the shortest text that reads back as that float.
std::string number(float value);

}  // namespace engine::json
