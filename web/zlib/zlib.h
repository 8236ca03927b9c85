/* The few zlib calls the engine makes, for the web build until the engine carries its own
   inflate and deflate: compress2 writes stored blocks (a valid, uncompressed zlib stream),
   crc32 is the real one, and inflate refuses every stream. */
#ifndef GGP_WEB_ZLIB_H
#define GGP_WEB_ZLIB_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef unsigned char Bytef;
typedef unsigned int uInt;
typedef unsigned long uLong;
typedef uLong uLongf;

#define Z_OK 0
#define Z_STREAM_END 1
#define Z_NO_FLUSH 0
#define Z_DATA_ERROR (-3)
#define Z_BUF_ERROR (-5)
#define Z_DEFAULT_COMPRESSION (-1)

typedef struct z_stream_s {
  const Bytef* next_in;
  uInt avail_in;
  Bytef* next_out;
  uInt avail_out;
} z_stream;

uLong crc32(uLong crc, const Bytef* buf, uInt len);
uLong compressBound(uLong sourceLen);
int compress2(Bytef* dest, uLongf* destLen, const Bytef* source, uLong sourceLen, int level);
int inflateInit2(z_stream* strm, int windowBits);
int inflate(z_stream* strm, int flush);
int inflateEnd(z_stream* strm);

#ifdef __cplusplus
}
#endif

#endif
