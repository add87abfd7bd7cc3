// Opening the page in the system's headless Chromium through playwright-core
// (which downloads no browser), recording every request it makes and every
// error it logs.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
let chromium;
try {
  ({ chromium } = require('playwright-core'));
} catch (e) {
  throw new Error(`playwright-core is missing: run npm ci in ${__dirname}`);
}

// Chromium's own background connections fail on a closed network; none of
// them is the page's.
const CHROMIUM_ARGS = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

function findChromium() {
  if (process.env.PLANDRIX_CHROMIUM) return process.env.PLANDRIX_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) return file;
    }
  }
  throw new Error('no chromium on PATH: install Debian\'s chromium or set PLANDRIX_CHROMIUM');
}

// Each page gets a context of its own: its own storage, nothing kept between
// tests. Playwright gives the browser a new empty profile.
async function launch() {
  // With its scroll bars, as a person sees the page (the help list's arrows).
  return chromium.launch({ executablePath: findChromium(), args: CHROMIUM_ARGS, headless: true,
    ignoreDefaultArgs: ['--hide-scrollbars'] });
}

// A page at url; requests and errors are recorded on the returned object.
// The browser speaks Arabic, as the design's own users' do, unless locale
// says otherwise: a first visit takes the page's language from it.
async function openPage(browser, url, { width = 1024, height = 768, clock = false, locale = 'ar-EG' } = {}) {
  const context = await browser.newContext({ viewport: { width, height }, locale });
  const page = await context.newPage();
  // Closing the page closes its context; the browser may be closing too.
  page.on('close', () => context.close().catch(() => {}));
  const opened = { page, requests: [], errors: [] };
  page.on('request', (r) => opened.requests.push(r.url()));
  page.on('console', (m) => {
    if (m.type() === 'error' || m.type() === 'warning') opened.errors.push(`console ${m.type()}: ${m.text()}`);
  });
  page.on('pageerror', (e) => opened.errors.push(`page error: ${e.message}`));
  if (clock) await page.clock.install();
  await page.goto(url);
  return opened;
}

// Bounded waits: the page answers at once, a slow machine within this. A
// wait polls on a timer: on animation frames, as by default, it can stall
// on a loaded machine.
const UNTIL = { timeout: 30000, polling: 100 };

// The two greetings come one after the other; each is closed with its
// button. Their texts, once the caret waits in txtBottom.
async function greeted(opened, { clock = false } = {}) {
  const { page } = opened;
  if (clock) await page.clock.runFor(1000);  // the opening zoom
  const texts = [];
  for (let i = 0; i < 2; ++i) {
    // The second opens as the first closes: it is told apart by its text.
    await page.waitForFunction((before) => {
      const dialog = document.querySelector('#message');
      return dialog.open && dialog.querySelector('.text').innerText !== before;
    }, texts.at(-1), UNTIL);
    texts.push(await page.locator('#message .text').innerText());
    await page.locator('#message button').click();
  }
  await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'txtBottom',
    null, UNTIL);
  return texts;
}

module.exports = { launch, openPage, greeted, UNTIL };
