// The page in each interface language and notation, in headless Chromium:
// chosen from the View and Tools menus, taken from the browser's language on
// a first visit, kept for the next; the sheet, the menus, the steps panel and
// the phone's tabs from the tables of the language and notation chosen.
//
// Usage: node languages_test.js SITE_DIR
'use strict';
const assert = require('node:assert/strict');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { test, before, after } = require('node:test');
const { launch, openPage, greeted } = require('./browser');

const pageUrl = pathToFileURL(path.join(path.resolve(process.argv[2]), 'index.html')).href;
const WAIT = 30000;

const ARABIC_LETTER = /[\u0600-\u06FF]/;

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  if (browser) await browser.close();
});

async function open(options) {
  const opened = await openPage(browser, pageUrl, options);
  await greeted(opened);
  return opened;
}

// The View menu's caption, as the page's present language writes it.
async function menuCaption(page, name) {
  return page.evaluate((menu) => {
    const code = document.documentElement.lang;
    return Plandrix.tables.languages[code].menus.find((m) => m.name === menu).caption.replace('&', '');
  }, name);
}

// Chooses an item of a menu by the menu's and the item's names as the page shows them.
async function choose(page, menu, role, item) {
  await page.getByRole('menuitem', { name: await menuCaption(page, menu), exact: true }).click();
  await page.getByRole(role, { name: item, exact: true }).click();
}

// What the page shows of its language, against the tables of the language
// and notation the model holds.
async function shown(page) {
  return page.evaluate(() => {
    const tools = Plandrix.app.model.tools();
    const tables = Plandrix.tables;
    const code = Object.keys(tables.languages)[tools.language];
    const notation = Object.keys(tables.notations)[tools.notation];
    const texts = tables.languages[code];
    const look = tables.looks.find((l) => l.language === code && l.notation === notation);
    const places = tables.placeSets[look.places];
    const sheet = Plandrix.app.sheet;
    const k = sheet.scale / tables.twipsPerPixel;
    // Each box and button where the look puts it, named by its role.
    const misplaced = [];
    tables.controls.forEach((c, i) => {
      if (c.kind !== 'box' && c.kind !== 'button') return;
      const el = document.getElementById(c.index < 0 ? c.name : `${c.name}_${c.index}`);
      const left = Math.round(places[i].left * k);
      const top = Math.round(places[i].top * k);
      if (parseFloat(el.style.left) !== left || parseFloat(el.style.top) !== top ||
          el.getAttribute('aria-label') !== texts.roles[i]) {
        misplaced.push(`${c.name} at ${el.style.left},${el.style.top} "${el.getAttribute('aria-label')}"`);
      }
    });
    return {
      tools: { language: tools.language, notation: tools.notation, second: tools.second },
      lang: document.documentElement.lang,
      dir: document.documentElement.dir,
      // As a title is read: its runs of blanks one.
      title: [document.title, texts.windowCaption.replace(/\s+/g, ' ').trim()],
      menubar: document.querySelector('#menubar').dir,
      menus: [...document.querySelectorAll('#menubar [role=menubar] > li > button')].map((b) => b.textContent),
      wantMenus: texts.menus.map((m) => m.caption.replace('&', '')),
      checked: [...document.querySelectorAll('#menubar [aria-checked=true]')].map((b) => b.id)
        .filter((id) => /^mnu(Language|Notation|Second)_/.test(id)),
      misplaced,
      help: [...document.querySelectorAll('#sheet .list .line')].map((l) => l.textContent).join('\n') ===
        texts.helpLines.join('\n'),
    };
  });
}

// The look a language brings: its notation, no second line but the Arabic's English.
const LANGUAGES = [
  { item: 'Français', code: 'fr', dir: 'ltr', tools: { language: 2, notation: 2, second: 3 },
    checked: ['mnuNotation_2', 'mnuSecond_3', 'mnuLanguage_2'] },
  { item: 'English', code: 'en', dir: 'ltr', tools: { language: 1, notation: 1, second: 3 },
    checked: ['mnuNotation_1', 'mnuSecond_3', 'mnuLanguage_1'] },
];

for (const want of LANGUAGES) {
  test(`View → Language → ${want.item}: the sheet, the menus and the steps in it, kept after a reload`, async () => {
    const { page, errors } = await open();
    assert.equal(await page.evaluate(() => document.documentElement.dir), 'rtl');
    await choose(page, 'mnuView', 'menuitemradio', want.item);
    const check = async (when) => {
      const now = await shown(page);
      assert.deepEqual(now.tools, want.tools, when);
      assert.equal(now.lang, want.code, when);
      assert.equal(now.dir, want.dir, when);
      assert.equal(now.menubar, want.dir, when);
      assert.equal(now.title[0], now.title[1], when);
      assert.deepEqual(now.menus, now.wantMenus, when);
      assert.deepEqual(now.checked.sort(), [...want.checked].sort(), when);
      assert.deepEqual(now.misplaced, [], when);
      assert.ok(now.help, when);
    };
    await check('chosen');

    // The steps panel in the language alone, reading its way.
    await page.keyboard.press('F2');
    const texts = await page.evaluate((code) => Plandrix.tables.languages[code], want.code);
    const side = page.getByRole('complementary', { name: texts.steps.title, exact: true });
    await side.waitFor({ timeout: WAIT });
    assert.equal(await side.getAttribute('dir'), want.dir);
    assert.equal(await side.getAttribute('lang'), want.code);
    assert.deepEqual(await side.locator('.steps p').allTextContents(), [texts.steps.none]);
    assert.equal(await side.locator('.steps p').getAttribute('lang'), want.code);

    // The menu bar reads left to right: the right arrow walks to the next menu.
    await page.keyboard.press('F10');
    const first = await page.evaluate(() => document.activeElement.closest('[role=menu]').previousElementSibling.id);
    await page.keyboard.press('ArrowRight');
    const second = await page.evaluate(() => document.activeElement.closest('[role=menu]').previousElementSibling.id);
    assert.deepEqual([first, second], texts.menus.slice(0, 2).map((m) => m.name));
    await page.keyboard.press('Escape');
    const lefts = await page.evaluate(() => [...document.querySelectorAll('#menubar .top')].map((b) => b.getBoundingClientRect().left));
    assert.ok(lefts[0] < lefts[1] && lefts[1] < lefts[2], `menus left to right: ${lefts}`);

    await page.reload();
    await greeted({ page });
    await check('after a reload');
    assert.deepEqual(errors, []);
    await page.close();
  });
}

// A first visit, nothing stored: the browser's language, by the core's rule.
const LOCALES = [
  ['fr-FR', 'fr', 2],
  ['fr-CA', 'fr', 2],
  ['en-GB', 'en', 1],
  ['ar-MA', 'ar', 0],
  ['de-DE', 'ar', 0],
];

for (const [locale, code, language] of LOCALES) {
  test(`a first visit from a browser in ${locale} opens in ${code}`, async () => {
    const { page, errors } = await open({ locale });
    const now = await shown(page);
    assert.equal(now.lang, code);
    assert.equal(now.tools.language, language);
    assert.deepEqual(now.menus, now.wantMenus);
    assert.deepEqual(now.misplaced, []);
    // What a first visit takes is not a choice: nothing is stored for it.
    assert.equal(await page.evaluate(() => localStorage.getItem('plandrix.settings')), null);
    assert.deepEqual(errors, []);
    await page.close();
  });
}

test('a language chosen is kept over the browser\'s on the next visit', async () => {
  const { page, errors } = await open({ locale: 'fr-FR' });
  await choose(page, 'mnuView', 'menuitemradio', 'English');
  await page.reload();
  await greeted({ page });
  assert.equal((await shown(page)).lang, 'en');
  assert.deepEqual(errors, []);
  await page.close();
});

test('French with an Arabic second line: each step\'s French, then its Arabic under it, each its own way', async () => {
  const { page, errors } = await open({ locale: 'fr-FR' });
  await choose(page, 'mnuTools', 'menuitemradio', 'العربية');
  assert.equal(await page.evaluate(() => Plandrix.app.model.tools().second), 0);
  await page.keyboard.press('F2');
  const lines = await page.locator('#side .steps p').evaluateAll((ps) => ps.map((p) => [p.lang, p.dir, p.textContent]));
  const none = await page.evaluate(() => [Plandrix.tables.languages.fr.steps.none, Plandrix.tables.languages.ar.steps.none]);
  assert.deepEqual(lines, [['fr', 'ltr', none[0]], ['ar', 'rtl', none[1]]]);
  assert.deepEqual(errors, []);
  await page.close();
});

test('an Arabic interface with the Maghreb\'s notation: Arabic words, the Maghreb\'s sheet, kept', async () => {
  const { page, errors } = await open();
  const item = await page.evaluate(() => Plandrix.tables.languages.ar.menus.flatMap((m) => m.items)
    .find((i) => i.name === 'mnuNotation' && i.index === 2).caption);
  await choose(page, 'mnuTools', 'menuitemradio', item);
  for (const when of ['chosen', 'after a reload']) {
    const now = await shown(page);
    assert.deepEqual(now.tools, { language: 0, notation: 2, second: 1 }, when);
    assert.deepEqual([now.lang, now.dir], ['ar', 'rtl'], when);
    assert.deepEqual(now.menus, now.wantMenus, when);
    assert.deepEqual(now.misplaced, [], when);
    if (when === 'chosen') {
      await page.reload();
      await greeted({ page });
    }
  }
  // The steps keep their English line under the Arabic.
  await page.keyboard.press('F2');
  assert.deepEqual(await page.locator('#side .steps p').evaluateAll((ps) => ps.map((p) => p.lang)), ['ar', 'en']);
  assert.deepEqual(errors, []);
  await page.close();
});

test('a phone at 390×844 in French: the tabs in French, the boxes for decimals, never sideways', async () => {
  const { page, errors } = await open({ width: 390, height: 844, locale: 'fr-FR' });
  const texts = await page.evaluate(() => Plandrix.tables.languages.fr);
  const tabs = page.getByRole('tablist', { name: texts.page.panels, exact: true }).getByRole('tab');
  assert.deepEqual(await tabs.allTextContents(), texts.panels.map((p) => p.name));
  for (const [i, panel] of texts.panels.entries()) {
    await page.getByRole('tab', { name: panel.name, exact: true }).click();
    const wide = await page.evaluate(() => ({
      page: document.scrollingElement.scrollWidth - document.scrollingElement.clientWidth,
      stage: document.querySelector('#stage').scrollWidth - document.querySelector('#stage').clientWidth,
      // The Maghreb's formulas read left to right.
      dir: document.querySelector('#panel-view').dir,
    }));
    assert.deepEqual(wide, { page: 0, stage: 0, dir: 'ltr' }, `panel ${i}`);
  }
  // Phones show a comma key in a French locale for the decimal keyboard;
  // the number to convert keeps the letters for a fraction.
  const modes = await page.evaluate(() => [...document.querySelectorAll('#sheet input')].map((b) => [b.id, b.inputMode]));
  for (const [id, mode] of modes) assert.equal(mode, id === 'txtTop' ? 'text' : 'decimal', id);
  assert.deepEqual(errors, []);
  await page.close();
});

test('a phone switched to French from the menu: the tabs, the panel and the menus in French, never sideways', async () => {
  const { page, errors } = await open({ width: 390, height: 844 });
  const selected = () => page.evaluate(() => [...document.querySelectorAll('.tab[aria-selected=true]')].map((t) => t.id));
  // A panel of the column chosen, then the language.
  const arabic = await page.evaluate(() => Plandrix.tables.languages.ar.panels[1].name);
  await page.getByRole('tab', { name: arabic, exact: true }).click();
  const before = await selected();
  await choose(page, 'mnuView', 'menuitemradio', 'Français');
  const texts = await page.evaluate(() => Plandrix.tables.languages.fr);
  const tabs = page.getByRole('tablist', { name: texts.page.panels, exact: true }).getByRole('tab');
  assert.deepEqual(await tabs.allTextContents(), texts.panels.map((p) => p.name));
  const now = await shown(page);
  assert.deepEqual([now.lang, now.dir], ['fr', 'ltr']);
  assert.deepEqual(now.menus, now.wantMenus);
  // The panel shown before the switch is still shown, its lines left to right.
  assert.equal(await page.locator('#panel-view').getAttribute('dir'), 'ltr');
  assert.deepEqual(await selected(), before);
  assert.deepEqual(before, ['tab-1']);
  assert.equal(await page.evaluate(() => document.scrollingElement.scrollWidth - document.scrollingElement.clientWidth), 0);
  assert.deepEqual(errors, []);
  await page.close();
});

test('French: the menus, the sheet\'s captions and the steps panel carry no Arabic', async () => {
  const { page, errors } = await open({ locale: 'fr-FR' });
  const texts = await page.evaluate(() => ({
    menus: [...document.querySelectorAll('#menubar [role=menubar] > li > button')].map((b) => b.textContent),
    captions: [...document.querySelectorAll('#sheet .label:not([role=note]) .caption, #sheet .button')]
      .map((c) => c.textContent),
    side: document.querySelector('#side header').textContent,
  }));
  for (const text of [...texts.menus, ...texts.captions, texts.side]) assert.doesNotMatch(text, ARABIC_LETTER, text);
  assert.deepEqual(errors, []);
  await page.close();
});

test('French in the Maghreb\'s notation: 2,5 typed solves, the results written with the comma', async () => {
  const { page, errors } = await open({ locale: 'fr-FR' });
  // |x| = 2,5, with the comma or the Arabic comma
  for (const half of ['2,5', '2،5']) {
    for (const [id, text] of [['Text1', '1'], ['Text2', '1'], ['Text3', '0'], ['Text4', '0'], ['Text5', half]]) {
      await page.locator(`#${id}`).fill(text);
    }
    await page.locator('#Text5').press('Enter');
    assert.deepEqual([await page.locator('#Text6').inputValue(), await page.locator('#Text7').inputValue()],
      ['2,5', '-2,5'], half);
  }
  await page.locator('#txtTop').fill('0,75');
  await page.locator('#cmdDecimal').click();
  assert.equal(await page.locator('#txtBottom').inputValue(), '3/4');
  await page.locator('#txtTop').fill('3 1/2');
  await page.locator('#txtTop').press('Enter');
  assert.equal(await page.locator('#txtBottom').inputValue(), '3,5');
  assert.deepEqual(errors, []);
  await page.close();
});

// A failed press's message: a line in the interface's language, then one in
// the second line's, each in its language and reading its way. [what, how
// the page opens, the menu item that sets the second line or none, each
// line's [lang, dir, its start]].
const ERRORS = [
  ['French', { locale: 'fr-FR' }, null, [['fr', 'ltr', 'Erreur\u00a0: ']]],
  ['French with an Arabic second line', { locale: 'fr-FR' }, 'العربية',
    [['fr', 'ltr', 'Erreur\u00a0: '], ['ar', 'rtl', 'خطأ: ']]],
  ['Arabic', {}, null, [['ar', 'rtl', 'خطأ: '], ['en', 'ltr', 'Error: ']]],
  ['English', { locale: 'en-GB' }, null, [['en', 'ltr', 'Error: ']]],
];

for (const [what, options, second, want] of ERRORS) {
  test(`${what}: "abc" solved, the message names the box in each line's language and way`, async () => {
    const { page, errors } = await open(options);
    if (second) await choose(page, 'mnuTools', 'menuitemradio', second);
    await page.locator('#Text1').fill('abc');
    await page.locator('#Command1').click();
    const dialog = page.getByRole('alertdialog');
    await dialog.waitFor({ timeout: WAIT });
    const lines = await dialog.locator('.text p').evaluateAll((ps) => ps.map((p) => [p.lang, p.dir, p.textContent]));
    assert.deepEqual(lines.map(([lang, dir]) => [lang, dir]), want.map(([lang, dir]) => [lang, dir]),
      JSON.stringify(lines));
    lines.forEach(([, , text], i) => {
      assert.ok(text.startsWith(want[i][2]), text);
      assert.match(text, /\(Text1\)/, text);  // the box named
    });
    await dialog.getByRole('button').click();
    // The caret back in the box, its text selected for the fix.
    await page.waitForFunction(() => !Plandrix.app.presenter.busy, null, { timeout: WAIT });
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Text1');
    assert.deepEqual(errors, []);
    await page.close();
  });
}

// |2x − 3| = 5 solved, the steps panel against the model's lines: [what, how
// the page opens, the Tools item chosen or none, each line's [lang, dir]].
const STEPS = [
  ['French', { locale: 'fr-FR' }, null, [['fr', 'ltr']]],
  ['French over Arabic', { locale: 'fr-FR' }, 'العربية', [['fr', 'ltr'], ['ar', 'rtl']]],
  ['English', { locale: 'en-GB' }, null, [['en', 'ltr']]],
  ['Arabic in the Maghreb\'s notation', {}, 'maghreb', [['ar', 'rtl'], ['en', 'ltr']]],
];

for (const [what, options, item, want] of STEPS) {
  test(`${what}: each step's lines as the model writes them, in their languages and ways`, async () => {
    const { page, errors } = await open({ width: 1366, height: 768, ...options });
    if (item === 'maghreb') {
      const caption = await page.evaluate(() => Plandrix.tables.languages.ar.menus.flatMap((m) => m.items)
        .find((i) => i.name === 'mnuNotation' && i.index === 2).caption);
      await choose(page, 'mnuTools', 'menuitemradio', caption);
    } else if (item) {
      await choose(page, 'mnuTools', 'menuitemradio', item);
    }
    for (const [i, text] of ['1', '2', '-3', '0', '5'].entries()) await page.locator(`#Text${i + 1}`).fill(text);
    await page.locator('#Text5').press('Enter');
    await page.keyboard.press('F2');
    await page.locator('#side .steps li').first().waitFor({ timeout: WAIT });
    const { shown, model } = await page.evaluate(() => {
      const text = (html) => {
        const t = document.createElement('template');
        t.innerHTML = html;
        return t.content.textContent;
      };
      return {
        shown: [...document.querySelectorAll('#side .steps li')]
          .map((li) => [...li.children].map((p) => [p.lang, p.dir, p.textContent])),
        model: Plandrix.app.model.stepsMathml().map((s) => s.lines.map((l) => [l.language, text(l.html)])),
      };
    });
    assert.equal(shown.length, model.length);
    shown.forEach((lines, i) => {
      assert.deepEqual(lines.map(([lang, dir]) => [lang, dir]), want, `step ${i}`);
      lines.forEach(([lang, , text], j) => {
        assert.equal(lang, model[i][j][0], `step ${i}`);
        assert.ok(text.endsWith(model[i][j][1]), `${text} | ${model[i][j][1]}`);
      });
    });
    // A step's words in their own language only: no Arabic in a French or English line.
    for (const [lang, , text] of shown.flat()) if (lang !== 'ar') assert.doesNotMatch(text, ARABIC_LETTER, text);
    assert.deepEqual(errors, []);
    await page.close();
  });
}

// Each caption as drawn against the boxes and buttons of its row: none
// covers a letter of it, in each language and notation, the steps beside the
// sheet. [what, how the page opens, the notation chosen or none]
const LOOKS = [
  ['French', { locale: 'fr-FR' }, null],
  ['English', { locale: 'en-GB' }, null],
  ['Arabic', {}, null],
  ['Arabic in the Maghreb\'s notation', {}, 2],
];

for (const [what, options, notation] of LOOKS) {
  test(`${what} at 1366×768: no box or button covers a caption; boxes and formulas read the notation's way`, async () => {
    const { page, errors } = await open({ width: 1366, height: 768, ...options });
    if (notation !== null) {
      const caption = await page.evaluate((index) => Plandrix.tables.languages.ar.menus.flatMap((m) => m.items)
        .find((i) => i.name === 'mnuNotation' && i.index === index).caption, notation);
      await choose(page, 'mnuTools', 'menuitemradio', caption);
    }
    for (const [i, text] of ['1', '2', '-3', '0', '5'].entries()) await page.locator(`#Text${i + 1}`).fill(text);
    await page.locator('#Text5').press('Enter');
    await page.keyboard.press('F2');
    await page.locator('#side .steps math').first().waitFor({ timeout: WAIT });
    const seen = await page.evaluate(() => {
      const rect = (e) => e.getBoundingClientRect();
      const controls = [...document.querySelectorAll('#sheet input, #sheet button')].filter((e) => e.getClientRects().length);
      const covered = [];
      for (const caption of document.querySelectorAll('#sheet .label:not([role=note]) .caption')) {
        if (!caption.textContent.trim()) continue;
        const c = rect(caption);
        const label = rect(caption.parentElement);
        for (const e of controls) {
          const r = rect(e);
          // A control standing inside the label's box is the design's own.
          const inside = r.left >= label.left && r.right <= label.right;
          const across = Math.min(c.right, r.right) - Math.max(c.left, r.left);
          const down = Math.min(c.bottom, r.bottom) - Math.max(c.top, r.top);
          // The letters stand in the middle of the caption's line.
          if (!inside && across > 0.5 && down > c.height / 4) covered.push(`${caption.textContent} under ${e.id}`);
        }
      }
      const rtl = Plandrix.tables.notations[Object.keys(Plandrix.tables.notations)[Plandrix.app.model.tools().notation]].rightToLeft;
      return {
        covered,
        rtl,
        boxes: [...new Set([...document.querySelectorAll('#sheet input')].map((b) => getComputedStyle(b).direction))],
        // Each formula's way, by its line's language.
        formulas: [...new Set([...document.querySelectorAll('#side .steps math')]
          .map((m) => `${m.closest('p').lang} ${getComputedStyle(m).direction}`))].sort(),
        sideways: document.scrollingElement.scrollWidth - document.scrollingElement.clientWidth,
      };
    });
    assert.deepEqual(seen.covered, []);
    assert.equal(seen.sideways, 0);
    if (!seen.rtl) assert.deepEqual(seen.boxes, ['ltr']);
    const lines = await page.locator('#side .steps li').first().locator('p').evaluateAll((ps) => ps.map((p) => p.lang));
    // Right to left only in an Arabic line of the Mashriq's notation.
    assert.deepEqual(seen.formulas, lines.map((l) => `${l} ${l === 'ar' && seen.rtl ? 'rtl' : 'ltr'}`).sort());
    assert.deepEqual(errors, []);
    await page.close();
  });
}

test('teacher mode in French over Arabic: the count in French, then in Arabic, each with its hint and way', async () => {
  const { page, errors } = await open({ width: 1366, height: 768, locale: 'fr-FR' });
  await choose(page, 'mnuTools', 'menuitemradio', 'العربية');
  await page.keyboard.press('F4');
  for (const [i, text] of ['1', '2', '-3', '0', '5'].entries()) await page.locator(`#Text${i + 1}`).fill(text);
  await page.locator('#Text5').press('Enter');
  const texts = await page.evaluate(() => Plandrix.tables.languages);
  const side = page.getByRole('complementary', { name: texts.fr.steps.title, exact: true });
  await side.waitFor({ timeout: WAIT });
  const total = await page.evaluate(() => Plandrix.app.model.steps().length);
  const lines = await side.getByRole('status').locator('p').evaluateAll((ps) => ps.map((p) => [p.lang, p.dir, p.textContent]));
  assert.deepEqual(lines, [
    ['fr', 'ltr', `Mode enseignant\u00a0: étape 1 sur ${total} — ${texts.fr.teacher.hint}`],
    ['ar', 'rtl', `وضع المعلم: الخطوة 1 من ${total} — ${texts.ar.teacher.hint}`],
  ]);
  assert.deepEqual(errors, []);
  await page.close();
});

test('French: a set\'s members typeset with " ; ", a space on each side of the semicolon', async () => {
  const { page, errors } = await open({ width: 1366, height: 768, locale: 'fr-FR' });
  for (const [i, text] of ['1', '2', '-3', '0', '5'].entries()) await page.locator(`#Text${i + 1}`).fill(text);
  await page.locator('#Text5').press('Enter');
  await page.keyboard.press('F2');
  const semicolon = page.locator('#side .steps mo[separator]', { hasText: ';' }).last();
  await semicolon.waitFor({ timeout: WAIT });
  const gaps = await semicolon.evaluate((mo) => {
    // The glyph's own ink between the member before it and the one after.
    const range = document.createRange();
    range.selectNodeContents(mo);
    const glyph = range.getBoundingClientRect();
    const before = mo.previousElementSibling.getBoundingClientRect();
    const after = mo.nextElementSibling.getBoundingClientRect();
    return [glyph.left - before.right, after.left - glyph.right];
  });
  for (const gap of gaps) assert.ok(gap >= 3, `${gaps}`);
  assert.deepEqual(errors, []);
  await page.close();
});
