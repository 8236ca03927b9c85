#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// The checksums of the zlib, gzip and PNG formats, carried on from a previous value so that
// data may be summed in pieces.
uint32_t crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
uint32_t adler32(const uint8_t* data, size_t size, uint32_t adler = 1);

}  // namespace engine
