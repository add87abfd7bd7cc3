// The page's figures, measured (a benchmark, not a test): the bundle's size
// without the fonts and with them, the whole site raw and compressed; the
// time from opening the file to an interactive sheet in headless Chromium;
// the first paint from a local server, unthrottled and under a 4× CPU
// throttle (a phone's processor); one press that plots the cubic in the
// browser beside the native press. Prints one table.
//
// Usage: node figures.js SITE_DIR [NATIVE_BENCH] [RUNS]
//   NATIVE_BENCH: build-rel/bench/plandrix-bench, for the native press
'use strict';
const { execFileSync, spawn } = require('node:child_process');
const net = require('node:net');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { pathToFileURL } = require('node:url');
const { launch, openPage } = require('./browser');

const site = path.resolve(process.argv[2]);
const nativeBench = process.argv[3];
const runs = Number(process.argv[4] || 7);

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};
const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KB`;

function siteFiles(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) => {
    const file = path.join(dir, e.name);
    return e.isDirectory() ? siteFiles(file) : [file];
  });
}

function sizes() {
  const files = siteFiles(site);
  const sum = (list, f) => list.reduce((n, file) => n + f(fs.readFileSync(file)), 0);
  const code = files.filter((f) => path.basename(f) !== 'fonts.css');
  const gz = (data) => zlib.gzipSync(data, { level: 9 }).length;
  return {
    code: sum(code, (d) => d.length),
    codeGzip: sum(code, gz),
    all: sum(files, (d) => d.length),
    allGzip: sum(files, gz),
    fonts: fs.statSync(path.join(site, 'fonts.css')).size,
  };
}

// From the navigation's start to the sheet built and the model loaded, and
// to the first greeting on screen, by the page's own clock.
async function opening(browser) {
  const url = pathToFileURL(path.join(site, 'index.html')).href;
  const ready = [];
  const greeted = [];
  for (let i = 0; i < runs; ++i) {
    const { page } = await openPage(browser, url);
    ready.push(await (await page.waitForFunction(
      () => document.body.dataset.state === 'running' && performance.now())).jsonValue());
    greeted.push(await (await page.waitForFunction(
      () => document.querySelector('#message').open && performance.now())).jsonValue());
    await page.close();
  }
  return { ready: median(ready), greeted: median(greeted) };
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
    server.on('error', reject);
  });
}

// The first paint of the page from a local server, by the page's own clock,
// with the CPU slowed by rate (1: as it is), each load in a fresh context
// (no service worker, nothing cached yet).
async function firstPaint(browser, origin, rate) {
  const times = [];
  for (let i = 0; i < runs; ++i) {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate });
    await page.goto(`${origin}/index.html`);
    const paint = await (await page.waitForFunction(() => {
      const entry = performance.getEntriesByName('first-contentful-paint')[0];
      return entry && entry.startTime;
    }, null, { polling: 50, timeout: 60000 })).jsonValue();
    const ready = await (await page.waitForFunction(
      () => document.body.dataset.state === 'running' && performance.now(), null,
      { polling: 50, timeout: 60000 })).jsonValue();
    times.push({ paint, ready });
    await context.close();
  }
  return { paint: median(times.map((t) => t.paint)), ready: median(times.map((t) => t.ready)) };
}

async function served(browser) {
  const port = await freePort();
  const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', site],
    { stdio: 'ignore' });
  const origin = `http://127.0.0.1:${port}`;
  try {
    for (let tries = 0; ; ++tries) {
      try {
        await fetch(`${origin}/index.html`);
        break;
      } catch (e) {
        if (tries > 50) throw e;
        await new Promise((r) => setTimeout(r, 100));
      }
    }
    const plain = await firstPaint(browser, origin, 1);
    const throttled = await firstPaint(browser, origin, 4);
    return { plain, throttled };
  } finally {
    server.kill();
  }
}

// One Command4 press on the cubic (x − 3)^3: the model alone (a window with
// no callbacks), and the page's press, which also draws the curve.
async function cubicPress(browser) {
  const url = pathToFileURL(path.join(site, 'index.html')).href;
  const { page } = await openPage(browser, url);
  await page.waitForFunction(() => document.body.dataset.state === 'running');
  const times = await page.evaluate((count) => {
    const { module } = Plandrix.app;
    const time = (model) => {
      model.raise('mnuFunc', module.Event.Click, 1);
      ['1', '1', '-3', '0', '0', '3'].forEach((t, i) => model.setText(`Text${8 + i}`, t));
      const each = [];
      for (let i = 0; i < count; ++i) {
        const start = performance.now();
        model.raise('Command4', module.Event.Click, 0);
        each.push(performance.now() - start);
      }
      return each;
    };
    const bare = new module.Window({});
    bare.raise('frmPlandrix', module.Event.Load, 0);
    const model = time(bare);
    bare.delete();
    return { model, page: null };
  }, 3 * runs);
  // The page's own model, greeted first, pressed as a pupil presses it.
  await page.waitForFunction(() => document.querySelector('#message').open);
  while (await page.locator('#message[open]').count()) {
    await page.locator('#message[open] button').click();
    await page.waitForTimeout(50);
  }
  times.page = await page.evaluate((count) => {
    const { app, module } = Plandrix;
    const model = app.model;
    model.raise('mnuFunc', app.module.Event.Click, 1);
    ['1', '1', '-3', '0', '0', '3'].forEach((t, i) => model.setText(`Text${8 + i}`, t));
    const each = [];
    for (let i = 0; i < count; ++i) {
      const start = performance.now();
      app.raise('Command4');
      each.push(performance.now() - start);
    }
    return each;
  }, 3 * runs);
  await page.close();
  return { model: median(times.model), page: median(times.page) };
}

function nativePress() {
  if (!nativeBench) return null;
  const out = execFileSync(nativeBench, ['--benchmark_filter=Press/Command4 cubic$',
    '--benchmark_repetitions=5', '--benchmark_format=json'], { encoding: 'utf8' });
  const rows = JSON.parse(out).benchmarks.filter((b) => b.aggregate_name === 'median');
  const row = rows[0];
  const scale = { ns: 1e-6, us: 1e-3, ms: 1 }[row.time_unit];
  return row.real_time * scale;
}

(async () => {
  const s = sizes();
  const browser = await launch();
  try {
    const open = await opening(browser);
    const paint = await served(browser);
    const press = await cubicPress(browser);
    const native = nativePress();
    const lines = [
      ['bundle without fonts (goal ≤ 1.5 MB)', `${kb(s.code)} (${kb(s.codeGzip)} gzipped)`],
      ['fonts (fonts.css, WOFF2 inside)', kb(s.fonts)],
      ['whole site, raw (goal ≤ 1.5 MB)', kb(s.all)],
      ['whole site, gzipped', kb(s.allGzip)],
      ['whole site, gzipped / raw', `${(s.allGzip / s.all).toFixed(2)}`],
      [`first paint from a local server (median of ${runs})`, `${paint.plain.paint.toFixed(0)} ms`],
      ['first paint, 4× CPU throttle (goal ≤ 1.5 s)', `${paint.throttled.paint.toFixed(0)} ms`],
      ['first paint, throttled / unthrottled', `${(paint.throttled.paint / paint.plain.paint).toFixed(1)}×`],
      ['sheet ready from a local server', `${paint.plain.ready.toFixed(0)} ms`],
      ['sheet ready, 4× CPU throttle', `${paint.throttled.ready.toFixed(0)} ms`],
      ['sheet ready, throttled / unthrottled', `${(paint.throttled.ready / paint.plain.ready).toFixed(1)}×`],
      [`file:// to the sheet built and loaded (median of ${runs})`, `${open.ready.toFixed(0)} ms`],
      [`file:// to the first greeting, after the zoom (median of ${runs})`, `${open.greeted.toFixed(0)} ms`],
      ['cubic press, the model in the browser', `${press.model.toFixed(2)} ms`],
      ['cubic press on the page, with drawing', `${press.page.toFixed(2)} ms`],
    ];
    if (native !== null) {
      lines.push(['cubic press, native (plandrix-bench)', `${native.toFixed(2)} ms`]);
      lines.push(['browser model / native (goal ≤ 2×)', `${(press.model / native).toFixed(1)}×`]);
      lines.push(['page with drawing / native', `${(press.page / native).toFixed(1)}×`]);
    }
    const wide = Math.max(...lines.map((l) => l[0].length));
    for (const [what, figure] of lines) console.log(`${what.padEnd(wide)}  ${figure}`);
  } finally {
    await browser.close();
  }
})();
