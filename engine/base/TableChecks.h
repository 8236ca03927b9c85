#pragma once

// Compile-time checks that a constexpr table lines up with the enum it is indexed by, for
// `static_assert` beside the table.

#include <array>
#include <cstddef>

namespace engine {

// Row i names enumerator i in `column`: the table can be indexed by that enum.
template <typename Row, typename Key, std::size_t N>
constexpr bool rowsInEnumOrder(const std::array<Row, N>& table, Key Row::*column) {
  for (std::size_t i = 0; i < N; ++i) {
    if (static_cast<std::size_t>(table[i].*column) != i) return false;
  }
  return true;
}

// Every value below `count` appears in `values` exactly once (in any order).
template <typename T, std::size_t N>
constexpr bool eachValueOnce(const std::array<T, N>& values, std::size_t count) {
  if (N != count) return false;
  for (std::size_t value = 0; value < count; ++value) {
    std::size_t seen = 0;
    for (const T& v : values) seen += static_cast<std::size_t>(v) == value;
    if (seen != 1) return false;
  }
  return true;
}

// The same for one column of a table: every enumerator below `count` in it once.
template <typename Row, typename Key, std::size_t N>
constexpr bool eachEnumeratorOnce(const std::array<Row, N>& table, Key Row::*column, std::size_t count) {
  std::array<Key, N> keys{};
  for (std::size_t i = 0; i < N; ++i) keys[i] = table[i].*column;
  return eachValueOnce(keys, count);
}

}  // namespace engine
