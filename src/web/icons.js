// Draws the window's icon as the PNG files the manifest lists: each of its
// 32 × 32 pixels a square block, as sharp at 512 pixels as at 32.
//
// Usage: node icons.js ICON.txt MANIFEST OUT_DIR
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');

const [iconFile, manifestFile, outDir] = process.argv.slice(2);
const rows = fs.readFileSync(iconFile, 'utf8').trim().split('\n').map((line) => line.split(' '));
const side = rows.length;

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xFFFFFFFF;
  for (const b of bytes) c = crcTable[(c ^ b) & 0xFF] ^ (c >>> 8);
  return (c ^ 0xFFFFFFFF) >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}

function png(size) {
  const block = size / side;
  const raw = Buffer.alloc(size * (1 + 3 * size));
  for (let y = 0; y < size; ++y) {
    const at = y * (1 + 3 * size);
    raw[at] = 0;  // no filter
    const row = rows[Math.floor(y / block)];
    for (let x = 0; x < size; ++x) {
      const hex = row[Math.floor(x / block)];
      for (let k = 0; k < 3; ++k) raw[at + 1 + 3 * x + k] = parseInt(hex.slice(2 * k, 2 * k + 2), 16);
    }
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header[8] = 8;  // bits per channel
  header[9] = 2;  // RGB
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(raw, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}

for (const icon of JSON.parse(fs.readFileSync(manifestFile, 'utf8')).icons) {
  const size = Number(icon.sizes.split('x')[0]);
  if (size % side !== 0) throw new Error(`${icon.sizes}: not a multiple of ${side}`);
  fs.writeFileSync(path.join(outDir, icon.src), png(size));
}
