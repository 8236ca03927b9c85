/*
 * Computes CRC-32 checksums and wraps bytes as a zlib stream without compressing them: compress2
 * copies the input into stored blocks and closes with an Adler-32 sum, whatever level is asked
 * for. Callers size the output with compressBound, which compress2 checks before it writes.
 */
#include "zlib.h"

#include <string.h>

uLong crc32(uLong crc, const Bytef* buf, uInt len) {
  static uLong table[256];
  /* Entry 1 is non-zero once filled, so it doubles as the sign that the table is ready. */
  if (!table[1]) {
    for (uLong n = 0; n < 256; ++n) {
      uLong c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320UL ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
  }
  crc = ~crc & 0xffffffffUL;
  for (uInt i = 0; i < len; ++i) crc = table[(crc ^ buf[i]) & 0xff] ^ (crc >> 8);
  return ~crc & 0xffffffffUL;
}

enum { kStoredBlock = 65535 };

/* Each block costs 5 header bytes; the other 6 are the 2-byte stream header and the 4-byte
   checksum. Empty input gives 11. */
uLong compressBound(uLong sourceLen) { return sourceLen + (sourceLen / kStoredBlock + 1) * 5 + 6; }

int compress2(Bytef* dest, uLongf* destLen, const Bytef* source, uLong sourceLen, int level) {
  (void)level;
  if (*destLen < compressBound(sourceLen)) return Z_BUF_ERROR;
  Bytef* out = dest;
  *out++ = 0x78; /* deflate, 32 KB window */
  *out++ = 0x01; /* no preset dictionary, check bits */
  uLong a = 1, b = 0;
  uLong left = sourceLen;
  /* Runs once even for empty input, since the stream needs a final block. */
  do {
    const uLong n = left < kStoredBlock ? left : kStoredBlock;
    *out++ = n == left ? 1 : 0; /* the last block says so */
    *out++ = (Bytef)(n & 0xff);
    *out++ = (Bytef)(n >> 8);
    *out++ = (Bytef)(~n & 0xff);
    *out++ = (Bytef)((~n >> 8) & 0xff);
    memcpy(out, source, n);
    for (uLong i = 0; i < n; ++i) {
      a = (a + source[i]) % 65521;
      b = (b + a) % 65521;
    }
    out += n;
    source += n;
    left -= n;
  } while (left > 0);
  const uLong adler = (b << 16) | a;
  *out++ = (Bytef)(adler >> 24);
  *out++ = (Bytef)(adler >> 16);
  *out++ = (Bytef)(adler >> 8);
  *out++ = (Bytef)adler;
  *destLen = (uLongf)(out - dest);
  return Z_OK;
}

int inflateInit2(z_stream* strm, int windowBits) {
  (void)strm;
  (void)windowBits;
  return Z_OK;
}

int inflate(z_stream* strm, int flush) {
  (void)strm;
  (void)flush;
  return Z_DATA_ERROR;
}

int inflateEnd(z_stream* strm) {
  (void)strm;
  return Z_OK;
}
