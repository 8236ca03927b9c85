#include "engine/base/Inflate.h"

#include <zlib.h>

namespace engine {

std::optional<std::vector<uint8_t>> inflateBytes(const std::vector<uint8_t>& packed) {
  constexpr size_t kLimit = 64u << 20;  // a particle picture is small; refuse a zip bomb
  z_stream z{};
  if (inflateInit2(&z, 15 + 32) != Z_OK) return std::nullopt;
  z.next_in = const_cast<Bytef*>(packed.data());
  z.avail_in = static_cast<uInt>(packed.size());
  std::vector<uint8_t> out;
  int status = Z_OK;
  while (status == Z_OK) {
    const size_t done = out.size();
    if (done >= kLimit) break;
    out.resize(done + 65536);
    z.next_out = out.data() + done;
    z.avail_out = 65536;
    status = inflate(&z, Z_NO_FLUSH);
    out.resize(done + 65536 - z.avail_out);
  }
  inflateEnd(&z);
  if (status != Z_STREAM_END) return std::nullopt;
  return out;
}

}  // namespace engine
