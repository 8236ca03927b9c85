#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Checksum.h"
#include "engine/base/Deflate.h"
#include "engine/base/Inflate.h"
#include "engine/base/Random.h"

using namespace engine;
using Bytes = std::vector<uint8_t>;

namespace enginetest {
namespace {

// zlib is the reference both ways: what it packs we must unpack, what it refuses we must
// refuse, and what we pack it must unpack.
std::optional<Bytes> zlibUnpack(const Bytes& packed) {
  z_stream z{};
  if (inflateInit2(&z, 15 + 32) != Z_OK) return std::nullopt;
  Bytes out(packed.size() * 1032 + 64);  // deflate's largest expansion, in one call
  z.next_in = const_cast<Bytef*>(packed.data());
  z.avail_in = static_cast<uInt>(packed.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  const int status = inflate(&z, Z_FINISH);
  out.resize(z.total_out);
  inflateEnd(&z);
  if (status != Z_STREAM_END) return std::nullopt;
  return out;
}

struct Packing {
  const char* name;
  int windowBits;  // 15 zlib, 31 gzip
  int level;
  int strategy;
  int blockType;  // of the first block: 0 stored, 1 fixed, 2 dynamic
};

Bytes zlibPack(const Bytes& data, const Packing& p, gz_header* header = nullptr) {
  z_stream z{};
  EXPECT_EQ(deflateInit2(&z, p.level, Z_DEFLATED, p.windowBits, 8, p.strategy), Z_OK);
  if (header) {
    EXPECT_EQ(deflateSetHeader(&z, header), Z_OK);
  }
  Bytes out(deflateBound(&z, static_cast<uLong>(data.size())) + 1024);
  z.next_in = const_cast<Bytef*>(data.data());
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Pictures and text repeat; noise does not: the cases need both.
Bytes mixed(size_t size, uint64_t seed) {
  Random random(seed);
  Bytes out;
  const std::string words = "the vampire's hair is brushed and curled; the zombie's stitches glow. ";
  while (out.size() < size) {
    if (random.next() % 2 == 0) {
      for (uint32_t i = 1 + random.next() % 300; i > 0; --i) out.push_back(static_cast<uint8_t>(random.next()));
    } else {
      const size_t from = random.next() % words.size();
      out.insert(out.end(), words.begin() + static_cast<std::ptrdiff_t>(from), words.end());
    }
  }
  out.resize(size);
  return out;
}

Bytes noise(size_t size, uint64_t seed) {
  Random random(seed);
  Bytes out(size);
  for (auto& b : out) b = static_cast<uint8_t>(random.next());
  return out;
}

const std::vector<std::pair<const char*, Bytes>>& inputs() {
  static const std::vector<std::pair<const char*, Bytes>> all = {
      {"empty", {}},
      {"one byte", {0x2A}},
      {"tiny", text("boo!")},
      {"one long run", Bytes(100000, 0xFF)},
      {"mixed 1 MB", mixed(1 << 20, 7)},
      {"noise over several stored blocks", noise(200000, 3)},
  };
  return all;
}

const Packing kPackings[] = {
    {"zlib stored", 15, 0, Z_DEFAULT_STRATEGY, 0},  {"zlib fixed", 15, 6, Z_FIXED, 1},
    {"zlib dynamic", 15, 9, Z_DEFAULT_STRATEGY, 2}, {"zlib Huffman only", 15, 6, Z_HUFFMAN_ONLY, 2},
    {"gzip dynamic", 31, 6, Z_DEFAULT_STRATEGY, 2},
};

TEST(InflateTest, UnpacksWhatZlibPacksInEveryBlockType) {
  for (const auto& packing : kPackings) {
    for (const auto& [name, data] : inputs()) {
      SCOPED_TRACE(std::string(packing.name) + ", " + name);
      const Bytes packed = zlibPack(data, packing);
      const size_t headerSize = packing.windowBits == 31 ? 10 : 2;
      // zlib picks the block type by what pays: the longer inputs that repeat show the named one.
      if (data.size() > 1000 && (packing.blockType == 0 || data != inputs().back().second)) {
        EXPECT_EQ((packed[headerSize] >> 1) & 3, packing.blockType);
      }
      const auto unpacked = inflateBytes(packed);
      ASSERT_TRUE(unpacked);
      EXPECT_TRUE(*unpacked == data);
    }
  }
}

TEST(InflateTest, SkipsEveryOptionalGzipHeaderField) {
  char name[] = "look.png", comment[] = "a kept look";
  Bytef extra[] = {'G', 'G', 2, 0, 1, 2};
  gz_header header{};
  header.name = reinterpret_cast<Bytef*>(name);
  header.comment = reinterpret_cast<Bytef*>(comment);
  header.extra = extra;
  header.extra_len = sizeof extra;
  header.hcrc = 1;
  const Bytes data = mixed(5000, 11);
  Bytes packed = zlibPack(data, kPackings[4], &header);
  EXPECT_EQ(packed[3], 2 | 4 | 8 | 16);
  EXPECT_EQ(inflateBytes(packed), data);

  const size_t headerCrcAt = 10 + 2 + sizeof extra + sizeof name + sizeof comment;
  packed[headerCrcAt] ^= 1;
  EXPECT_FALSE(zlibUnpack(packed));
  EXPECT_FALSE(inflateBytes(packed)) << "a header checksum that does not match";
}

TEST(InflateTest, IgnoresBytesAfterTheStream) {
  const Bytes data = text("a spider web for her hair");
  Bytes packed = zlibPack(data, kPackings[2]);
  packed.insert(packed.end(), {1, 2, 3});
  EXPECT_EQ(inflateBytes(packed), data);
}

// Every prefix of a stream is short of its end or of its checksum.
TEST(InflateTest, RefusesEveryTruncation) {
  for (const auto& packing : kPackings) {
    const Bytes packed = zlibPack(mixed(3000, 5), packing);
    for (size_t size = 0; size < packed.size(); ++size) {
      const Bytes cut(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(size));
      ASSERT_FALSE(inflateBytes(cut)) << packing.name << " cut to " << size << " of " << packed.size();
    }
  }
}

// A changed byte anywhere either breaks the stream or changes what it unpacks to: either
// way we must come out where zlib does, which also covers the Huffman tables' edge cases.
TEST(InflateTest, AgreesWithZlibOnEveryChangedByte) {
  for (const auto& packing : kPackings) {
    const Bytes packed = zlibPack(mixed(2000, 9), packing);
    for (size_t at = 0; at < packed.size(); ++at) {
      for (const uint8_t flip : {0x01, 0x10, 0xFF}) {
        Bytes changed = packed;
        changed[at] ^= flip;
        ASSERT_EQ(inflateBytes(changed), zlibUnpack(changed)) << packing.name << " byte " << at << " ^ " << int{flip};
      }
    }
  }
}

// Hand-made streams, each with one fault, for the faults changed bytes rarely reach.
class StreamWriter {
 public:
  // Least significant bit first; bits beyond the value's 32 are zeros (a long run of them).
  StreamWriter& bits(uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bit(i < 32 ? (value >> i) & 1 : 0);
    return *this;
  }
  StreamWriter& code(uint32_t value, int count) {  // Huffman codes go first bit first
    for (int i = count - 1; i >= 0; --i) bit((value >> i) & 1);
    return *this;
  }
  StreamWriter& bytes(const Bytes& b) {
    while (used_ != 0) bit(0);
    out_.insert(out_.end(), b.begin(), b.end());
    return *this;
  }
  // A zlib stream around the blocks, its checksum that of `unpacked`.
  Bytes zlib(const Bytes& unpacked = {}) {
    Bytes z(2 + out_.size());
    z[0] = 0x78;
    z[1] = 0x9C;
    std::copy(out_.begin(), out_.end(), z.begin() + 2);
    const uint32_t check = ::adler32(1, unpacked.data(), static_cast<uInt>(unpacked.size()));
    for (int shift = 24; shift >= 0; shift -= 8) z.push_back(static_cast<uint8_t>(check >> shift));
    return z;
  }

 private:
  void bit(uint32_t b) {
    if (used_ == 0) out_.push_back(0);
    out_.back() |= static_cast<uint8_t>(b << used_);
    used_ = (used_ + 1) % 8;
  }
  Bytes out_;
  int used_ = 0;
};

TEST(InflateTest, RefusesBrokenStreams) {
  constexpr uint32_t kEnd = 0;                // fixed code of the end of a block: 7 bits
  constexpr uint32_t kLength3 = 1;            // fixed code of symbol 257: 7 bits
  constexpr uint32_t kLiteralA = 0x30 + 'a';  // 8 bits
  const Bytes a = text("a");
  const Bytes okFixed = StreamWriter().bits(1, 1).bits(1, 2).code(kLiteralA, 8).code(kEnd, 7).zlib(a);
  ASSERT_EQ(inflateBytes(okFixed), a) << "the well-made stream the faulty ones depart from";

  Bytes badChecksum = okFixed;
  badChecksum.back() ^= 1;
  Bytes badHeader = okFixed;
  badHeader[1] ^= 1;
  Bytes presetDictionary = okFixed;
  presetDictionary[1] = 0xBB;  // 0x78BB is a multiple of 31 with the dictionary flag
  Bytes gzipBadCrc = zlibPack(a, kPackings[4]);
  gzipBadCrc[gzipBadCrc.size() - 8] ^= 1;
  Bytes gzipBadSize = zlibPack(a, kPackings[4]);
  gzipBadSize[gzipBadSize.size() - 4] ^= 1;
  Bytes gzipBadMethod = zlibPack(a, kPackings[4]);
  gzipBadMethod[2] = 7;

  const std::vector<std::pair<const char*, Bytes>> cases = {
      {"nothing", {}},
      {"one byte", {0x78}},
      {"bad adler-32", badChecksum},
      {"bad header check", badHeader},
      {"a preset dictionary", presetDictionary},
      {"gzip bad crc-32", gzipBadCrc},
      {"gzip bad length", gzipBadSize},
      {"gzip unknown method", gzipBadMethod},
      {"distance before the start",
       StreamWriter().bits(1, 1).bits(1, 2).code(kLength3, 7).code(0, 5).code(kEnd, 7).zlib()},
      {"distance one past the output",
       StreamWriter().bits(1, 1).bits(1, 2).code(kLiteralA, 8).code(kLength3, 7).code(1, 5).code(kEnd, 7).zlib()},
      {"distance code 30",
       StreamWriter().bits(1, 1).bits(1, 2).code(kLiteralA, 8).code(kLength3, 7).code(30, 5).zlib(a)},
      {"literal code 286", StreamWriter().bits(1, 1).bits(1, 2).code(0xC0 + 6, 8).code(kEnd, 7).zlib()},
      {"block type 3", StreamWriter().bits(1, 1).bits(3, 2).zlib()},
      {"stored length not matching its complement",
       StreamWriter().bits(1, 1).bits(0, 2).bytes({1, 0, 0xFE, 0xFE, 'a'}).zlib(a)},
      {"stored block longer than the data",
       StreamWriter().bits(1, 1).bits(0, 2).bytes({9, 0, 0xF6, 0xFF, 'a'}).zlib(a)},
      {"no last block", StreamWriter().bits(0, 1).bits(1, 2).code(kEnd, 7).zlib()},
      // Dynamic headers: 5 bits literal count - 257, 5 bits distance count - 1, 4 bits code-length count - 4.
      {"287 literal codes", StreamWriter().bits(1, 1).bits(2, 2).bits(30, 5).bits(0, 5).bits(15, 4).bits(0, 60).zlib()},
      {"31 distance codes", StreamWriter().bits(1, 1).bits(2, 2).bits(0, 5).bits(30, 5).bits(15, 4).bits(0, 60).zlib()},
      // Code-length code lengths in their order 16 17 18 0 8 ...: three of length 1.
      {"over-full code-length code", StreamWriter()
                                         .bits(1, 1)
                                         .bits(2, 2)
                                         .bits(0, 5)
                                         .bits(0, 5)
                                         .bits(0, 4)
                                         .bits(1, 3)
                                         .bits(1, 3)
                                         .bits(1, 3)
                                         .bits(0, 3)
                                         .zlib()},
      // One code of length 2 (for symbol 0) leaves the code-length code incomplete.
      {"incomplete code-length code", StreamWriter()
                                          .bits(1, 1)
                                          .bits(2, 2)
                                          .bits(0, 5)
                                          .bits(0, 5)
                                          .bits(0, 4)
                                          .bits(0, 3)
                                          .bits(0, 3)
                                          .bits(0, 3)
                                          .bits(2, 3)
                                          .bits(0, 20)
                                          .zlib()},
      // Symbols 16 and 18 of length 1: a repeat with nothing before it to repeat.
      {"repeat first", StreamWriter()
                           .bits(1, 1)
                           .bits(2, 2)
                           .bits(0, 5)
                           .bits(0, 5)
                           .bits(0, 4)
                           .bits(1, 3)
                           .bits(0, 3)
                           .bits(1, 3)
                           .bits(0, 3)
                           .code(0, 1)
                           .bits(0, 2)
                           .zlib()},
      // Symbols 18 (zeros) of length 1 and 0 of length 1: 258 zeros leave no end-of-block code.
      {"no end-of-block code", StreamWriter()
                                   .bits(1, 1)
                                   .bits(2, 2)
                                   .bits(0, 5)
                                   .bits(0, 5)
                                   .bits(0, 4)
                                   .bits(0, 3)
                                   .bits(0, 3)
                                   .bits(1, 3)
                                   .bits(1, 3)
                                   .code(1, 1)
                                   .bits(127, 7)
                                   .code(1, 1)
                                   .bits(109, 7)
                                   .zlib()},
  };
  for (const auto& [name, packed] : cases) {
    EXPECT_FALSE(zlibUnpack(packed)) << name << ": the case itself is not broken";
    EXPECT_FALSE(inflateBytes(packed)) << name;
  }
}

TEST(InflateTest, RefusesAStreamUnpackingPast64MB) {
  const Bytes zeros((64u << 20) + 1, 0);
  EXPECT_FALSE(inflateBytes(zlibPack(zeros, kPackings[2])));
}

TEST(DeflateTest, PacksWhatZlibAndOurInflateUnpack) {
  for (const auto& [name, data] : inputs()) {
    SCOPED_TRACE(name);
    const Bytes packed = deflateBytes(data.data(), data.size());
    EXPECT_EQ(zlibUnpack(packed), data);
    EXPECT_EQ(inflateBytes(packed), data);
    // Stored blocks cap the growth of noise; repeats shrink.
    EXPECT_LE(packed.size(), data.size() + 5 * (data.size() / 65535 + 1) + 6);
  }
  const Bytes run(100000, 0xFF);
  EXPECT_LT(deflateBytes(run.data(), run.size()).size(), 1000u);
}

// Repeats at the window's far edge and across the blocks' seams. The noise keeps to 64
// values, which the fixed code spells in 8 bits as a stored block would, so that the repeats
// decide which block pays.
TEST(DeflateTest, ReachesBackAcrossTheWholeWindow) {
  Bytes data = noise(40000, 21);
  for (auto& b : data) b &= 0x3F;
  const Bytes head(data.begin(), data.begin() + 300);
  data.insert(data.begin() + 32768, head.begin(), head.end());  // exactly 32768 back
  const Bytes tail(data.begin() + 60000, data.begin() + 70000);
  data.insert(data.end(), tail.begin(), tail.end());
  const Bytes packed = deflateBytes(data.data(), data.size());
  EXPECT_EQ(zlibUnpack(packed), data);
  EXPECT_EQ(inflateBytes(packed), data);
  EXPECT_LT(packed.size(), data.size() - 10000) << "the repeats were found";
}

TEST(ChecksumTest, MatchesZlibWholeAndInPieces) {
  for (const auto& [name, data] : inputs()) {
    SCOPED_TRACE(name);
    const auto size = static_cast<uInt>(data.size());
    EXPECT_EQ(engine::crc32(data.data(), data.size()), ::crc32(0, data.data(), size));
    EXPECT_EQ(engine::adler32(data.data(), data.size()), ::adler32(1, data.data(), size));
    const size_t half = data.size() / 2;
    EXPECT_EQ(engine::crc32(data.data() + half, data.size() - half, engine::crc32(data.data(), half)),
              ::crc32(0, data.data(), size));
    EXPECT_EQ(engine::adler32(data.data() + half, data.size() - half, engine::adler32(data.data(), half)),
              ::adler32(1, data.data(), size));
  }
}

}  // namespace
}  // namespace enginetest
