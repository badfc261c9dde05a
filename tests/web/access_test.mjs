// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser page with a screen reader and by keyboard alone: the page as text beside
// the canvas (heading, texts in reading order, the keys as a list), the live region's
// words after a key, the canvas's label with the page's values, the order of Tab, Esc
// from the link field, the controls pressed by Enter, Space and click(), "Text
// anzeigen" kept in the link, no axe-core violation at WCAG 2.1 AA in any state of the
// page with the on-screen keys shown, and 200 % zoom.
//
//   xvfb-run -a node access_test.mjs SITE_DIR TARNIVEL_BINARY  (support.mjs has the shared parts)
import { execFileSync } from 'node:child_process';
import AxeBuilder from '@axe-core/playwright';
import { browser, check, openPage, program, runBrowserTest, siteUrl } from './support.mjs';

const WCAG_21_AA = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'];
const MENU_LEGEND = 'ein »Nortavo« -Programm';
const PAGE_3A = 'Wechselstromkenngrößen: Amplitude - Frequenz - Periodendauer - Phase';
const MENU = 'Hauptmenü';

// The page as text once the program has told it, with the heading given.
async function textShows(page, heading) {
  await page.waitForFunction((h) => document.getElementById('text-heading').textContent === h &&
                                    document.getElementById('text-legend').children.length > 0, heading);
}

// Waits until the live region says `text`; what it says then.
async function newsSays(page, text) {
  await page.waitForFunction((t) => document.getElementById('page-news').textContent === t, text, {timeout: 10000})
    .catch(() => {});
  return page.textContent('#page-news');
}

// The lines of an aria snapshot, and whether the wanted ones come in that order.
function inOrder(snapshot, wanted) {
  let at = -1;
  for (const w of wanted) {
    const next = snapshot.indexOf(w, at + 1);
    if (next < 0) return false;
    at = next;
  }
  return true;
}

// The words of the headless program for the same keys (--describe): the last change.
function describedLast(keys) {
  const lines = execFileSync(program, ['--headless', '--describe', '--keys', keys], {encoding: 'utf8'}).trim().split('\n');
  return lines[lines.length - 1];
}

async function axeFinds(page, what) {
  const {violations} = await new AxeBuilder({page}).withTags(WCAG_21_AA).analyze();
  const named = violations.map((v) => `${v.id} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`);
  check(violations.length === 0, `axe-core at WCAG 2.1 AA, ${what}: ${named.length ? named.join('; ') : 'no violation'}`);
}

// The menu: the page as text, in reading order, and nothing for axe-core.
async function menuAsText() {
  const page = await openPage();
  await textShows(page, MENU);
  const snapshot = await page.locator('#text-view').ariaSnapshot();
  check(inOrder(snapshot, [`heading "${MENU}" [level=1]`, '1: Entstehung einer sinusförmigen Wechselspannung',
                           '3: Wechselstromkenngrößen: Amplitude - Frequenz - Phasenlage: Scheitelwert', 'Eingabetaste: Programmende',
                           `listitem: ${MENU_LEGEND}`]),
        `the menu as text: title, every choice whole in reading order, the bottom line as a list\n${snapshot}`);
  check(await page.getAttribute('#page', 'role') === 'img' && await page.getAttribute('#page', 'aria-label') === MENU,
        'the canvas is an image named after the page');
  check(await page.getAttribute('html', 'lang') === 'de', 'the page is German');
  const newsBefore = await page.textContent('#page-news');
  await page.waitForTimeout(1500);  // the prompt blinks some times meanwhile
  check(newsBefore.startsWith(`${MENU}. 1: `) && await page.textContent('#page-news') === newsBefore,
        'the live region named the menu with its choices and says nothing of the blinking prompt');
  check(await page.isHidden('#show-text') === false && !(await page.isChecked('#show-text')), '"Text anzeigen" is there, off');
  const hidden = await page.$eval('#text-view', (view) => {
    const {width, height} = view.getBoundingClientRect();
    return {width, height, clip: getComputedStyle(view).clipPath};
  });
  check(hidden.width <= 1 && hidden.height <= 1 && hidden.clip !== 'none',
        `the text view is hidden from sight (${hidden.width} x ${hidden.height}, clipped by ${hidden.clip})`);
  await axeFinds(page, 'the menu');
  await page.context().close();
}

// Page 3a by real keys: the text view, and the live region after Up names the changed
// amplitude only.
async function page3aAfterKeys() {
  const page = await openPage();
  await textShows(page, MENU);
  await page.locator('#page').focus();
  for (const key of ['3', 'a']) await page.keyboard.press(key);
  await textShows(page, PAGE_3A);
  const title3a = `${PAGE_3A}. Die Tasten ändern U1.`;
  check(await newsSays(page, title3a) === title3a, 'the live region names the new page');
  await page.keyboard.press('u');
  for (const value of ['U1 gleich 99 Volt', 'U1 gleich 98 Volt']) {
    await page.keyboard.press('ArrowDown');
    const said = await newsSays(page, value);
    check(said === value, `after Down the live region says "${said}"`);
  }
  const snapshot = await page.locator('#text-view').ariaSnapshot();
  check(inOrder(snapshot, [`heading "${PAGE_3A}" [level=1]`, 'U1 gleich 98 Volt', 'Phi von U1 gleich 90 Grad', 'I1 gleich 80 Milliampere',
                           'listitem: "Ändern: U = u"', 'listitem: Eingabetaste = Menü']),
        `page 3a as text: title, values, the key legend in reading order\n${snapshot}`);
  await page.keyboard.press('ArrowUp');
  const said = await newsSays(page, 'U1 gleich 99 Volt');
  check(said === 'U1 gleich 99 Volt' && said === describedLast('3 a u <wait:0.5> <Down> <wait:0.5> <Down> <wait:0.5> <Up>'),
        `after Up the live region names the changed amplitude and nothing else ("${said}")`);
  const label = await page.getAttribute('#page', 'aria-label');
  check(label.startsWith(`${PAGE_3A}. Zeiger und Sinuskurven: U1 gleich 99 Volt`), `the canvas's label follows the values (${label})`);
  await axeFinds(page, 'an interactive page');
  await page.context().close();
}

// Page 6: the canvas's label names the values shown now.
async function page6Label() {
  const page = await openPage(encodeURIComponent('6 x <F4>'));
  await textShows(page, 'Reihenschaltungen von R - L und R - C');
  await page.waitForFunction(() => /R gleich 1,01 Kiloohm/.test(document.getElementById('page').getAttribute('aria-label')));
  const label = await page.getAttribute('#page', 'aria-label');
  // The label holds every value the page describes, circuit by circuit.
  const changed = describedLast('6 x <wait:0.5> <F4>').replace(/^Schaltung 1: /, '').split(', ');
  check(label.includes('Zeigerdreiecke: Schaltung 1: f gleich 1,00 Kilohertz') && label.includes('Schaltung 2: ') &&
        changed.length >= 3 && changed.every((v) => label.includes(v)),
        `page 6's label names the current values (${label})`);
  await page.context().close();
}

// Tab goes canvas, on-screen keys, Link, link field; Esc in the field gives the keys
// back to the program. The controls work by Enter, Space and click().
async function keyboardAlone() {
  const page = await openPage(undefined, {touch: true});
  await textShows(page, MENU);
  check(await page.evaluate(() => document.activeElement.id === 'page' &&
                                  getComputedStyle(document.getElementById('screen')).outlineStyle === 'none'),
        'at the start the canvas has the focus without a ring (a ring shows the keyboard\'s focus)');
  const [button, row] = await page.evaluate(() => ['link-button', 'link-row'].map((id) => {
    const box = document.getElementById(id).getBoundingClientRect();
    return box.left + box.width / 2;
  }));
  check(Math.abs(button - row) <= 1, `without a link the Link button stands in the middle (${button.toFixed(0)} in ${row.toFixed(0)})`);
  await page.click('#link-button');
  await page.waitForFunction(() => document.getElementById('link-field').value !== '');
  await page.locator('#page').focus();
  const order = [];
  for (let n = 0; n < 60 && !order.includes('show-text'); ++n) {
    await page.keyboard.press('Tab');
    order.push(await page.evaluate(() => document.activeElement.id || document.activeElement.dataset.key || document.activeElement.tagName));
  }
  const keys = await page.locator('#touch-keys button').count();
  // With a link made, its QR code's two buttons stand after the field.
  const expected = ['skip-touch-keys', ...await page.$$eval('#touch-keys button', (b) => b.map((k) => k.dataset.key || k.id)), 'link-button', 'link-field',
                    'link-qr-save', 'link-qr-close', 'show-text'];
  check(order.join(' ') === expected.join(' '),
        `Tab goes canvas, the skip link, the ${keys} on-screen keys, Link, link field, the QR code's buttons, "Text anzeigen" (${order.join(' ')})`);
  const names = await page.$$eval('#touch-keys button', (b) => b.map((k) => k.getAttribute('aria-label') || k.textContent));
  await page.locator('#skip-touch-keys').focus();
  await page.keyboard.press('Enter');
  check(await page.evaluate(() => document.activeElement.id) === 'link-button' && !/link-row/.test(page.url()),
        'the skip link jumps past the on-screen keys to Link and leaves the address as it was');
  await page.locator('#link-qr-close').focus();
  await page.keyboard.press('Enter');
  check(await page.evaluate(() => document.activeElement.id) === 'link-button', 'after "Schließen" on the QR code the focus is on Link');
  check(['Pfeil nach oben', 'Pfeil nach links', 'Rücktaste', 'Enter, Eingabetaste'].every((n) => names.includes(n)),
        `the on-screen keys have German names (${names.filter((n) => n.length > 3).join(', ')})`);

  // Esc in the link field: back to the canvas, and the next key is the program's.
  await page.locator('#link-field').focus();
  await page.keyboard.press('Escape');
  check(await page.evaluate(() => document.activeElement.id) === 'page', 'Esc in the link field gives the focus to the canvas');
  await page.keyboard.press('3');
  await page.waitForFunction(() => /a: Amplitude/.test(document.getElementById('text-body').textContent));
  check(true, 'after Esc the program takes the keys again');
  await page.keyboard.press('Enter');  // back to the menu
  await textShows(page, MENU);

  // The Link button by Enter and Space: it makes a link, the program gets no key.
  for (const key of ['Enter', 'Space']) {
    await page.evaluate(() => { document.getElementById('link-field').value = ''; });
    await page.locator('#link-button').focus();
    await page.keyboard.press(key);
    await page.waitForFunction(() => document.getElementById('link-field').value !== '');
    check(true, `${key} on the Link button makes a link`);
  }
  await page.waitForTimeout(500);
  check(await page.textContent('#text-heading') === MENU, 'Enter and Space on the Link button are no keys for the program');

  // An on-screen key by Enter and by Space: the program gets its key once.
  await page.locator('#touch-keys button[data-key="3"]').focus();
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => /a: Amplitude/.test(document.getElementById('text-body').textContent));
  check(true, 'Enter on an on-screen key sends its key');
  await page.locator('#touch-keys button[data-key="a"]').focus();
  await page.keyboard.press('Space');
  await textShows(page, PAGE_3A);
  check(true, 'Space on an on-screen key sends its key');
  const focusRing = await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
  check(focusRing !== 'none', `a focused control shows a focus ring (${focusRing})`);
  await page.locator('#page').focus();
  // The program's canvas lies invisible over the picture: the box of both shows the ring.
  check(await page.evaluate(() => getComputedStyle(document.getElementById('screen')).outlineStyle) !== 'none',
        'the focused canvas shows a focus ring');
  await axeFinds(page, 'with the touch keys and the link field shown');
  await page.context().close();

  const plain = await openPage();
  await textShows(plain, MENU);
  await plain.click('#link-button');
  await plain.waitForFunction(() => document.getElementById('link-field').value !== '');
  await axeFinds(plain, 'with the link field shown');
  await plain.context().close();
}

// "Text anzeigen": #text=1 shows the text view under the canvas, and the box keeps
// the choice in the address without a reload, beside a link's keys.
async function showTextOption() {
  const context = await browser.newContext({viewport: {width: 1000, height: 800}});
  const page = await context.newPage();
  await page.goto(`${siteUrl}index.html#keys=${encodeURIComponent('3 a')}&text=1`);
  await textShows(page, PAGE_3A);
  check(await page.isChecked('#show-text'), '#text=1 ticks "Text anzeigen"');
  const box = await page.locator('#text-view').boundingBox();
  check(box && box.height > 100, `the text view is shown (${box && Math.round(box.height)} pixels high)`);
  await axeFinds(page, 'with the text shown');
  await page.evaluate(() => { window.notReloaded = true; });
  await page.uncheck('#show-text');
  check(new URL(page.url()).hash === `#keys=${encodeURIComponent('3 a')}`, `unticked, the address keeps the keys only (${new URL(page.url()).hash})`);
  await page.check('#show-text');
  check(new URL(page.url()).hash.endsWith('&text=1'), 'ticked, the address carries text=1');
  check(await page.evaluate(() => window.notReloaded === true), 'the choice does not reload the page');
  await page.click('#link-button');
  await page.waitForFunction(() => document.getElementById('link-field').value !== '');
  const link = await page.inputValue('#link-field');
  check(/#keys=3 a&text=1$/.test(link), `the Link control's link keeps the text shown (${link})`);
  await context.close();
}

// Every state of the page with the on-screen keys shown, for axe-core: a page reached by
// a link, its input prompt, the exit question, the program's end, a link that was not
// played, the link made with its QR code, one too long for a QR code, the text shown,
// the skip link focused, and the page at 400 % zoom.
async function everyStateWithTheKeys() {
  const madeLink = async (page) => {
    await page.click('#link-button');
    await page.waitForFunction(() => document.getElementById('link-field').value !== '');
  };
  const states = [
    {what: 'the menu', keys: ''},
    {what: 'a page', keys: '3 a'},
    {what: 'an input prompt', keys: '3 a x <F10>'},
    {what: 'the exit question', keys: '<Enter>'},
    {what: 'the program\'s end', keys: '<Enter> j', reached: (page) => page.waitForSelector('#end-page')},
    {what: 'a link that was not played', keys: '6 <Nope>',
     reached: (page) => page.waitForFunction(() => /nicht abgespielt/.test(document.getElementById('note').textContent))},
    {what: 'a link with its QR code', keys: '5 a', then: madeLink},
    {what: 'a link too long for a QR code', keys: '3 a', then: (page) => page.evaluate(() => {
      window.tarnivelQrPanel.show(`${window.location.href}#keys=${'f s '.repeat(2000)}`);
    })},
    {what: 'the text shown', keys: '8 x', then: (page) => page.check('#show-text')},
    {what: 'the skip link focused', keys: '', then: async (page) => {
      await page.locator('#page').focus();
      await page.keyboard.press('Tab');
      check(await page.evaluate(() => document.activeElement.id) === 'skip-touch-keys', 'Tab from the canvas: the skip link');
    }},
    {what: 'at 400 % zoom, a link made', keys: '3 a', zoom: true, then: madeLink},
  ];
  for (const {what, keys, reached, then, zoom} of states) {
    const context = await browser.newContext(zoom ? {viewport: {width: 320, height: 200}, deviceScaleFactor: 4, hasTouch: true}
                                                  : {viewport: {width: 1000, height: 800}, hasTouch: true});
    const page = await context.newPage();
    page.on('pageerror', (error) => check(false, `no error in the page: ${error.message}`));
    await page.goto(`${siteUrl}index.html${keys ? `#keys=${encodeURIComponent(keys)}` : ''}`);
    if (reached) {
      await reached(page);
    } else {
      await page.waitForFunction((linked) => document.getElementById('text-legend').children.length > 0 &&
                                             (!linked || document.body.dataset.link === 'played'), Boolean(keys));
    }
    await page.waitForTimeout(300);  // the text and the live region follow the page
    if (then) await then(page);
    check(await page.isVisible('#touch-keys'), `${what}: the on-screen keys are shown`);
    await axeFinds(page, `${what}, with the on-screen keys`);
    await context.close();
  }
}

// 200 % zoom: a 1000 x 800 window shows 500 x 400 CSS pixels, twice as dense.
async function doubleZoom() {
  const context = await browser.newContext({viewport: {width: 500, height: 400}, deviceScaleFactor: 2});
  const page = await context.newPage();
  await page.goto(`${siteUrl}index.html`);
  await textShows(page, MENU);
  const fits = await page.evaluate(() => document.documentElement.scrollWidth <= document.documentElement.clientWidth);
  const canvas = await page.locator('#page').boundingBox();
  check(fits && canvas.x >= 0 && canvas.x + canvas.width <= 500, `at 200 % nothing runs off to the side (canvas ${Math.round(canvas.width)} wide)`);
  for (const control of ['#link-button', '#show-text']) {
    await page.locator(control).scrollIntoViewIfNeeded();
    check(await page.locator(control).isVisible(), `at 200 % ${control} can be reached`);
  }
  await context.close();
}

await runBrowserTest('access_test', async () => {
  await menuAsText();
  await page3aAfterKeys();
  await page6Label();
  await keyboardAlone();
  await showTextOption();
  await doubleZoom();
  await everyStateWithTheKeys();
});
