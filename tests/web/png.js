// PNG reading and writing for the browser test: enough to read the game's own pictures (8-bit
// RGB or RGBA, not interlaced) with every chunk's CRC checked, and to write a diff picture.
'use strict';

const zlib = require('zlib');

const SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

const CRC_TABLE = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c >>> 0;
  }
  return table;
})();

function crc32(bytes) {
  let crc = 0xffffffff;
  for (let i = 0; i < bytes.length; i++) crc = CRC_TABLE[(crc ^ bytes[i]) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

// The chunks in order, each {type, data}; throws on a bad signature, length or CRC.
function chunks(bytes) {
  const b = Buffer.from(bytes.buffer, bytes.byteOffset, bytes.length);
  if (b.length < 8 || !b.subarray(0, 8).equals(SIGNATURE)) throw new Error('not a PNG: bad signature');
  const out = [];
  for (let at = 8; at < b.length;) {
    if (at + 12 > b.length) throw new Error(`chunk header past the end at ${at}`);
    const length = b.readUInt32BE(at);
    const end = at + 8 + length;
    if (end + 4 > b.length) throw new Error(`chunk at ${at} runs past the end`);
    const type = b.toString('latin1', at + 4, at + 8);
    if (crc32(b.subarray(at + 4, end)) !== b.readUInt32BE(end)) throw new Error(`${type} chunk: bad CRC`);
    out.push({type, data: b.subarray(at + 8, end)});
    at = end + 4;
    if (type === 'IEND') break;
  }
  return out;
}

// {width, height} from the IHDR chunk, which must come first.
function header(bytes) {
  const first = chunks(bytes)[0];
  if (!first || first.type !== 'IHDR' || first.data.length !== 13) throw new Error('no IHDR first');
  return {
    width: first.data.readUInt32BE(0),
    height: first.data.readUInt32BE(4),
    depth: first.data[8],
    colour: first.data[9],
    interlace: first.data[12],
  };
}

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// {width, height, rgba: Uint8Array}; throws on anything but a whole, well-made picture.
function decode(bytes) {
  const all = chunks(bytes);
  const h = header(bytes);
  if (all[all.length - 1].type !== 'IEND') throw new Error('no IEND');
  if (h.depth !== 8 || (h.colour !== 6 && h.colour !== 2) || h.interlace !== 0) {
    throw new Error(`unsupported PNG: depth ${h.depth}, colour type ${h.colour}, interlace ${h.interlace}`);
  }
  const channels = h.colour === 6 ? 4 : 3;
  const raw = zlib.inflateSync(Buffer.concat(all.filter((c) => c.type === 'IDAT').map((c) => c.data)));
  const stride = h.width * channels;
  if (raw.length !== (stride + 1) * h.height) throw new Error('IDAT holds the wrong number of bytes');
  const rows = new Uint8Array(stride * h.height);
  for (let y = 0; y < h.height; y++) {
    const filter = raw[y * (stride + 1)];
    if (filter > 4) throw new Error(`row ${y}: filter ${filter}`);
    for (let i = 0; i < stride; i++) {
      const x = raw[y * (stride + 1) + 1 + i];
      const a = i >= channels ? rows[y * stride + i - channels] : 0;
      const b = y > 0 ? rows[(y - 1) * stride + i] : 0;
      const c = y > 0 && i >= channels ? rows[(y - 1) * stride + i - channels] : 0;
      const predicted = [0, a, b, (a + b) >> 1, paeth(a, b, c)][filter];
      rows[y * stride + i] = (x + predicted) & 0xff;
    }
  }
  if (channels === 4) return {width: h.width, height: h.height, rgba: rows};
  const rgba = new Uint8Array(h.width * h.height * 4);
  for (let p = 0; p < h.width * h.height; p++) {
    rgba.set(rows.subarray(p * 3, p * 3 + 3), p * 4);
    rgba[p * 4 + 3] = 255;
  }
  return {width: h.width, height: h.height, rgba};
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const tail = Buffer.alloc(4);
  tail.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, tail]);
}

function encode({width, height, rgba}) {
  const raw = Buffer.alloc((width * 4 + 1) * height);
  for (let y = 0; y < height; y++) {
    Buffer.from(rgba.buffer, rgba.byteOffset + y * width * 4, width * 4).copy(raw, y * (width * 4 + 1) + 1);
  }
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(width, 0);
  ihdr.writeUInt32BE(height, 4);
  ihdr[8] = 8;
  ihdr[9] = 6;
  return Buffer.concat([SIGNATURE, chunk('IHDR', ihdr), chunk('IDAT', zlib.deflateSync(raw)), chunk('IEND', Buffer.alloc(0))]);
}

module.exports = {crc32, header, decode, encode};
