// Writes the page's fonts.css: one @font-face for each WOFF2 file, the font
// inside the rule as a data: URL, since a page opened from file:// may load
// no font file of its own.
//
// Usage: node fontfaces.js OUT.css 'FAMILY|WEIGHT|UNICODES|FILE.woff2'...
'use strict';
const fs = require('node:fs');

const [out, ...faces] = process.argv.slice(2);
const rules = faces.map((face) => {
  const [family, weight, unicodes, file] = face.split('|');
  const data = fs.readFileSync(file).toString('base64');
  return `@font-face {
  font-family: "${family}";
  font-weight: ${weight};
  font-style: normal;
  font-display: block;
  unicode-range: ${unicodes.split(',').join(', ')};
  src: url(data:font/woff2;base64,${data}) format("woff2");
}
`;
});
fs.writeFileSync(out, `/* Written by the build from Debian's font packages. */\n${rules.join('')}`);
