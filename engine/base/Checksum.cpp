/*
 * Computes two running checksums, a table-driven CRC-32 and Adler-32, each able to continue from
 * an earlier result.
 */
#include "engine/base/Checksum.h"

#include <array>

namespace engine {

namespace {

// Entry n is the effect of shifting the byte n out through eight single-bit steps, worked out at
// compile time.
constexpr std::array<uint32_t, 256> kCrcTable = [] {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}();

}  // namespace

uint32_t crc32(const uint8_t* data, size_t size, uint32_t crc) {
  // Inverting on entry undoes the inversion of the previous result, so sums over consecutive
  // pieces join up.
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = kCrcTable[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

uint32_t adler32(const uint8_t* data, size_t size, uint32_t adler) {
  constexpr uint32_t kBase = 65521;
  // The longest run whose sums cannot overflow 32 bits before they are reduced.
  constexpr size_t kRun = 5552;
  uint32_t a = adler & 0xFFFF, b = adler >> 16;
  while (size > 0) {
    const size_t run = size < kRun ? size : kRun;
    for (size_t i = 0; i < run; ++i) {
      a += data[i];
      b += a;
    }
    a %= kBase;
    b %= kBase;
    data += run;
    size -= run;
  }
  return (b << 16) | a;
}

}  // namespace engine
