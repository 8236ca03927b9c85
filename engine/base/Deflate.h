#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// A zlib stream of the bytes for where no zlib library is at hand (the browser build's PNG
// files): fixed-Huffman blocks of the repeats found within the last 32 KB, or a stored block
// wherever that comes out smaller, so that nothing grows by more than the blocks' headers.
std::vector<uint8_t> deflateBytes(const uint8_t* data, size_t size);

}  // namespace engine
