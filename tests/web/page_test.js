// The page in headless Chromium, opened from file:// as a teacher opens it
// from a USB stick (and once from a local server): it greets, solves, plots,
// converts, explains and names the box of an error as the desktop does, by
// keyboard as well as by mouse, and asks for nothing beyond its own files.
//
// Usage: node page_test.js SITE_DIR SCREENSHOT_DIR
'use strict';
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { test, before, after } = require('node:test');
const { launch, openPage, greeted } = require('./browser');

const site = path.resolve(process.argv[2]);
const shots = path.resolve(process.argv[3]);
const pageUrl = pathToFileURL(path.join(site, 'index.html')).href;
// Bounded waits: the page answers at once, a slow machine within this. A
// wait polls on a timer: on animation frames, as by default, it can stall
// on a loaded machine.
const WAIT = 30000;
const UNTIL = { timeout: WAIT, polling: 100 };

let browser;
before(async () => {
  fs.mkdirSync(shots, { recursive: true });
  browser = await launch();
});
after(async () => {
  if (browser) await browser.close();
});

async function open(options) {
  const opened = await openPage(browser, pageUrl, options);
  opened.greetings = await greeted(opened, options);
  return opened;
}

// Every control the page raised, as the model was asked: [name, index].
async function spyOnRaise(page) {
  await page.evaluate(() => {
    const model = Plandrix.app.model;
    const raise = model.raise.bind(model);
    self.raised = [];
    model.raise = (name, event, index) => {
      if (!/^Timer/.test(name)) self.raised.push([name, index]);
      return raise(name, event, index);
    };
  });
}

async function typeInto(page, first, texts) {
  for (const [i, text] of texts.entries()) {
    const box = page.locator(`#Text${first + i}`);
    await box.focus();
    await box.press('Control+A');
    if (text === '') await box.press('Delete'); else await page.keyboard.type(text);
  }
}

const value = (page, id) => page.locator(`#${id}`).inputValue();
// A table's colour (#RRGGBB) as the page's computed style writes it.
const rgb = (hex) => `rgb(${[1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16)).join(', ')})`;

function ownFiles(requests) {
  return requests.filter((url) => !url.startsWith(pathToFileURL(site).href + '/') && !url.startsWith('data:'));
}

test('from file://: greets twice, then the caret waits in txtBottom; nothing but its own files', async () => {
  const opened = await open();
  assert.equal(opened.greetings.length, 2);
  assert.match(opened.greetings[0], /السلام عليكم ورحمة الله وبركاتة/);
  assert.match(opened.greetings[1], /لاتنسونا بالدعاء/);
  assert.equal(await opened.page.evaluate(() => document.body.dataset.state), 'running');
  assert.deepEqual(ownFiles(opened.requests), []);
  assert.deepEqual(opened.errors, []);
  await opened.page.close();
});

test('from file:// the Content-Security-Policy holds: no connection, no inline or made-up code', async () => {
  const { page } = await open();
  const refused = await page.evaluate(async () => {
    const violations = [];
    document.addEventListener('securitypolicyviolation', (e) => violations.push(e.effectiveDirective));
    const tries = [
      () => fetch('tables.js'),
      () => fetch('http://127.0.0.1:9/'),
      () => new Promise((resolve) => {
        const img = new Image();
        img.onerror = resolve;
        img.src = 'http://127.0.0.1:9/x.png';
      }),
      () => {
        const script = document.createElement('script');
        script.textContent = 'self.injected = true;';
        document.body.appendChild(script);
      },
      () => Function('return 1')(),
    ];
    for (const attempt of tries) {
      try {
        await attempt();
      } catch (e) {
        // refused, as it should be
      }
    }
    // The reports come as events of their own: wait for the four, a bounded time.
    for (let i = 0; i < 100 && new Set(violations).size < 4; ++i) {
      await new Promise((r) => setTimeout(r, 50));
    }
    return { violations: [...new Set(violations)].sort(), injected: Boolean(self.injected) };
  });
  assert.deepEqual(refused, { violations: ['connect-src', 'img-src', 'script-src', 'script-src-elem'], injected: false });
  await page.close();
});

test('Tab walks the designed focus order; Enter in each box presses its panel\'s button', async () => {
  const { page, errors } = await open();
  const tables = await page.evaluate(() => Plandrix.tables);
  const order = tables.controls.filter((c) => c.focus >= 0).sort((a, b) => a.focus - b.focus).map((c) => c.name);
  const walked = [await page.evaluate(() => document.activeElement.id)];
  for (let i = 1; i < order.length; ++i) {
    await page.keyboard.press('Tab');
    walked.push(await page.evaluate(() => document.activeElement.id));
  }
  assert.deepEqual(walked, order);

  await spyOnRaise(page);
  const pressed = [];
  const expected = [];
  for (const panel of tables.panels) {
    // A box another panel owns presses that panel's button.
    for (const { box } of panel.boxes.filter((b) => b.use !== 'shared')) {
      // The number box converts a fraction to a decimal, anything else the other way.
      for (const [text, button] of panel.chooses ? [['0.5', 'cmdDecimal'], ['3/4', 'cmdFraction']] : [['', panel.button]]) {
        await page.locator(`#${box}`).fill(text);
        await page.locator(`#${box}`).press('Enter');
        // A press on empty boxes ends in an error's message: close it.
        if (await page.locator('#message[open]').count()) await page.locator('#message[open] button').click();
        // The next key waits until the message has let the model go.
        await page.waitForFunction(() => !Plandrix.app.presenter.busy, null, UNTIL);
        pressed.push(`${box}: ${(await page.evaluate(() => self.raised.splice(0)).then((r) => r.map((x) => x[0]).join(',')))}`);
        expected.push(`${box}: ${button}`);
      }
    }
  }
  assert.deepEqual(pressed, expected);
  assert.deepEqual(errors, []);
  await page.close();
});

test('|2x − 3| = 5 typed and Enter: 4 and −1 in the result boxes; the steps keep both roots', async () => {
  const { page, errors } = await open();
  await typeInto(page, 1, ['1', '2', '-3', '0', '5']);
  await page.keyboard.press('Enter');
  assert.equal(await value(page, 'Text6'), '4');
  assert.equal(await value(page, 'Text7'), '-1');

  // F2 opens the steps beside the sheet, right to left, the English under each line.
  await page.keyboard.press('F2');
  const side = page.locator('#side');
  await side.waitFor({ timeout: WAIT });
  assert.equal(await side.getAttribute('dir'), 'rtl');
  const steps = await page.evaluate(() => [...document.querySelectorAll('#side .steps li')].map((li) => ({
    kind: li.dataset.kind,
    cls: li.className,
    lines: [...li.children].map((p) => ({ dir: p.dir, text: p.textContent, colour: getComputedStyle(p).color })),
  })));
  // Each line is the core's typeset sentence, word for word and sign for sign.
  const model = await page.evaluate(() => {
    const text = (html) => {
      const t = document.createElement('template');
      t.innerHTML = html;
      return t.content.textContent;
    };
    return Plandrix.app.model.stepsMathml().map((s) => [text(s.arabic), text(s.english)]);
  });
  assert.equal(steps.length, model.length);
  steps.forEach((step, i) => {
    assert.deepEqual(step.lines.map((l) => l.dir), ['rtl', 'ltr'], JSON.stringify(step));
    assert.ok(step.lines[0].text.endsWith(model[i][0]), `${step.lines[0].text} | ${model[i][0]}`);
    assert.ok(step.lines[1].text.endsWith(model[i][1]), `${step.lines[1].text} | ${model[i][1]}`);
  });
  // The copy button keeps the plain text.
  assert.equal(await page.evaluate(() => Plandrix.app.steps.copyText()),
    await page.evaluate(() => Plandrix.app.model.stepsText()));
  const kept = steps.filter((s) => s.cls === 'kept');
  assert.ok(kept.length >= 2, JSON.stringify(steps.map((s) => s.cls)));
  for (const step of kept) {
    assert.ok(step.lines.every((l) => l.text.startsWith('✔ ')), JSON.stringify(step.lines));
    assert.equal(step.lines[0].colour, 'rgb(0, 107, 31)');
  }
  // The panel's state is the one setting kept.
  assert.deepEqual(await page.evaluate(() => ({ ...localStorage })),
    { 'plandrix.settings': JSON.stringify({ stepsOpen: true }) });
  assert.deepEqual(errors, []);
  await page.close();
});

// The typeset steps of the README's equations: [what, panel's first box, texts, button, the
// MathML elements its steps must hold].
const TYPESET = [
  ['2^x = 8', 20, ['2', '1', '0', '1', '8', '0', '1', '1'], 'Command5', ['msup']],
  ['log2(x) + log2(x + 2) = log2(8)', 29, ['1', '0', '1', '2', '2', '', '2', '8'], 'Command6', ['mfrac', 'msqrt']],
];

// The formulas in the steps panel: in each language, the elements of each kind.
async function formulas(page) {
  return page.evaluate(() => {
    const count = (language) => {
      const maths = [...document.querySelectorAll(`#side .steps p.${language} math`)];
      const kinds = {};
      for (const e of maths.flatMap((m) => [m, ...m.querySelectorAll('*')])) kinds[e.localName] = (kinds[e.localName] || 0) + 1;
      return { kinds, dirs: [...new Set(maths.map((m) => m.getAttribute('dir')))] };
    };
    return { ar: count('ar'), en: count('en') };
  });
}

test('the steps as the books write them: MathML formulas, right to left in Arabic, in the math font', async () => {
  const { page, errors } = await open({ width: 1366, height: 768 });
  for (const [what, first, texts, button, elements] of TYPESET) {
    await typeInto(page, first, texts);
    await page.locator(`#${button}`).click();
    if (what === TYPESET[0][0]) await page.keyboard.press('F2');
    await page.locator('#side .steps math').first().waitFor({ timeout: WAIT });
    const got = await formulas(page);
    assert.deepEqual(got.ar.dirs, ['rtl'], what);
    assert.deepEqual(got.en.dirs, [null], what);
    for (const e of elements) {
      assert.ok(got.ar.kinds[e] > 0 && got.en.kinds[e] > 0, `${what}: ${e} in ${JSON.stringify(got)}`);
    }
    // A root the check rejects keeps its colour and mark beside its formulas.
    const rejected = await page.evaluate(() => [...document.querySelectorAll('#side .steps li.rejected p')]
      .map((p) => [p.textContent.startsWith('✘ '), getComputedStyle(p).color, p.querySelectorAll('math').length > 0]));
    if (first === 29) assert.deepEqual(rejected, [[true, 'rgb(176, 0, 32)', true], [true, 'rgb(176, 0, 32)', true]]);
    if (first === 29) {
      await page.locator('#side .steps li.rejected').scrollIntoViewIfNeeded();
      await page.screenshot({ path: path.join(shots, 'web-steps-typeset-1366x768.png') });
    }
  }
  // The formulas are drawn in the font with the MATH table, loaded with the page.
  assert.equal(await page.evaluate(async () => {
    await document.fonts.ready;
    return getComputedStyle(document.querySelector('#side math')).fontFamily.startsWith('"STIX Math"') &&
      document.fonts.check('18px "STIX Math"', 'x+2') &&
      [...document.fonts].some((f) => f.family.replace(/"/g, '') === 'STIX Math' && f.status === 'loaded');
  }), true);
  assert.deepEqual(errors, []);
  // A sentence holding anything the core does not write is shown as its plain
  // text; parsing it, the browser's policy refuses its handler or style.
  const foreign = [
    ['an element', '<img src="x"><math dir="rtl"><mn>1</mn></math>'],
    ['an attribute', '<math dir="rtl"><mi onclick="alert(1)">x</mi></math>'],
    ['a style', '<math dir="rtl" style="color: red"><mn>1</mn></math>'],
  ];
  for (const [what, html] of foreign) {
    const shown = await page.evaluate((html) => {
      const { app } = Plandrix;
      const [step] = app.model.steps();
      const typed = step.lines.map((l) => ({ language: l.language, rtl: l.rtl, html }));
      app.steps.show([step], [{ lines: typed, arabic: html, english: html }]);
      const lines = [...document.querySelectorAll('#side .steps li p')];
      return {
        lines: lines.map((p) => [p.textContent, p.children.length]),
        plain: step.lines.map((l) => [l.wrapped, 0]),
      };
    }, html);
    assert.deepEqual(shown.lines, shown.plain, what);
  }
  assert.deepEqual(errors.filter((e) => !/Content Security Policy/.test(e)), []);
  await page.close();
});

test('on a phone the typeset steps fill the screen, right to left', async () => {
  const { page, errors } = await open({ width: 390, height: 844 });
  const tables = await page.evaluate(() => Plandrix.tables);
  const panel = tables.panels.find((p) => p.boxes.some((b) => b.box === 'Text29'));
  await page.getByRole('tab', { name: panel.name.arabic, exact: true }).click();
  const [, first, texts, button, elements] = TYPESET[1];
  await typeInto(page, first, texts);
  await page.locator(`#${button}`).click();
  await page.keyboard.press('F2');
  await page.locator('#side .steps math').first().waitFor({ timeout: WAIT });
  const got = await formulas(page);
  assert.deepEqual(got.ar.dirs, ['rtl']);
  for (const e of elements) assert.ok(got.ar.kinds[e] > 0, `${e} in ${JSON.stringify(got)}`);
  const side = await page.locator('#side').boundingBox();
  assert.deepEqual([side.x, side.width], [0, 390]);
  // From the roots' formula to the rejected root.
  await page.locator('#side .steps li.rejected').scrollIntoViewIfNeeded();
  await page.screenshot({ path: path.join(shots, 'web-steps-typeset-390x844.png') });
  assert.deepEqual(errors, []);
  await page.close();
});

test('an error names its box in a modal dialog; the caret returns there; no result box changes', async () => {
  const { page, errors } = await open();
  await typeInto(page, 1, ['', '2', '-3', '0', '5']);
  await page.locator('#Text6').fill('kept');
  await page.locator('#Command1').click();
  const dialog = page.locator('#message[open]');
  await dialog.waitFor({ timeout: WAIT });
  assert.equal(await dialog.getAttribute('role'), 'alertdialog');
  const text = await dialog.locator('.text').innerText();
  assert.match(text, /\(Text1\)/, text);
  assert.match(text, /[\u0600-\u06FF]/, text);
  // Modal: the sheet takes no click while it is open.
  assert.equal(await page.evaluate(() => document.querySelector('#message').matches(':modal')), true);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.activeElement.id === 'Text1', null, UNTIL);
  assert.equal(await value(page, 'Text6'), 'kept');
  assert.deepEqual(errors, []);
  await page.close();
});

test('the cubic (x − 3)³: green where the mapping puts the curve, nothing where it does not', async () => {
  const { page, errors } = await open();
  await page.keyboard.press('Control+1');
  assert.equal(await page.evaluate(() => Plandrix.app.model.curveKind()), 'x^2');
  await typeInto(page, 8, ['1', '1', '-3', '0', '0', '3']);
  await page.locator('#Command4').click();
  const probe = await page.evaluate(() => {
    const { sheet, model } = Plandrix.app;
    const canvas = sheet.plot;
    const { width, height } = sheet.area();
    const ratio = canvas.width / width;
    const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const green = (x, y) => {
      const at = model.toPixel(x, y, width, height);
      const cx = Math.floor(at.column * ratio);
      const cy = Math.floor(at.row * ratio);
      let found = false;
      for (let dy = -2; dy <= 2; ++dy) {
        for (let dx = -2; dx <= 2; ++dx) {
          const i = 4 * ((cy + dy) * canvas.width + cx + dx);
          // Green, if blended with the black by the line's antialiasing.
          found ||= pixels[i + 1] > 100 && pixels[i] < 60 && pixels[i + 2] < 60;
        }
      }
      // And nothing stands over it on the page but the graph's own
      // transparent element, which takes the pointer for the trace.
      const rect = canvas.getBoundingClientRect();
      const top = document.elementFromPoint(rect.left + at.column, rect.top + at.row);
      return { x, y, found, seen: top === canvas || (top === sheet.graph && getComputedStyle(top).backgroundColor === 'rgba(0, 0, 0, 0)') };
    };
    return {
      on: [2, 2.5, 3.5, 4, 4.5].map((x) => green(x, (x - 3) ** 3)),
      off: [[-6, 3], [-2, 4], [1, 3], [5, -3]].map(([x, y]) => green(x, y)),
    };
  });
  for (const p of probe.on) assert.deepEqual(p, { x: p.x, y: p.y, found: true, seen: true });
  for (const p of probe.off) assert.equal(p.found, false, JSON.stringify(p));
  await page.screenshot({ path: path.join(shots, 'web-cubic-1024x768.png') });
  assert.deepEqual(errors, []);
  await page.close();
});

test('0.75 converts to 3/4 by its button, 3 1/2 to 3.5 by Enter in the number box', async () => {
  const { page, errors } = await open();
  await page.locator('#txtTop').fill('0.75');
  await page.locator('#cmdDecimal').click();
  assert.equal(await value(page, 'txtBottom'), '3/4');
  await page.locator('#txtTop').fill('3 1/2');
  await page.locator('#txtTop').press('Enter');
  assert.equal(await value(page, 'txtBottom'), '3.5');
  assert.deepEqual(errors, []);
  await page.close();
});

test('each family\'s shortcut chooses its curve, as the function menu lists it', async () => {
  const { page, errors } = await open();
  const families = await page.evaluate(() => Plandrix.tables.families);
  const chosen = [];
  for (const family of families) {
    await page.keyboard.press(family.keys.replace('Ctrl+', 'Control+'));
    chosen.push([family.keys, await page.evaluate(() => Plandrix.app.model.curveKind())]);
  }
  assert.deepEqual(chosen, families.map((f) => [f.keys, f.kind]));
  assert.deepEqual(errors, []);
  await page.close();
});

test('the menu bar by keyboard: F10, the arrows, Enter; Escape gives the caret back', async () => {
  const { page, errors } = await open();
  await page.keyboard.press('F10');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'mnuPrint');
  await page.keyboard.press('ArrowDown');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'mnuExit');
  await page.keyboard.press('ArrowLeft');  // right to left: the next menu stands to the left
  assert.equal(await page.evaluate(() => document.activeElement.id), 'mnuFunc_1');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  assert.equal(await page.evaluate(() => Plandrix.app.model.curveKind()), '1/absx');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'txtBottom');
  await page.keyboard.press('F10');
  await page.keyboard.press('Escape');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'txtBottom');
  const menubar = await page.evaluate(() => [...document.querySelectorAll('#menubar .top')].map((b) => b.getBoundingClientRect().left));
  assert.ok(menubar[0] > menubar[1] && menubar[1] > menubar[2], `menus right to left: ${menubar}`);
  assert.deepEqual(errors, []);
  await page.close();
});

test('the captions turn on their timers, as the model holds them', async () => {
  const opened = await open({ clock: true });
  const { page, errors } = opened;
  const banners = () => page.evaluate(() => Plandrix.tables.controls.filter((c) => c.banner).map((c) => [
    c.name, document.getElementById(c.name).textContent, Plandrix.app.model.caption(c.name)]));
  await page.clock.runFor(2000);
  const first = await banners();
  for (const [name, shown, held] of first) assert.equal(shown, held, name);
  assert.equal(first.find((b) => b[0] === 'Label4')[1], 'مع تحيات الأستاذ / Zelvanu مدرس الرياضيات');
  await page.clock.runFor(25000);  // the counter passes 40
  const second = await banners();
  for (const [name, shown, held] of second) assert.equal(shown, held, name);
  assert.equal(second.find((b) => b[0] === 'Label4')[1], '');
  assert.equal(second.find((b) => b[0] === 'Label6')[1], '**qorvelt**KLOTVIN**EGYPT** ');
  assert.deepEqual(errors, []);
  await page.close();
});

test('خروج zooms out and ends; the page offers to start again, and does', async () => {
  const { page, errors } = await open();
  await page.locator('#Command3').click();
  await page.locator('#ended').waitFor({ timeout: WAIT });
  assert.equal(await page.evaluate(() => document.body.dataset.state), 'ended');
  await page.locator('#restart').click();
  assert.equal((await greeted({ page })).length, 2);
  assert.equal(await page.evaluate(() => Plandrix.app.model.running()), true);
  assert.deepEqual(errors, []);
  await page.close();
});

test('printing: the sheet on one landscape page, the steps on the next', async () => {
  const { page, errors } = await open();
  await typeInto(page, 1, ['1', '2', '-3', '0', '5']);
  await page.keyboard.press('Enter');
  // The page as it is printed: on the white board, the screen's dark sheet after.
  await page.evaluate(() => {
    self.printed = [];
    const seen = () => self.printed.push(getComputedStyle(document.getElementById('sheet')).backgroundColor);
    addEventListener('beforeprint', seen);
    addEventListener('afterprint', seen);
  });
  const pdf = (await page.pdf({ preferCSSPageSize: true, printBackground: true })).toString('latin1');
  const [dark, white] = await page.evaluate(() => Plandrix.tables.themes.map((t) => t.inks.sheet));
  assert.deepEqual(await page.evaluate(() => self.printed), [rgb(white), rgb(dark)]);
  const pages = pdf.match(/\/Type\s*\/Page[^s]/g) || [];
  assert.equal(pages.length, 2);
  const box = /\/MediaBox\s*\[\s*0 0 ([\d.]+) ([\d.]+)\s*\]/.exec(pdf);
  assert.ok(box && Number(box[1]) > Number(box[2]), `landscape: ${box && box[0]}`);
  assert.deepEqual(errors, []);
  await page.close();
});

// A free port on the loopback, for the local server.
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

// The site from a local server (python3 -m http.server), and the page opened from it.
async function served() {
  const port = await freePort();
  const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', site],
    { stdio: 'ignore' });
  const origin = `http://127.0.0.1:${port}`;
  for (let tries = 0; ; ++tries) {
    try {
      return { server, origin, opened: await openPage(browser, `${origin}/index.html`) };
    } catch (e) {
      if (tries > 50) {
        server.kill();
        throw e;
      }
      await new Promise((r) => setTimeout(r, 100));  // the server is still starting
    }
  }
}

test('from http://127.0.0.1 (python3 -m http.server) it works the same', async () => {
  const { server, origin, opened } = await served();
  try {
    await greeted(opened);
    const { page } = opened;
    await typeInto(page, 1, ['1', '2', '-3', '0', '5']);
    await page.keyboard.press('Enter');
    assert.equal(await value(page, 'Text6'), '4');
    assert.deepEqual(opened.requests.filter((u) => !u.startsWith(`${origin}/`) && !u.startsWith('data:')), []);
    assert.deepEqual(opened.errors, []);
    await page.close();
  } finally {
    server.kill();
  }
});

// A PNG's width and height, from its header.
function pngSize(bytes) {
  assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG');
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

test('from a server it can be installed, and after one visit works with no network: reload, solve, plot', async () => {
  const { server, origin, opened } = await served();
  let stopped = false;
  try {
    const { page, errors } = opened;
    await greeted(opened);
    // The manifest: the name, right to left in Arabic, the icon at each size it lists.
    const manifest = await (await fetch(`${origin}/manifest.webmanifest`)).json();
    assert.equal(await page.evaluate(() => document.querySelector('link[rel="manifest"]').getAttribute('href')),
      'manifest.webmanifest');
    assert.deepEqual([manifest.lang, manifest.dir, manifest.short_name, manifest.display],
      ['ar', 'rtl', 'Plandrix', 'standalone']);
    assert.match(manifest.name, /رسم الدوال/);
    assert.match(manifest.theme_color, /^#[0-9A-F]{6}$/);
    assert.deepEqual(manifest.icons.map((i) => i.sizes).sort(), ['192x192', '512x512']);
    for (const icon of manifest.icons) {
      const bytes = Buffer.from(await (await fetch(`${origin}/${icon.src}`)).arrayBuffer());
      assert.deepEqual(pngSize(bytes).join('x'), icon.sizes);
    }
    // The service worker has kept the site once it is ready.
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await page.waitForFunction(() => Boolean(navigator.serviceWorker.controller), null, UNTIL);

    server.kill();
    stopped = true;
    await page.context().setOffline(true);
    await page.reload();
    await greeted({ page });
    await typeInto(page, 1, ['1', '2', '-3', '0', '5']);
    await page.keyboard.press('Enter');
    assert.equal(await value(page, 'Text6'), '4');
    await plotCubic(page);
    assert.ok((await canvasCounts(page)).curve > 100, 'the curve drawn offline');
    assert.deepEqual(errors, []);
    await page.close();
  } finally {
    if (!stopped) server.kill();
  }
});

test('screenshots at 1024×768, 1366×768 and 1920×1080, after a solve, a plot and a conversion', async () => {
  for (const [width, height] of [[1024, 768], [1366, 768], [1920, 1080]]) {
    const { page, errors } = await open({ width, height });
    await page.keyboard.press('Control+1');
    await typeInto(page, 8, ['1', '1', '-3', '0', '0', '3']);
    await page.keyboard.press('Enter');
    await typeInto(page, 1, ['1', '2', '-3', '0', '5']);
    await page.keyboard.press('Enter');
    await page.locator('#txtTop').fill('0.666666666666667');
    await page.locator('#cmdDecimal').click();
    await page.locator('#txtTop').focus();
    // The banners as the desktop's screenshots show them, after the first tick.
    await page.waitForFunction(() => document.getElementById('Label4').textContent !== '', null, UNTIL);
    await page.screenshot({ path: path.join(shots, `web-${width}x${height}.png`) });
    assert.deepEqual(errors, []);
    await page.close();
  }
});

// The plot canvas' pixels by what they are: the curve's green, the marks'
// white and olive; and the trace canvas' own.
async function canvasCounts(page) {
  return page.evaluate(() => {
    // Read from a copy: reading the page's own canvases again and again
    // makes Chromium warn.
    const count = (canvas, test) => {
      const copy = document.createElement('canvas');
      copy.width = canvas.width;
      copy.height = canvas.height;
      const ctx = copy.getContext('2d', { willReadFrequently: true });
      ctx.drawImage(canvas, 0, 0);
      const data = ctx.getImageData(0, 0, canvas.width, canvas.height).data;
      let n = 0;
      for (let i = 0; i < data.length; i += 4) n += test(data[i], data[i + 1], data[i + 2], data[i + 3]);
      return n;
    };
    const { sheet } = Plandrix.app;
    return {
      curve: count(sheet.plot, (r, g, b) => g > 100 && r < 60 && b < 60),
      marks: count(sheet.plot, (r, g, b) => (r > 200 && g > 200 && b > 200) || (r > 150 && g > 150 && b < 60)),
      trace: count(sheet.traceCanvas, (r, g, b, a) => a > 0),
    };
  });
}

const toolItem = (page, role, name) => page.getByRole(role, { name, exact: false });

async function plotCubic(page) {
  await page.keyboard.press('Control+1');
  await typeInto(page, 8, ['1', '1', '-3', '0', '0', '3']);
  await page.locator('#Command4').click();
}

// The label of √(x − 2) − 1's root, where the curve leaves the axis at a
// slant: the box the core gave the page, and what the canvas holds there.
test('√(x − 2) − 1: the root\'s label stands where the curve, the axes and the tick labels leave it clear', async () => {
  const { page, errors } = await open();
  await page.evaluate(() => {
    const model = Plandrix.app.model;
    const place = model.placeMarkLabels.bind(model);
    model.placeMarkLabels = (...args) => (self.placed = place(...args));
  });
  await page.keyboard.press('Control+1');
  await typeInto(page, 8, ['1', '1', '-2', '0', '-1', '0.5']);
  await page.getByRole('button', { name: 'plot the function chosen from the menu', exact: false }).click();
  await page.waitForFunction(() => self.placed && Plandrix.app.model.plotMarks().some((m) => m.kind === 'root'),
    null, UNTIL);
  const seen = await page.evaluate(() => {
    const { sheet, model } = Plandrix.app;
    const canvas = sheet.plot;
    const { width, height } = sheet.area();
    const ratio = canvas.width / width;
    const marks = model.plotMarks();
    const i = marks.findIndex((m) => m.kind === 'root');
    const box = self.placed[i];
    const dot = model.toPixel(marks[i].x, marks[i].y, width, height);
    const graph = sheet.graphArea(model);
    // Green pixels inside the box, blended with the black or not: the curve.
    const x0 = Math.ceil(box.left * ratio), y0 = Math.ceil(box.top * ratio);
    const w = Math.floor(box.width * ratio), h = Math.floor(box.height * ratio);
    const data = canvas.getContext('2d').getImageData(x0, y0, w, h).data;
    let curve = 0;
    for (let j = 0; j < data.length; j += 4) {
      if (data[j + 1] > 100 && data[j] < 60 && data[j + 2] < 60) ++curve;
    }
    const meets = (a, b) => a.left < b.left + b.width && b.left < a.left + a.width &&
      a.top < b.top + b.height && b.top < a.top + a.height;
    return {
      label: marks[i].label,
      box,
      dot,
      curve,
      inside: box.left >= graph.left && box.top >= graph.top &&
        box.left + box.width <= graph.right && box.top + box.height <= graph.bottom,
      ticks: sheet.tickBoxes.length,
      onTick: sheet.tickBoxes.filter((t) => meets(t, box)).length,
    };
  });
  assert.equal(seen.label, '(3, 0)');
  assert.ok(seen.box.width > 0 && seen.box.height > 0, JSON.stringify(seen));
  assert.equal(seen.curve, 0, JSON.stringify(seen));
  assert.ok(seen.inside, JSON.stringify(seen));
  assert.ok(seen.ticks > 0);
  assert.equal(seen.onTick, 0, JSON.stringify(seen));
  // Beside its dot: an edge of the box within a few lines of it.
  const dx = Math.max(seen.box.left - seen.dot.column, seen.dot.column - seen.box.left - seen.box.width, 0);
  const dy = Math.max(seen.box.top - seen.dot.row, seen.dot.row - seen.box.top - seen.box.height, 0);
  assert.ok(Math.hypot(dx, dy) < 4 * seen.box.height, JSON.stringify(seen));
  assert.deepEqual(errors, []);
  await page.close();
});

test('Tools: each width, the marks and the trace change what the graph draws, and show their state', async () => {
  const { page, errors } = await open();
  await plotCubic(page);
  const tools = page.getByRole('menuitem', { name: 'أدوات' });
  const choose = async (role, name) => {
    await tools.click();
    await toolItem(page, role, name).click();
  };
  // Read with the menu closed, as the next opening shows it.
  const checked = async (role, name) => page.getByRole(role, { name, includeHidden: true }).getAttribute('aria-checked');

  // Wider curves cover more pixels; only the chosen width is checked.
  const widths = [];
  for (const [name, width] of [['Thin', 1], ['Medium', 2], ['Wide', 3]]) {
    await choose('menuitemradio', name);
    widths.push((await canvasCounts(page)).curve);
    assert.equal(await page.evaluate(() => Plandrix.app.model.tools().curveWidth), width);
    for (const other of ['Thin', 'Medium', 'Wide']) {
      assert.equal(await checked('menuitemradio', other), String(other === name), `${name}: ${other}`);
    }
  }
  assert.ok(widths[0] < widths[1] && widths[1] < widths[2], `curve pixels by width: ${widths}`);
  await choose('menuitemradio', 'Thin');

  // The marks: the root's and intercept's white dots and labels come and go.
  const marksItem = ['menuitemcheckbox', 'Roots, intercept, asymptotes'];
  assert.equal(await checked(...marksItem), 'true');
  const withMarks = (await canvasCounts(page)).marks;
  await choose(...marksItem);
  assert.equal(await checked(...marksItem), 'false');
  const without = await canvasCounts(page);
  assert.ok(withMarks > 0, 'marks drawn');
  assert.equal(without.marks, 0);
  // The curve itself stays, whole where the dots covered it.
  assert.ok(without.curve >= widths[0], `${without.curve} < ${widths[0]}`);
  await choose(...marksItem);

  // The trace follows the pointer over the curve, snaps to the root, and the
  // arrow keys walk it; with tracing off nothing follows.
  const at = async (x, y) => page.evaluate(([ux, uy]) => {
    const { sheet, model } = Plandrix.app;
    const { width, height } = sheet.area();
    const p = model.toPixel(ux, uy, width, height);
    const rect = sheet.element.getBoundingClientRect();
    return { x: rect.left + p.column, y: rect.top + p.row };
  }, [x, y]);
  const point = await at(4, 1);
  await page.mouse.move(point.x, point.y);
  assert.deepEqual(await page.evaluate(() => Plandrix.app.trace && { ...Plandrix.app.trace }), { x: 4, y: 1, label: '(4, 1)' });
  assert.ok((await canvasCounts(page)).trace > 0, 'the trace drawn');
  const root = await at(3.005, 0);
  await page.mouse.move(root.x, root.y);
  assert.equal(await page.evaluate(() => Plandrix.app.trace.label), '(3, 0)');
  await page.mouse.down();
  await page.mouse.up();
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('role')), 'img');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowRight');
  assert.equal(await page.evaluate(() => Plandrix.app.trace.x.toFixed(2)), '3.02');
  await page.keyboard.press('ArrowLeft');
  assert.equal(await page.evaluate(() => Plandrix.app.trace.x.toFixed(2)), '3.01');
  await page.mouse.move(5, 5);  // off the graph
  assert.equal((await canvasCounts(page)).trace, 0);

  const traceItem = ['menuitemcheckbox', 'Trace the curve'];
  assert.equal(await checked(...traceItem), 'true');
  await choose(...traceItem);
  assert.equal(await checked(...traceItem), 'false');
  await page.mouse.move(point.x, point.y);
  assert.equal((await canvasCounts(page)).trace, 0);
  assert.equal(await page.evaluate(() => Plandrix.app.trace), null);
  assert.deepEqual(errors, []);
  await page.close();
});

test('a screen reader hears each result and error, and the graph in words after each plot', async () => {
  const { page, errors } = await open();
  assert.equal(await page.locator('#announce').getAttribute('aria-live'), 'polite');
  await typeInto(page, 1, ['1', '2', '-3', '0', '5']);
  await page.keyboard.press('Enter');
  const said = await page.locator('#announce').textContent();
  assert.match(said, /: 4/);
  assert.match(said, /: -1/);
  await typeInto(page, 1, ['', '2', '-3', '0', '5']);
  await page.locator('#Command1').click();
  await page.locator('#message[open]').waitFor({ timeout: WAIT });
  assert.match(await page.locator('#announce').textContent(), /\(Text1\)/);
  await page.keyboard.press('Enter');
  // The next key waits until the message has let the model go.
  await page.waitForFunction(() => !Plandrix.app.presenter.busy, null, UNTIL);

  const graph = page.getByRole('img', { name: 'The graph', exact: false });
  const words = async () => page.evaluate(() => {
    const g = document.querySelector('[role="img"][aria-describedby]');
    return document.getElementById(g.getAttribute('aria-describedby')).innerText;
  });
  assert.equal(await graph.count(), 1);
  assert.match(await words(), /Nothing is plotted/);
  await plotCubic(page);
  assert.match(await words(), /f\(x\) = \(x − 3\)\^3\. Roots: \(3, 0\)\. y intercept: \(0, -27\)\./);
  assert.match(await words(), /الجذور: \(3, 0\)/);
  await typeInto(page, 8, ['1', '1', '-3', '0', '0', '-1']);
  await page.locator('#Command4').click();
  assert.match(await words(), /Vertical asymptotes: x = 3\./);
  assert.deepEqual(errors, []);
  await page.close();
});

// What a thumb meets on the visible page: every shown box and button, and
// every shown piece of text with its size.
async function thumbCheck(page) {
  return page.evaluate(() => {
    const shown = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden' &&
      !e.closest('[hidden], .park, .unseen, #message:not([open])');
    const small = [];
    for (const e of document.querySelectorAll('#sheet input, #sheet button, #menubar .top')) {
      const r = e.getBoundingClientRect();
      if (shown(e) && (r.width < 44 || r.height < 44)) small.push(`${e.id || e.textContent}: ${r.width}×${r.height}`);
    }
    const tiny = [];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let n = walker.nextNode(); n; n = walker.nextNode()) {
      const e = n.parentElement;
      if (!n.textContent.trim() || !shown(e) || e.closest('script, noscript, style')) continue;
      const size = parseFloat(getComputedStyle(e).fontSize);
      if (size < 16) tiny.push(`${n.textContent.trim().slice(0, 20)}: ${size}px`);
    }
    for (const e of document.querySelectorAll('#sheet input')) {
      if (shown(e) && parseFloat(getComputedStyle(e).fontSize) < 16) tiny.push(`${e.id}: ${getComputedStyle(e).fontSize}`);
    }
    const stage = document.querySelector('#stage');
    return {
      small,
      tiny,
      sideways: [document.documentElement.scrollWidth - innerWidth, stage.scrollWidth - stage.clientWidth],
    };
  });
}

// The shown boxes of the chosen panel, as a reader meets them: line by line
// from the top, each line right to left.
async function readingOrder(page) {
  return page.evaluate(() => {
    const boxes = [...document.querySelectorAll('#sheet input')].filter((e) => e.getClientRects().length > 0 &&
      !e.closest('.park'));
    const at = boxes.map((e) => ({ id: e.id, r: e.getBoundingClientRect() }));
    // A raised exponent reads with the line it stands on.
    at.sort((a, b) => (Math.abs(a.r.bottom - b.r.bottom) < a.r.height ? b.r.right - a.r.right : a.r.bottom - b.r.bottom));
    return at.map((b) => b.id);
  });
}

for (const [width, height] of [[390, 844], [360, 740]]) {
  test(`a phone at ${width}×${height}: the graph on top, one panel at a time from its tab, for a thumb, never sideways`, async () => {
    const { page, errors } = await open({ width, height });
    const tables = await page.evaluate(() => Plandrix.tables);
    const graph = await page.getByRole('img', { name: 'The graph', exact: false }).evaluate((g) => {
      const view = g.closest('.graph-view').getBoundingClientRect();
      // The caret's box may have scrolled the column a little.
      const stage = document.querySelector('#stage');
      return { left: view.left, right: view.right, top: view.top + stage.scrollTop, menubar: document.querySelector('#menubar').getBoundingClientRect().bottom };
    });
    // The stage's inside, its scroll bar at the side where the page's language starts a line.
    const inside = await page.evaluate(() => {
      const stage = document.querySelector('#stage');
      const left = stage.getBoundingClientRect().left + stage.clientLeft;
      return { left, right: left + stage.clientWidth };
    });
    assert.deepEqual(graph, { ...inside, top: graph.menubar, menubar: graph.menubar });

    const tabs = page.getByRole('tablist').getByRole('tab');
    assert.deepEqual(await tabs.allTextContents(), tables.panels.map((p) => p.name.arabic));
    for (const [i, panel] of tables.panels.entries()) {
      await page.getByRole('tab', { name: panel.name.arabic, exact: true }).click();
      assert.equal(await tabs.nth(i).getAttribute('aria-selected'), 'true');
      // Its own boxes shown, every other panel's hidden.
      const shown = await page.evaluate(() => [...document.querySelectorAll('#sheet input')]
        .filter((e) => e.getClientRects().length > 0 && !e.closest('.park')).map((e) => e.id).sort());
      assert.deepEqual(shown, panel.boxes.map((b) => b.box).sort(), panel.name.english);
      const check = await thumbCheck(page);
      assert.deepEqual(check, { small: [], tiny: [], sideways: [0, 0] }, panel.name.english);
    }
    // The one-line formulas keep their boxes in the order they read, right
    // to left, an exponent after its bracket.
    const formulas = [
      ['the absolute-value equation', 'a |b x + c| = d x + e', ['Text1', 'Text2', 'Text3', 'Text4', 'Text5']],
      ['the quadratic function', 'a (b x + c)^n + d x + e', ['Text8', 'Text9', 'Text10', 'Text13', 'Text11', 'Text12']],
      ['the rational absolute-value function', 'a |(b x + c)^n| + d x + e', ['Text14', 'Text15', 'Text16', 'Text19', 'Text17', 'Text18']],
    ];
    for (const [english, formula, boxes] of formulas) {
      const panel = tables.panels.find((p) => p.name.english === english);
      await page.getByRole('tab', { name: panel.name.arabic, exact: true }).click();
      const order = (await readingOrder(page)).filter((id) => boxes.includes(id));
      assert.deepEqual(order, boxes, formula);
    }
    assert.deepEqual(await page.evaluate(() => [...new Set([...document.querySelectorAll('#sheet input')]
      .map((e) => `${e.id === 'txtTop' ? 'txtTop' : 'box'}:${e.inputMode}`))].sort()), ['box:decimal', 'txtTop:text']);

    // Solving and plotting by thumb; the steps then cover the screen.
    await page.getByRole('tab', { name: tables.panels[1].name.arabic, exact: true }).click();
    for (const [box, text] of [['Text1', '1'], ['Text2', '2'], ['Text3', '-3'], ['Text4', '0'], ['Text5', '5']]) {
      await page.locator(`#${box}`).tap().catch(() => page.locator(`#${box}`).click());
      await page.locator(`#${box}`).fill(text);
    }
    await page.locator('#Command1').click();
    assert.equal(await value(page, 'Text6'), '4');
    assert.ok(await page.locator('#Text7').isVisible());
    await page.screenshot({ path: path.join(shots, `web-${width}x${height}.png`) });
    await page.keyboard.press('Control+1');
    assert.equal(await page.getByRole('tab', { name: tables.panels[2].name.arabic, exact: true }).getAttribute('aria-selected'), 'true');
    await typeInto(page, 8, ['1', '1', '-3', '0', '0', '3']);
    await page.locator('#Command4').click();
    const probe = await page.evaluate(() => {
      const { sheet, model } = Plandrix.app;
      const { width: w, height: h } = sheet.area();
      const p = model.toPixel(4, 1, w, h);
      const rect = sheet.plot.getBoundingClientRect();
      return { x: rect.left + p.column, y: rect.top + p.row, inside: innerWidth };
    });
    assert.ok(probe.x > 0 && probe.x < probe.inside, JSON.stringify(probe));
    await page.evaluate(() => { document.querySelector('#stage').scrollTop = 0; });
    await page.screenshot({ path: path.join(shots, `web-${width}x${height}-plot.png`) });
    await page.keyboard.press('F2');
    const side = await page.locator('#side').boundingBox();
    assert.deepEqual([side.x, side.width], [0, width]);
    assert.deepEqual((await thumbCheck(page)).tiny, []);
    await page.screenshot({ path: path.join(shots, `web-${width}x${height}-steps.png`) });
    assert.deepEqual(errors, []);
    await page.close();
  });
}

test('turning a phone: the column gives way to the sheet and comes back, the boxes keeping their texts', async () => {
  const { page, errors } = await open({ width: 390, height: 844 });
  const layout = () => page.evaluate(() => {
    const boxes = [...document.querySelectorAll('#sheet input')];
    return {
      column: document.querySelector('#sheet').classList.contains('phone'),
      tabs: document.querySelectorAll('[role="tab"]').length,
      shown: boxes.filter((e) => e.getClientRects().length > 0).length,
      all: boxes.length,
      // On the sheet the absolute-value equation reads right to left: a stands right of b.
      rightToLeft: document.getElementById('Text1').getBoundingClientRect().left >
        document.getElementById('Text2').getBoundingClientRect().left,
    };
  });
  const column = await layout();
  assert.ok(column.column && column.tabs > 0 && column.shown < column.all, JSON.stringify(column));
  await page.getByRole('tab', { name: 'معادلة المقياس', exact: true }).click();
  await page.locator('#Text1').fill('7');
  await page.setViewportSize({ width: 1024, height: 768 });
  await page.waitForFunction(() => !document.querySelector('#sheet').classList.contains('phone'), null, UNTIL);
  const sheet = await layout();
  assert.deepEqual(sheet, { column: false, tabs: 0, shown: sheet.all, all: sheet.all, rightToLeft: true });
  assert.equal(await value(page, 'Text1'), '7');
  await page.setViewportSize({ width: 360, height: 740 });
  await page.waitForFunction(() => document.querySelector('#sheet').classList.contains('phone'), null, UNTIL);
  assert.equal((await layout()).column, true);
  assert.deepEqual((await thumbCheck(page)).sideways, [0, 0]);
  assert.equal(await value(page, 'Text1'), '7');
  assert.deepEqual(errors, []);
  await page.close();
});

test('the Tools\' choices are kept for the next visit; an entry the model refuses changes nothing', async () => {
  const { page, errors } = await open();
  const tools = page.getByRole('menuitem', { name: 'أدوات' });
  for (const [role, name] of [['menuitemradio', 'Wide'], ['menuitemcheckbox', 'Roots, intercept, asymptotes'],
    ['menuitemradio', 'Eastern Arabic digits']]) {
    await tools.click();
    await page.getByRole(role, { name, exact: false }).click();
  }
  // The language, the notation and the second line as an Arabic browser's first visit has them.
  const want = { digits: 2, marks: false, tracing: true, curveWidth: 3, language: 0, notation: 0, second: 1 };
  assert.deepEqual(await page.evaluate(() => ({ ...Plandrix.app.model.tools() })), want);
  await page.reload();
  await greeted({ page });
  assert.deepEqual(await page.evaluate(() => ({ ...Plandrix.app.model.tools() })), want);
  const checked = (role, name) => page.getByRole(role, { name, includeHidden: true, exact: false }).getAttribute('aria-checked');
  assert.equal(await checked('menuitemradio', 'Wide'), 'true');
  assert.equal(await checked('menuitemcheckbox', 'Roots, intercept, asymptotes'), 'false');

  // A width the model does not take leaves its own choice.
  await page.evaluate(() => localStorage.setItem('plandrix.settings',
    JSON.stringify({ stepsOpen: false, tools: { digits: 7, marks: 'no', tracing: true, curveWidth: 9 } })));
  await page.reload();
  await greeted({ page });
  assert.deepEqual(await page.evaluate(() => ({ ...Plandrix.app.model.tools() })),
    { digits: 0, marks: true, tracing: true, curveWidth: 1, language: 0, notation: 0, second: 1 });
  assert.deepEqual(errors, []);
  await page.close();
});

// The absolute-value panel's two roots, as a screen reader names their boxes.
const ROOT_BOXES = ['the root of the case b·x + c ≥ 0', 'the root of the case b·x + c < 0'];

// What the page shows of teacher mode: the root boxes' texts and whether they
// take typing, the steps listed and the line under them.
async function teaching(page) {
  const boxes = [];
  for (const name of ROOT_BOXES) {
    const box = page.getByRole('textbox', { name, exact: false });
    boxes.push([await box.inputValue(), await box.isEditable()]);
  }
  const side = page.getByRole('complementary', { name: 'Solution steps', exact: false });
  const steps = await side.getByRole('listitem').count();
  const status = side.getByRole('status');
  const line = await status.isVisible() ? await status.innerText() : '';
  return { boxes, steps, line };
}

test('teacher mode (F4): the answers stay behind "?"; the steps show one by one with the keys, the answer with the last', async () => {
  const { page, errors } = await open();
  await page.keyboard.press('F4');
  const item = page.getByRole('menuitemcheckbox', { name: 'Teacher mode', includeHidden: true, exact: false });
  assert.equal(await item.getAttribute('aria-checked'), 'true');
  await typeInto(page, 1, ['1', '2', '-3', '0', '5']);
  await page.keyboard.press('Enter');
  const total = await page.evaluate(() => Plandrix.app.model.steps().length);
  assert.ok(total >= 3, `${total} steps`);
  // The press opens the steps with its first step, the caret in them for the keys.
  const side = page.getByRole('complementary', { name: 'Solution steps', exact: false });
  await side.waitFor({ timeout: WAIT });
  assert.ok(await side.evaluate((s) => s.contains(document.activeElement)));
  const hidden = [['?', false], ['?', false]];
  const answered = [['4', true], ['-1', true]];
  const first = await teaching(page);
  assert.deepEqual(first.boxes, hidden);
  assert.equal(first.steps, 1);
  assert.match(first.line, new RegExp(`step 1 of ${total} — Space or ←`));
  assert.match(first.line, new RegExp(`الخطوة 1 من ${total} — المسافة`));
  // The page holds no hidden answer, not even for a copy.
  assert.equal(await page.evaluate(() => [...document.querySelectorAll('input')].some((i) => i.value === '4')), false);

  // Right to left: ← shows the next step, → the one before; the first stays.
  const keys = [
    ['Space', 2], ['ArrowLeft', 3], ['ArrowRight', 2], ['ArrowRight', 1], ['ArrowRight', 1],
    ['End', total], ['ArrowRight', total - 1], ['Space', total], ['Space', total],
  ];
  for (const [key, shown] of keys) {
    await page.keyboard.press(key);
    const now = await teaching(page);
    assert.equal(now.steps, shown, `after ${key}`);
    assert.deepEqual(now.boxes, shown === total ? answered : hidden, `after ${key}, ${shown} of ${total}`);
    assert.match(now.line, new RegExp(`step ${shown} of ${total}${shown < total ? ' — ' : '$'}`), now.line);
  }
  // A typed key over a hidden answer changes nothing: the box takes none.
  await page.keyboard.press('ArrowRight');
  const box = page.getByRole('textbox', { name: ROOT_BOXES[0], exact: false });
  await box.focus();
  await page.keyboard.type('7');
  assert.equal(await box.inputValue(), '?');
  assert.equal(await page.evaluate(() => Plandrix.app.model.text('Text6')), '4');

  // F4 again: every answer and every step, and no line under them.
  await page.keyboard.press('F4');
  assert.deepEqual(await teaching(page), { boxes: answered, steps: total, line: '' });
  assert.equal(await item.getAttribute('aria-checked'), 'false');
  assert.deepEqual(errors, []);
  await page.close();
});

test('teacher mode on a phone: "?" in the panel, the full-screen steps revealed by the keys', async () => {
  const { page, errors } = await open({ width: 390, height: 844 });
  await page.getByRole('menuitem', { name: 'عرض' }).click();
  await page.getByRole('menuitemcheckbox', { name: 'Teacher mode', exact: false }).click();
  await page.getByRole('tab', { name: 'معادلة المقياس', exact: true }).click();
  await typeInto(page, 1, ['1', '2', '-3', '0', '5']);
  await page.getByRole('button', { name: 'solve the absolute-value equation', exact: false }).click();
  const side = await page.getByRole('complementary', { name: 'Solution steps', exact: false }).boundingBox();
  assert.deepEqual([side.x, side.width], [0, 390]);
  const total = await page.evaluate(() => Plandrix.app.model.steps().length);
  await page.keyboard.press('ArrowLeft');
  const now = await teaching(page);
  assert.deepEqual([now.boxes, now.steps], [[['?', false], ['?', false]], 2]);
  assert.deepEqual((await thumbCheck(page)).tiny, []);
  await page.screenshot({ path: path.join(shots, 'web-teacher-390x844-steps.png') });
  // Closed, the steps leave the panel with its answers still behind "?".
  await page.getByRole('button', { name: 'إغلاق — Close', exact: true }).click();
  await page.getByRole('tabpanel').evaluate((panel) => panel.scrollIntoView({ block: 'end' }));
  await page.screenshot({ path: path.join(shots, 'web-teacher-390x844.png') });
  // A thumb has the keys' buttons; each one that would do nothing is off.
  await page.keyboard.press('F2');
  const names = ['Previous step', 'Next step', 'All steps'];
  const reveal = (name) => page.getByRole('button', { name, exact: false });
  for (const [name, shown, off] of [['Previous step', 1, ['Previous step']], ['Next step', 2, []],
    ['Next step', 3, []], ['All steps', total, ['Next step', 'All steps']]]) {
    await reveal(name).click();
    const now = await teaching(page);
    assert.equal(now.steps, shown, name);
    assert.deepEqual(now.boxes, shown === total ? [['4', true], ['-1', true]] : [['?', false], ['?', false]], name);
    const disabled = [];
    for (const n of names) if (await reveal(n).isDisabled()) disabled.push(n);
    assert.deepEqual(disabled, off, `${name}: ${shown} of ${total}`);
  }
  // The caret stays in the steps when its button goes out: the keys still work.
  await page.keyboard.press('ArrowRight');
  assert.equal((await teaching(page)).steps, total - 1);
  assert.deepEqual(errors, []);
  await page.close();
});

// The sheet's ground and every box's, label's and button's colours as drawn,
// with what the theme table gives them; the plot canvas' pixels by colour.
async function drawnColours(page) {
  return page.evaluate(() => {
    const { sheet, tables } = Plandrix.app;
    const controls = sheet.placed.map((p, i) => {
      const el = p.spec.kind === 'label' ? p.element.querySelector('.caption') : p.element;
      const style = getComputedStyle(p.element);
      return { name: el.id || p.element.id, kind: p.spec.kind, i,
        back: style.backgroundColor, fore: p.spec.kind === 'line' ? style.backgroundColor : getComputedStyle(el).color };
    }).filter((c) => c.kind !== 'line');
    const copy = document.createElement('canvas');
    copy.width = sheet.plot.width;
    copy.height = sheet.plot.height;
    const ctx = copy.getContext('2d', { willReadFrequently: true });
    ctx.drawImage(sheet.plot, 0, 0);
    const data = ctx.getImageData(0, 0, copy.width, copy.height).data;
    const pixels = {};
    for (let i = 0; i < data.length; i += 4) {
      const key = `rgb(${data[i]}, ${data[i + 1]}, ${data[i + 2]})`;
      pixels[key] = (pixels[key] || 0) + 1;
    }
    return { sheet: getComputedStyle(sheet.element).backgroundColor, page: getComputedStyle(document.body).backgroundColor,
      controls, pixels, themes: tables.themes };
  });
}

// How many pixels are the curve's colour at least half over the sheet's, as
// the canvas blends a line's edges.
function blended(counts, sheet, curve) {
  const channels = (hex) => [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));
  const [from, to] = [channels(sheet), channels(curve)];
  const widest = [0, 1, 2].reduce((a, c) => (Math.abs(to[c] - from[c]) > Math.abs(to[a] - from[a]) ? c : a), 0);
  let n = 0;
  for (const [key, count] of counts) {
    const pixel = key.match(/\d+/g).map(Number);
    const t = (pixel[widest] - from[widest]) / (to[widest] - from[widest]);
    const on = [0, 1, 2].every((c) => Math.abs(from[c] + t * (to[c] - from[c]) - pixel[c]) <= 3);
    if (on && t >= 0.5 && t <= 1.01) n += count;
  }
  return n;
}

async function checkTheme(page, index) {
  const drawn = await drawnColours(page);
  const theme = drawn.themes[index];
  assert.equal(drawn.sheet, rgb(theme.inks.sheet));
  assert.equal(drawn.page, rgb(theme.inks.sheet));
  for (const c of drawn.controls) {
    const want = theme.controls[c.i];
    assert.deepEqual([c.name, c.back, c.fore], [c.name, rgb(want.back), rgb(want.fore)]);
  }
  // The canvas: mostly the sheet, the curve in the theme's colour; the other
  // sheet's colour only in the few pixels of the marks' dots and labels.
  const other = drawn.themes[1 - index];
  const counts = Object.entries(drawn.pixels).sort((a, b) => b[1] - a[1]);
  const all = counts.reduce((n, [, k]) => n + k, 0);
  assert.equal(counts[0][0], rgb(theme.inks.sheet));
  assert.ok(blended(counts, theme.inks.sheet, theme.plotColour) > 100, JSON.stringify(counts.slice(0, 8)));
  // On white no blend of the light curve comes near the dark one's green
  // (on black the dark green's edges pass through the light one's).
  if (index === 1) assert.equal(blended(counts, theme.inks.sheet, other.plotColour), 0, JSON.stringify(counts.slice(0, 8)));
  assert.ok((drawn.pixels[rgb(other.inks.sheet)] || 0) < all / 100, JSON.stringify(counts.slice(0, 4)));
  return drawn;
}

test('the white board: the sheet, the boxes and the curve in the table\'s light colours, kept after a reload', async () => {
  const { page, errors } = await open({ width: 1366, height: 768 });
  const view = page.getByRole('menuitem', { name: 'عرض' });
  const choice = (name) => page.getByRole('menuitemradio', { name, includeHidden: true, exact: false });
  await plotCubic(page);
  const dark = await checkTheme(page, 0);
  // The two palettes differ where it matters: the sheet, the symbols, the buttons.
  assert.notEqual(dark.themes[0].inks.sheet, dark.themes[1].inks.sheet);
  assert.ok(dark.themes[0].controls.some((c, i) => c.fore !== dark.themes[1].controls[i].fore));
  assert.equal(await choice('Dark sheet').getAttribute('aria-checked'), 'true');
  await view.click();
  await choice('Whiteboard').click();
  await checkTheme(page, 1);
  assert.deepEqual([await choice('Whiteboard').getAttribute('aria-checked'), await choice('Dark sheet').getAttribute('aria-checked')],
    ['true', 'false']);
  // Each box has its border in the table's ink, where the dark sheet has none of its own.
  const border = await page.getByRole('textbox', { name: ROOT_BOXES[0], exact: false }).evaluate((b) => getComputedStyle(b).borderTopColor);
  assert.equal(border, rgb(dark.themes[1].inks.boxBorder));
  await typeInto(page, 1, ['1', '2', '-3', '0', '5']);
  await page.keyboard.press('Enter');
  await page.locator('#txtTop').fill('0.666666666666667');
  await page.getByRole('button', { name: 'convert the decimal to a fraction', exact: false }).click();
  await page.waitForFunction(() => document.getElementById('Label4').textContent !== '', null, UNTIL);
  await page.screenshot({ path: path.join(shots, 'web-whiteboard-1366x768.png') });

  await page.reload();
  await greeted({ page });
  assert.equal(await page.evaluate(() => Plandrix.app.model.theme()), 1);
  await plotCubic(page);
  await checkTheme(page, 1);
  await view.click();
  await choice('Dark sheet').click();
  await checkTheme(page, 0);
  assert.deepEqual(errors, []);
  await page.close();
});
