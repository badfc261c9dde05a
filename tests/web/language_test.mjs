// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The pages' language in Chromium: the link's lang= first, then the language chosen on
// the page before, then the browser's languages, else German; the page's lang attribute
// follows; the language control starts the program anew in the language chosen, which
// the link and a later visit keep.
//
//   xvfb-run -a node language_test.mjs SITE_DIR TARNIVEL_BINARY  (support.mjs has the shared parts)
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { browser, check, pageHelpers, program, runBrowserTest, siteUrl } from './support.mjs';

const SCRIPT = '3 a x';
const pictureDir = mkdtempSync(join(tmpdir(), 'tarnivel-language-'));

// The headless program's page of the script in the language, as a PNG in base64.
function pictureIn(language) {
  const file = join(pictureDir, `${language}.png`);
  execFileSync(program, ['--headless', '--lang', language, '--keys', SCRIPT, '--png', file]);
  return readFileSync(file).toString('base64');
}
const PICTURES = {de: pictureIn('de'), en: pictureIn('en')};

async function shows(page, language) {
  const result = await page.evaluate(([png]) => window.canvasBecomes(png, [], 30000), [PICTURES[language]]);
  return result.differing === 0;
}

// Each case: the browser's languages, the link's fragment, and the language expected.
const CASES = [
  {browserLocale: 'en-GB', fragment: '', expected: 'en'},
  {browserLocale: 'de-DE', fragment: '', expected: 'de'},
  {browserLocale: 'fr-FR', fragment: '', expected: 'de'},
  {browserLocale: 'de-DE', fragment: '&lang=en', expected: 'en'},
  {browserLocale: 'en-US', fragment: '&lang=de', expected: 'de'},
];

runBrowserTest('language', async () => {
  for (const c of CASES) {
    const context = await browser.newContext({locale: c.browserLocale});
    const page = await context.newPage();
    await page.addInitScript(pageHelpers);
    await page.goto(`${siteUrl}index.html#keys=${encodeURIComponent(SCRIPT)}${c.fragment}`);
    const what = `browser ${c.browserLocale}, link "${c.fragment}"`;
    check(await shows(page, c.expected), `${what}: the page is in ${c.expected}`);
    check(await page.evaluate(() => document.documentElement.lang) === c.expected, `${what}: lang="${c.expected}"`);
    await context.close();
  }

  // The control: English chosen on a German browser; the program starts anew in English,
  // the link says so, and a later visit without lang= stays English.
  const context = await browser.newContext({locale: 'de-DE'});
  const page = await context.newPage();
  await page.addInitScript(pageHelpers);
  await page.goto(`${siteUrl}index.html#keys=${encodeURIComponent(SCRIPT)}`);
  check(await shows(page, 'de'), 'before the choice: German');
  await Promise.all([page.waitForEvent('load'), page.selectOption('#language', 'en')]);
  check(await shows(page, 'en'), 'after choosing English: the page in English');
  check(/(^|&|#)lang=en(&|$)/.test(await page.evaluate(() => window.location.hash)), 'the address keeps lang=en');
  await page.click('#link-button');
  check(/lang=en/.test(await page.inputValue('#link-field')), 'a link made now opens in English');
  const later = await context.newPage();
  await later.addInitScript(pageHelpers);
  await later.goto(`${siteUrl}index.html#keys=${encodeURIComponent(SCRIPT)}`);
  check(await shows(later, 'en'), 'a later visit keeps English');
  await context.close();
  rmSync(pictureDir, {recursive: true, force: true});
});
