// Writes the site's service worker from its source: the list of the site's
// files and a version made from their contents, so that a new build is
// kept afresh.
//
// Usage: node offline.js SOURCE OUT SITE_DIR FILE...
'use strict';
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');

const [source, out, site, ...files] = process.argv.slice(2);
const hash = crypto.createHash('sha256');
const names = files.map((file) => path.relative(site, file).split(path.sep).join('/')).sort();
for (const name of names) {
  hash.update(name);
  hash.update(fs.readFileSync(path.join(site, name)));
}
const text = fs.readFileSync(source, 'utf8')
  .replace('/* FILES */[]', JSON.stringify(names))
  .replace('/* VERSION */', hash.digest('hex').slice(0, 16));
fs.writeFileSync(out, text);
