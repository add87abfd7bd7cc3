// The page's pictures in French and in English, taken again in headless
// Chromium from a built site: at 1366 × 768 the sheet with |2x − 3| = 5
// solved and its steps beside it, and at 390 × 844 the phone's column with
// the same panel solved. Each language opens from a browser that speaks it,
// so in its own notation; the Arabic then takes the Maghreb's notation from
// the Tools menu, as a teacher in the Maghreb would.
//
// Usage: node screenshots.js SITE_DIR OUT_DIR
//   writes OUT_DIR/web-fr-1366x768.png, web-fr-390x844.png, web-en-...,
//   web-ar-maghreb-...
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { launch, openPage, greeted, UNTIL } = require('./browser');

const [site, out] = process.argv.slice(2).map((p) => p && path.resolve(p));
if (!site || !out) {
  console.error('usage: node screenshots.js SITE_DIR OUT_DIR');
  process.exit(2);
}
const pageUrl = pathToFileURL(path.join(site, 'index.html')).href;

// [the pictures' name, the page's language, the browser's, the notation
// chosen (mnuNotation's index) or none for the language's own]
const LANGUAGES = [['fr', 'fr', 'fr-FR', null], ['en', 'en', 'en-GB', null], ['ar-maghreb', 'ar', 'ar-MA', 2]];
const SIZES = [[1366, 768], [390, 844]];

async function solved(page, code) {
  // On a phone the panel is chosen from its tab first.
  if (await page.getByRole('tablist').isVisible()) {
    const name = await page.evaluate((language) => {
      const at = Plandrix.tables.panels.findIndex((p) => p.boxes.some((b) => b.box === 'Text1'));
      return Plandrix.tables.languages[language].panels[at].name;
    }, code);
    await page.getByRole('tab', { name, exact: true }).click();
  }
  // |2x − 3| = 5: the absolute-value panel's boxes, then Enter.
  for (const [i, text] of ['1', '2', '-3', '0', '5'].entries()) await page.locator(`#Text${i + 1}`).fill(text);
  await page.locator('#Text5').press('Enter');
  await page.waitForFunction(() => document.querySelector('#Text6').value !== '', null, UNTIL);
}

async function main() {
  fs.mkdirSync(out, { recursive: true });
  const browser = await launch();
  try {
    for (const [name, code, locale, notation] of LANGUAGES) {
      for (const [width, height] of SIZES) {
        const opened = await openPage(browser, pageUrl, { width, height, locale });
        await greeted(opened);
        const { page } = opened;
        if (await page.evaluate(() => document.documentElement.lang) !== code) {
          throw new Error(`the page did not open in ${code} from ${locale}`);
        }
        if (notation !== null) {
          const item = await page.evaluate((index) => Plandrix.app.texts.menus.flatMap((m) => m.items)
            .find((i) => i.name === 'mnuNotation' && i.index === index).caption, notation);
          const tools = await page.evaluate(() => Plandrix.app.texts.menus.find((m) => m.name === 'mnuTools').caption);
          await page.getByRole('menuitem', { name: tools.replace('&', ''), exact: true }).click();
          await page.getByRole('menuitemradio', { name: item, exact: true }).click();
        }
        await solved(page, code);
        // On a desktop the steps stand beside the sheet; on a phone they
        // would cover it, so the column shows the panel solved.
        if (width >= 700) await page.keyboard.press('F2');
        await page.evaluate(() => document.activeElement && document.activeElement.blur());
        const file = path.join(out, `web-${name}-${width}x${height}.png`);
        await page.screenshot({ path: file });
        if (opened.errors.length) throw new Error(opened.errors.join('\n'));
        console.log(file);
        await page.close();
      }
    }
  } finally {
    await browser.close();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
