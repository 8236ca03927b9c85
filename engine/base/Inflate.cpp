/*
 * Unpacks a gzip or zlib byte string and returns the bytes only when its checks hold. The first
 * two bytes choose the wrapper; its parser steps over the header, puts a BitReader on the deflate
 * data and lets Deflated append block after block to one vector. Compressed blocks obtain two
 * HuffmanCode tables, fixed or read from the stream, and share one symbol loop. The wrapper then
 * aligns the same reader and compares the trailer with the output. A failure travels up as false
 * or nullopt, and partial output is dropped.
 */
#include "engine/base/Inflate.h"

#include <array>

#include "engine/base/Checksum.h"
#include "engine/base/DeflateFormat.h"

namespace engine {

namespace {

using namespace deflate_format;

constexpr size_t kLimit = 64u << 20;  // a particle picture is small; refuse a zip bomb
constexpr int kMaxCodeBits = 15;
constexpr int kLiteralSymbols = 288, kDistanceSymbols = 32;

// Bits are taken from the least significant end of each byte. Reading past the end gives
// zeros and marks the reader overrun, which every loop of the decoder checks.
class BitReader {
 public:
  BitReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  // Loads a byte only when the held bits do not suffice, so fewer than eight remain after a
  // successful read. A count of 0 gives 0 and consumes nothing.
  uint32_t bits(int count) {
    while (held_ < count) {
      if (at_ == size_) {
        overrun_ = true;
        return 0;
      }
      buffer_ |= uint32_t{data_[at_++]} << held_;
      held_ += 8;
    }
    const uint32_t value = buffer_ & ((1u << count) - 1);
    buffer_ >>= count;
    held_ -= count;
    return value;
  }

  // Whole bytes at a byte boundary (stored blocks, trailers): the partial byte is dropped.
  void alignToByte() {
    // No whole byte is lost here, because bits() never leaves eight or more in the buffer.
    buffer_ = 0;
    held_ = 0;
  }
  size_t bytesLeft() const { return size_ - at_; }
  const uint8_t* here() const { return data_ + at_; }
  void skipBytes(size_t count) {
    if (count > bytesLeft()) {
      overrun_ = true;
      at_ = size_;
    } else {
      at_ += count;
    }
  }
  bool overrun() const { return overrun_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
  uint32_t buffer_ = 0;
  int held_ = 0;
  bool overrun_ = false;
};

// A canonical Huffman code: how many codes each length has, and the symbols in code order.
struct HuffmanCode {
  // Indexed by code length; entry 0 counts the symbols that have no code.
  std::array<uint16_t, kMaxCodeBits + 1> counts{};
  std::array<uint16_t, kLiteralSymbols> symbols{};

  // False for a code with more codes than its lengths allow, and for a code with gaps unless
  // `gapsAllowed` and the gap is the one a single one-bit code leaves (or there are no codes
  // at all): the streams zlib takes, and no more.
  bool build(const uint8_t* lengths, int count, bool gapsAllowed) {
    counts.fill(0);
    for (int i = 0; i < count; ++i) ++counts[lengths[i]];
    int longest = 0;
    int left = 1;
    for (int len = 1; len <= kMaxCodeBits; ++len) {
      if (counts[len] > 0) longest = len;
      // `left` is the number of unused codes at this length. Lengths 1, 2, 2 give 1 and then 0, a
      // full code; three codes of length 1 give -1 and are refused.
      left = (left << 1) - counts[len];
      if (left < 0) return false;
    }
    if (left > 0 && longest > 0 && !(gapsAllowed && longest == 1)) return false;
    std::array<uint16_t, kMaxCodeBits + 2> offsets{};
    for (int len = 1; len <= kMaxCodeBits; ++len) offsets[len + 1] = offsets[len] + counts[len];
    for (int i = 0; i < count; ++i) {
      // Sorts the symbols by length and then by value: lengths {2, 1, 2} give the order 1, 0, 2.
      if (lengths[i] != 0) symbols[offsets[lengths[i]]++] = static_cast<uint16_t>(i);
    }
    return true;
  }

  // The next symbol, or -1 for a bit pattern that is no code.
  int decode(BitReader& in) const {
    // `first` is the lowest code of the current length and `index` the place of its symbol. With
    // lengths {2, 1, 2} and the bits 1, 0: at length 1, code 1 is not below the count 1, so index
    // becomes 1 and first 2; at length 2, code 2 minus first is 0, which picks symbols[1], symbol
    // 0.
    int code = 0, first = 0, index = 0;
    for (int len = 1; len <= kMaxCodeBits; ++len) {
      code |= static_cast<int>(in.bits(1));
      const int count = counts[len];
      if (code - first < count) return symbols[index + code - first];
      index += count;
      first = (first + count) << 1;
      code <<= 1;
    }
    return -1;
  }
};

// The raw deflate blocks, appended to `out`; false for any broken or over-long stream.
class Deflated {
 public:
  Deflated(BitReader& in, std::vector<uint8_t>& out) : in_(in), out_(out) {}

  // Block type 3 matches no case, leaves `good` false and ends the stream as broken.
  bool unpack() {
    for (bool last = false; !last;) {
      last = in_.bits(1) != 0;
      const uint32_t type = in_.bits(2);
      bool good = false;
      if (type == 0) good = stored();
      if (type == 1) good = fixed();
      if (type == 2) good = dynamic();
      if (!good || in_.overrun()) return false;
    }
    return true;
  }

 private:
  bool stored() {
    in_.alignToByte();
    if (in_.bytesLeft() < 4) return false;
    const uint8_t* h = in_.here();
    const uint32_t length = h[0] | (h[1] << 8), inverse = h[2] | (h[3] << 8);
    in_.skipBytes(4);
    // The length is stored twice, the second time inverted, and both must agree before it is used
    // to copy.
    if (length != (~inverse & 0xFFFF) || length > in_.bytesLeft() || out_.size() + length > kLimit) return false;
    // The copy must come before skipBytes, which moves here().
    out_.insert(out_.end(), in_.here(), in_.here() + length);
    in_.skipBytes(length);
    return true;
  }

  bool fixed() {
    // Built once, on first use, and shared by later calls. All 288 and 32 symbols get a length so
    // that the codes have no gaps; those deflate gives no meaning are refused in symbols().
    static const std::array<HuffmanCode, 2> codes = [] {
      std::array<uint8_t, kLiteralSymbols + kDistanceSymbols> lengths{};
      for (int i = 0; i < kLiteralSymbols; ++i) lengths[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
      for (int i = 0; i < kDistanceSymbols; ++i) lengths[kLiteralSymbols + i] = 5;
      std::array<HuffmanCode, 2> built;
      built[0].build(lengths.data(), kLiteralSymbols, false);
      built[1].build(lengths.data() + kLiteralSymbols, kDistanceSymbols, false);
      return built;
    }();
    return symbols(codes[0], codes[1]);
  }

  bool dynamic() {
    const int literalCount = static_cast<int>(in_.bits(5)) + 257;
    const int distanceCount = static_cast<int>(in_.bits(5)) + 1;
    const int lengthCodeCount = static_cast<int>(in_.bits(4)) + 4;
    if (literalCount > 286 || distanceCount > 30) return false;
    // The order in which the stream sends the code lengths. Those beyond lengthCodeCount are not
    // sent and stay 0, meaning unused.
    static constexpr std::array<uint8_t, 19> kOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                       11, 4,  12, 3, 13, 2, 14, 1, 15};
    std::array<uint8_t, 19> lengthCodeLengths{};
    for (int i = 0; i < lengthCodeCount; ++i) lengthCodeLengths[kOrder[i]] = static_cast<uint8_t>(in_.bits(3));
    HuffmanCode lengthCode;
    if (in_.overrun() || !lengthCode.build(lengthCodeLengths.data(), 19, false)) return false;

    std::array<uint8_t, kLiteralSymbols + kDistanceSymbols> lengths{};
    // Both tables' lengths form one run, so a repeat may start among the literals and end among
    // the distances.
    const int total = literalCount + distanceCount;
    for (int i = 0; i < total;) {
      const int symbol = lengthCode.decode(in_);
      if (symbol < 0 || in_.overrun()) return false;
      if (symbol < 16) {
        lengths[i++] = static_cast<uint8_t>(symbol);
        continue;
      }
      uint8_t repeated = 0;
      int times = 0;
      if (symbol == 16) {
        // Symbol 16 repeats the previous length, so it cannot come first. Extra bits of 2 make
        // five copies.
        if (i == 0) return false;
        repeated = lengths[i - 1];
        times = 3 + static_cast<int>(in_.bits(2));
      } else if (symbol == 17) {
        // Symbols 17 and 18 leave `repeated` at 0 and write runs of 3 to 10 or 11 to 138 unused
        // symbols.
        times = 3 + static_cast<int>(in_.bits(3));
      } else {
        times = 11 + static_cast<int>(in_.bits(7));
      }
      // Refuses a run past the announced total, which also keeps the writes inside the array.
      if (i + times > total) return false;
      while (times-- > 0) lengths[i++] = repeated;
    }
    if (lengths[256] == 0) return false;  // a block with no end
    HuffmanCode literals, distances;
    if (!literals.build(lengths.data(), literalCount, true)) return false;
    if (!distances.build(lengths.data() + literalCount, distanceCount, true)) return false;
    return symbols(literals, distances);
  }

  // Decodes literals and repeats until symbol 256 ends the block. Repeats may reach back into
  // earlier blocks, because `out_` holds the whole output so far.
  bool symbols(const HuffmanCode& literals, const HuffmanCode& distances) {
    for (;;) {
      const int symbol = literals.decode(in_);
      if (symbol < 0 || in_.overrun()) return false;
      if (symbol < 256) {
        if (out_.size() >= kLimit) return false;
        out_.push_back(static_cast<uint8_t>(symbol));
        continue;
      }
      if (symbol == 256) return true;
      const int lengthIndex = symbol - 257;
      if (lengthIndex >= static_cast<int>(kLengthBase.size())) return false;
      const size_t length = kLengthBase[lengthIndex] + in_.bits(kLengthExtra[lengthIndex]);
      const int distanceIndex = distances.decode(in_);
      // A block of literals may come with an empty distance code; decode() then gives -1, so a
      // repeat in it is refused here.
      if (distanceIndex < 0 || distanceIndex >= static_cast<int>(kDistanceBase.size())) return false;
      const size_t distance = kDistanceBase[distanceIndex] + in_.bits(kDistanceExtra[distanceIndex]);
      // Checked before copying: a distance beyond the output so far would reach in front of its
      // first byte.
      if (in_.overrun() || distance > out_.size() || out_.size() + length > kLimit) return false;
      // Byte by byte: a copy may overlap the bytes it makes.
      const size_t from = out_.size() - distance;
      // With distance 1 and length 4, the last byte is written four more times. Indexing stays
      // valid when push_back moves the storage.
      for (size_t k = 0; k < length; ++k) out_.push_back(out_[from + k]);
    }
  }

  BitReader& in_;
  std::vector<uint8_t>& out_;
};

// The top byte is widened first, since shifting it as an int could reach the sign bit.
uint32_t littleEndian32(const uint8_t* b) { return b[0] | (b[1] << 8) | (b[2] << 16) | (uint32_t{b[3]} << 24); }
uint32_t bigEndian32(const uint8_t* b) { return (uint32_t{b[0]} << 24) | (b[1] << 16) | (b[2] << 8) | b[3]; }

std::optional<std::vector<uint8_t>> zlibStream(const std::vector<uint8_t>& packed) {
  const uint8_t method = packed[0], flags = packed[1];
  // Read as one big-endian number, the two bytes must divide by 31: 0x7801 is 30721, or 31 times
  // 991.
  const bool headerGood = (method & 0x0F) == 8 && (method >> 4) <= 7 && ((method << 8) | flags) % 31 == 0;
  if (!headerGood || (flags & 0x20) != 0) return std::nullopt;  // a preset dictionary we do not have
  BitReader in(packed.data() + 2, packed.size() - 2);
  std::vector<uint8_t> out;
  if (!Deflated(in, out).unpack()) return std::nullopt;
  in.alignToByte();
  // The big-endian Adler-32 of the unpacked bytes follows the last block at a byte boundary.
  if (in.bytesLeft() < 4 || bigEndian32(in.here()) != adler32(out.data(), out.size())) return std::nullopt;
  return out;
}

// The header's optional fields are skipped; its own checksum is checked when it has one.
std::optional<std::vector<uint8_t>> gzipStream(const std::vector<uint8_t>& packed) {
  enum : uint8_t { kHeaderCrc = 2, kExtra = 4, kName = 8, kComment = 16, kReserved = 0xE0 };
  if (packed.size() < 10 || packed[2] != 8 || (packed[3] & kReserved) != 0) return std::nullopt;
  const uint8_t flags = packed[3];
  size_t at = 10;
  if (flags & kExtra) {
    if (packed.size() < at + 2) return std::nullopt;
    at += 2 + (packed[at] | (packed[at + 1] << 8));
  }
  // The name precedes the comment in the file, so this order matters. Without a terminating zero
  // `at` ends up past the data, which the checks below refuse.
  for (const uint8_t field : {kName, kComment}) {
    if (!(flags & field)) continue;
    while (at < packed.size() && packed[at] != 0) ++at;
    ++at;  // the terminating zero
  }
  if (flags & kHeaderCrc) {
    if (packed.size() < at + 2) return std::nullopt;
    const uint32_t expected = packed[at] | (packed[at + 1] << 8);
    // Covers the header bytes before this field and keeps the low 16 bits of the CRC.
    if ((crc32(packed.data(), at) & 0xFFFF) != expected) return std::nullopt;
    at += 2;
  }
  if (at > packed.size()) return std::nullopt;
  BitReader in(packed.data() + at, packed.size() - at);
  std::vector<uint8_t> out;
  if (!Deflated(in, out).unpack()) return std::nullopt;
  in.alignToByte();
  if (in.bytesLeft() < 8) return std::nullopt;
  const uint32_t crc = littleEndian32(in.here()), size = littleEndian32(in.here() + 4);
  // The trailer holds the size modulo 2^32, hence the cast.
  if (crc != crc32(out.data(), out.size()) || size != static_cast<uint32_t>(out.size())) return std::nullopt;
  return out;
}

}  // namespace

// The two formats cannot be confused: 0x1F has the low nibble 15, while a zlib header needs 8
// there.
std::optional<std::vector<uint8_t>> inflateBytes(const std::vector<uint8_t>& packed) {
  if (packed.size() < 2) return std::nullopt;
  if (packed[0] == 0x1F && packed[1] == 0x8B) return gzipStream(packed);
  return zlibStream(packed);
}

}  // namespace engine
