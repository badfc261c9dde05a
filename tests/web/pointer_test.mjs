// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Pointing at the page in Chromium, with Playwright's mouse and touch screen, on a
// phone held upright (390 x 844) and on a desktop (1366 x 768): a menu line, the second
// choices, keys of a topic page's legend and a page that goes on with any key each press
// their key, so that the canvas becomes the headless picture of those keys; a press off
// the page does nothing; a tap neither scrolls nor zooms; the cursor is a hand over a
// pressable place only; the link made by pointing opens the same canvas.
//
//   xvfb-run -a node pointer_test.mjs SITE_DIR TARNIVEL_BINARY  (support.mjs has the shared parts)
import { PROMPT_CELL, browser, canvasBecomes, check, pageHelpers, runBrowserTest, siteUrl } from './support.mjs';

const SIZES = [
  {what: 'phone upright, touch', viewport: {width: 390, height: 844}, touch: true},
  {what: 'desktop, mouse', viewport: {width: 1366, height: 768}, touch: false},
  {what: 'desktop, touch', viewport: {width: 1366, height: 768}, touch: true},
];

// Presses as page pixels, each with the keys pressed so far.
const PRESSES = [
  {at: [300, 100], keys: '3', masks: [PROMPT_CELL]},  // the menu line of 3, on a line under it
  {at: [360, 124], keys: '3 c'},                      // "= c", the second choice of 3
  {at: [314, 470], keys: '3 c <Right>'},              // the key cap of "->"
  {at: [500, 470], keys: '3 c <Right> <Enter>', settled: true},  // "<┘ = Fertigstellen"
];

async function openAt({viewport, touch}, link = '') {
  const context = await browser.newContext({viewport, hasTouch: touch, isMobile: touch});
  const page = await context.newPage();
  await page.addInitScript(pageHelpers);
  page.on('pageerror', (error) => check(false, `no error in the page: ${error.message}`));
  await page.goto(`${siteUrl}index.html${link ? `#keys=${link}` : ''}`);
  return page;
}

// Where page pixel (x, y) is in the viewport, from the canvas's box.
async function viewportPoint(page, [x, y]) {
  const box = await page.locator('#page').boundingBox();
  return [box.x + (x + 0.5) * box.width / 640, box.y + (y + 0.5) * box.height / 480];
}

async function pointAt(page, touch, point) {
  const [x, y] = await viewportPoint(page, point);
  if (touch) {
    await page.touchscreen.tap(x, y);
  } else {
    await page.mouse.click(x, y);
  }
}

async function takeLink(page) {
  const before = await page.inputValue('#link-field');
  await page.keyboard.press('Alt+KeyL');
  await page.waitForFunction((old) => document.getElementById('link-field').value !== old, before);
  return page.inputValue('#link-field');
}

async function pointingPressesTheKeys(size) {
  const page = await openAt(size);
  await canvasBecomes(page, '', {settled: true});
  for (const {at, keys, masks = [], settled = false} of PRESSES) {
    await pointAt(page, size.touch, at);
    const {differing, box} = await canvasBecomes(page, keys, {settled, masks});
    check(differing === 0, `${size.what}: pointing at ${at} gives the picture of "${keys}" (${differing} pixels differ in ${box})`);
  }
  const view = await page.evaluate(() => ({scrollX, scrollY, scale: visualViewport.scale}));
  check(view.scrollX === 0 && view.scrollY === 0 && view.scale === 1, `${size.what}: the taps neither scroll nor zoom (${JSON.stringify(view)})`);
  const played = PRESSES.at(-1).keys;
  const link = await takeLink(page);
  const linked = await openAt(size, new URL(link).hash.replace(/^#keys=/, ''));
  const {differing} = await canvasBecomes(linked, played, {settled: true});
  check(differing === 0, `${size.what}: the link made by pointing opens the picture of "${played}" (${differing} pixels differ)`);
  await linked.context().close();
  await page.context().close();
}

// Off the page (beside it, on the title bar of the menu) nothing is pressed, and the
// cursor is a hand over a menu line only; any place of the program hints goes on.
async function offThePageAndTheCursor() {
  const size = SIZES[1];
  const page = await openAt(size);
  await canvasBecomes(page, '', {settled: true});
  const box = await page.locator('#page').boundingBox();
  if (box.x > 2) await page.mouse.click(box.x - 2, box.y + box.height / 2);
  await pointAt(page, false, [300, 8]);
  await page.waitForTimeout(500);
  const {differing} = await canvasBecomes(page, '', {settled: true, masks: [PROMPT_CELL], timeoutMs: 2000});
  check(differing === 0, `presses beside the page and on the menu's title press nothing (${differing} pixels differ)`);
  const cursorAt = async (point) => {
    const [x, y] = await viewportPoint(page, point);
    await page.mouse.move(x, y);
    await page.waitForTimeout(300);
    return page.evaluate(() => getComputedStyle(document.getElementById('page')).cursor);
  };
  check(await cursorAt([100, 192]) === 'pointer', 'a hand over a menu line');
  check(await cursorAt([300, 400]) !== 'pointer', 'the arrow where nothing is pressed');
  await pointAt(page, false, [250, 294]);  // "Hinweise zum Programm = F1"
  await canvasBecomes(page, '<F1>', {masks: [PROMPT_CELL]});
  check(await cursorAt([250, 294]) === 'pointer', 'a hand anywhere on a page that goes on with any key');
  await pointAt(page, false, [600, 30]);
  const result = await canvasBecomes(page, '<F1> <Space>', {settled: true, masks: [PROMPT_CELL]});
  check(result.differing === 0, `a press anywhere on the program hints goes on (${result.differing} pixels differ)`);
  await page.context().close();
}

await runBrowserTest('pointer', async () => {
  for (const size of SIZES) await pointingPressesTheKeys(size);
  await offThePageAndTheCursor();
});
