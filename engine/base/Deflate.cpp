#include "engine/base/Deflate.h"

#include <algorithm>
#include <array>

#include "engine/base/Checksum.h"
#include "engine/base/DeflateFormat.h"

namespace engine {

namespace {

using namespace deflate_format;

constexpr size_t kBlock = 65535;  // the most a stored block holds
constexpr int kHashBits = 15;
constexpr int kChainDepth = 32;  // candidates tried a position: speed over the last few percent

// Bits go in from the least significant end of each byte; Huffman codes, which are read
// from their first bit, are reversed on the way in.
class BitWriter {
 public:
  explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}

  void bits(uint32_t value, int count) {
    buffer_ |= uint64_t{value} << held_;
    held_ += count;
    while (held_ >= 8) {
      out_.push_back(static_cast<uint8_t>(buffer_));
      buffer_ >>= 8;
      held_ -= 8;
    }
  }
  void code(uint32_t code, int count) {
    uint32_t reversed = 0;
    for (int i = 0; i < count; ++i) reversed |= ((code >> i) & 1) << (count - 1 - i);
    bits(reversed, count);
  }
  void alignToByte() {
    if (held_ > 0) bits(0, 8 - held_);
  }

  struct Mark {
    size_t bytes;
    uint64_t buffer;
    int held;
  };
  Mark mark() const { return {out_.size(), buffer_, held_}; }
  void rewind(const Mark& m) {
    out_.resize(m.bytes);
    buffer_ = m.buffer;
    held_ = m.held;
  }
  size_t bitsSince(const Mark& m) const { return (out_.size() - m.bytes) * 8 + held_ - m.held; }

 private:
  std::vector<uint8_t>& out_;
  uint64_t buffer_ = 0;
  int held_ = 0;
};

// The index of the last base at or below `value`.
template <size_t N>
int baseIndex(const std::array<uint16_t, N>& bases, size_t value) {
  return static_cast<int>(std::upper_bound(bases.begin(), bases.end(), value) - bases.begin()) - 1;
}

// The fixed code's literal/length symbol.
void putSymbol(BitWriter& out, int symbol) {
  if (symbol < 144) {
    out.code(0x30 + symbol, 8);
  } else if (symbol < 256) {
    out.code(0x190 + symbol - 144, 9);
  } else if (symbol < 280) {
    out.code(symbol - 256, 7);
  } else {
    out.code(0xC0 + symbol - 280, 8);
  }
}

void putMatch(BitWriter& out, size_t length, size_t distance) {
  const int l = baseIndex(kLengthBase, length);
  putSymbol(out, 257 + l);
  out.bits(static_cast<uint32_t>(length - kLengthBase[l]), kLengthExtra[l]);
  const int d = baseIndex(kDistanceBase, distance);
  out.code(static_cast<uint32_t>(d), 5);
  out.bits(static_cast<uint32_t>(distance - kDistanceBase[d]), kDistanceExtra[d]);
}

// Earlier positions by the hash of the three bytes there, newest first.
class MatchFinder {
 public:
  MatchFinder(const uint8_t* data, size_t size)
      : data_(data), size_(size), head_(1u << kHashBits, -1), older_(kWindow) {}

  void insert(size_t at) {
    if (at + kMinMatch > size_) return;
    int32_t& head = head_[hash(at)];
    older_[at % kWindow] = head;
    head = static_cast<int32_t>(at);
  }

  // The longest earlier repeat of the bytes at `at` (length 0 if none is long enough).
  std::pair<size_t, size_t> longest(size_t at) const {
    size_t bestLength = 0, bestDistance = 0;
    if (at + kMinMatch > size_) return {0, 0};
    const size_t most = std::min(kMaxMatch, size_ - at);
    int32_t candidate = head_[hash(at)];
    for (int tries = kChainDepth; candidate >= 0 && tries > 0; --tries) {
      const size_t from = static_cast<size_t>(candidate);
      if (at - from > kWindow) break;
      size_t length = 0;
      while (length < most && data_[from + length] == data_[at + length]) ++length;
      if (length > bestLength) {
        bestLength = length;
        bestDistance = at - from;
        if (length == most) break;
      }
      candidate = older_[from % kWindow];
    }
    if (bestLength < kMinMatch) return {0, 0};
    return {bestLength, bestDistance};
  }

 private:
  size_t hash(size_t at) const {
    const uint32_t v = data_[at] | (data_[at + 1] << 8) | (data_[at + 2] << 16);
    return (v * 2654435761u) >> (32 - kHashBits);
  }

  const uint8_t* data_;
  size_t size_;
  std::vector<int32_t> head_;
  std::vector<int32_t> older_;
};

void putFixedBlock(BitWriter& out, MatchFinder& matches, const uint8_t* data, size_t begin, size_t end, bool last) {
  out.bits(last ? 1 : 0, 1);
  out.bits(1, 2);
  for (size_t at = begin; at < end;) {
    auto [length, distance] = matches.longest(at);
    length = std::min(length, end - at);  // a block's repeats stay within it
    if (length < kMinMatch) {
      putSymbol(out, data[at]);
      matches.insert(at++);
      continue;
    }
    putMatch(out, length, distance);
    for (const size_t stop = at + length; at < stop;) matches.insert(at++);
  }
  putSymbol(out, 256);
}

void putStoredBlock(BitWriter& out, std::vector<uint8_t>& bytes, const uint8_t* data, size_t begin, size_t end,
                    bool last) {
  out.bits(last ? 1 : 0, 1);
  out.bits(0, 2);
  out.alignToByte();
  const auto length = static_cast<uint32_t>(end - begin);
  out.bits(length, 16);
  out.bits(~length & 0xFFFF, 16);
  bytes.insert(bytes.end(), data + begin, data + end);
}

}  // namespace

std::vector<uint8_t> deflateBytes(const uint8_t* data, size_t size) {
  std::vector<uint8_t> packed = {0x78, 0x01};  // deflate, 32 KB window, no dictionary
  BitWriter out(packed);
  MatchFinder matches(data, size);
  size_t begin = 0;
  do {
    const size_t end = std::min(size, begin + kBlock);
    const bool last = end == size;
    const auto start = out.mark();
    putFixedBlock(out, matches, data, begin, end, last);
    // A stored block costs its bytes, the header bits and the padding to a byte boundary.
    if (out.bitsSince(start) > (end - begin) * 8 + 3 + 7 + 32) {
      out.rewind(start);
      putStoredBlock(out, packed, data, begin, end, last);
    }
    begin = end;
  } while (begin < size);
  out.alignToByte();
  const uint32_t check = adler32(data, size);
  for (int shift = 24; shift >= 0; shift -= 8) packed.push_back(static_cast<uint8_t>(check >> shift));
  return packed;
}

}  // namespace engine
