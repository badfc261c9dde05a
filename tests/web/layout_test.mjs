// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's layout in Chromium: the canvas fills what the controls leave of the window
// at the page's aspect, counted in device pixels, beside the controls on a wide window
// and on a turned phone, under them on a phone held upright; the page's pixels are
// repeated by a whole factor where one fits exactly and sharply scaled elsewhere (the
// shown canvas equals the headless picture scaled the same way, so no glyph loses a
// column); the on-screen keys are large enough for a finger, lead with the keys of the
// page on screen, repeat while held and act on click() as well; making a link never
// shrinks the page, and at 400 % zoom and 320 CSS px wide the page stays usable.
//
//   xvfb-run -a node layout_test.mjs SITE_DIR TARNIVEL_BINARY  (support.mjs has the shared parts)
import { chromium } from 'playwright-core';
import { CHROMIUM, browser, canvasBecomes, check, headlessPicture, pageHelpers, runBrowserTest, siteUrl } from './support.mjs';

const MIN_KEY_PX = 44;
const MIXING_SLACK = 40;  // of 255: the browser's linear filter rounds its own way
const CHOICE_PROMPT_CELL = [176, 464, 191, 479];  // the blinking prompt of the exercises' choice ("9 a")

async function openSized({width, height, ratio = 1, touch = false}, link, on = browser) {
  const context = await on.newContext({viewport: {width, height}, deviceScaleFactor: ratio, hasTouch: touch,
                                            isMobile: touch});
  const page = await context.newPage();
  await page.addInitScript(pageHelpers);
  await page.addInitScript(layoutHelpers);
  page.on('pageerror', (error) => check(false, `no error in the page: ${error.message}`));
  await page.goto(`${siteUrl}index.html${link === undefined ? '' : `#keys=${encodeURIComponent(link)}`}`);
  return page;
}

// In the page: the shown canvas against the headless picture scaled as the page does it,
// computed here on its own: repeated by the smallest whole factor at or above the size,
// then sampled linearly at each screen pixel's centre.
function layoutHelpers() {
  window.viewAgainst = async (pngBase64, slack, mask) => {
    const page = await window.decodePicture(pngBase64);
    const view = document.getElementById('view');
    const {width, height} = view;
    const shown = view.getContext('2d').getImageData(0, 0, width, height).data;
    const whole = Math.max(1, Math.ceil(width / 640), Math.ceil(height / 480));
    const samples = (screen, length) => Array.from({length: screen}, (_, t) => {
      const enlarged = whole * length;
      const u = Math.max(0, ((t + 0.5) * enlarged) / screen - 0.5);
      const left = Math.min(Math.floor(u), enlarged - 1), right = Math.min(left + 1, enlarged - 1);
      return [Math.floor(left / whole), Math.floor(right / whole), u - left];
    });
    const columns = samples(width, 640), rows = samples(height, 480);
    let worst = 0, beyond = 0;
    const box = [width, height, -1, -1];
    for (let y = 0; y < height; y += 1) {
      const [r0, r1, fy] = rows[y];
      for (let x = 0; x < width; x += 1) {
        const [c0, c1, fx] = columns[x];
        if (c1 >= mask[0] && c0 <= mask[2] && r1 >= mask[1] && r0 <= mask[3]) continue;
        for (let channel = 0; channel < 3; channel += 1) {
          const at = (r, c) => page[(r * 640 + c) * 4 + channel];
          const top = at(r0, c0) * (1 - fx) + at(r0, c1) * fx, bottom = at(r1, c0) * (1 - fx) + at(r1, c1) * fx;
          const difference = Math.abs(shown[(y * width + x) * 4 + channel] - (top * (1 - fy) + bottom * fy));
          worst = Math.max(worst, difference);
          if (difference > slack) {
            beyond += 1;
            box[0] = Math.min(box[0], x); box[1] = Math.min(box[1], y);
            box[2] = Math.max(box[2], x); box[3] = Math.max(box[3], y);
          }
        }
      }
    }
    return {width, height, worst: Math.round(worst), beyond, box};
  };
  // Where the canvas, the controls and the keys are, in CSS pixels.
  window.placeOf = (selector) => {
    const box = document.querySelector(selector).getBoundingClientRect();
    return {left: box.left, top: box.top, right: box.right, bottom: box.bottom, width: box.width, height: box.height};
  };
  // The boxes that cut the focused control's ring (outline and its offset): every
  // ancestor that clips what overflows it.
  window.ringCutBy = () => {
    const focused = document.activeElement;
    const style = getComputedStyle(focused);
    const out = parseFloat(style.outlineWidth) + parseFloat(style.outlineOffset);
    const box = focused.getBoundingClientRect();
    const cutting = [];
    for (let at = focused.parentElement; at; at = at.parentElement) {
      const {overflowX, overflowY} = getComputedStyle(at);
      if (overflowX === 'visible' && overflowY === 'visible') continue;
      const clip = at.getBoundingClientRect();
      const [left, top] = [clip.left + at.clientLeft, clip.top + at.clientTop];
      if (box.left - out < left || box.top - out < top || box.right + out > left + at.clientWidth ||
          box.bottom + out > top + at.clientHeight) cutting.push(at.id || at.tagName);
    }
    return cutting;
  };
}

// What the screen shows of #view (a screenshot of the page, PNG) against #view's own
// pixels: how many differ by more than the slack in a channel.
function screenHelpers() {
  window.screenAgainstView = async (pngBase64, slack) => {
    const blob = await (await fetch(`data:image/png;base64,${pngBase64}`)).blob();
    const bitmap = await createImageBitmap(blob, {colorSpaceConversion: 'none', premultiplyAlpha: 'none'});
    const screen = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
    screen.drawImage(bitmap, 0, 0);
    const view = document.getElementById('view');
    const {width, height} = view;
    const place = view.getBoundingClientRect();
    const shown = screen.getImageData(Math.round(place.left * devicePixelRatio), Math.round(place.top * devicePixelRatio),
                                      width, height).data;
    const own = view.getContext('2d').getImageData(0, 0, width, height).data;
    let off = 0;
    for (let i = 0; i < own.length; i += 4) {
      if ([0, 1, 2].some((c) => Math.abs(own[i + c] - shown[i + c]) > slack)) off += 1;
    }
    return {width, height, off};
  };
}

// Waits for the shown canvas to settle on the page, then compares it.
async function shownAgainst(page, script) {
  await canvasBecomes(page, script, {settled: true});
  await page.waitForTimeout(300);  // the view follows with the next frame
  return page.evaluate(([png, slack, mask]) => window.viewAgainst(png, slack, mask),
                       [headlessPicture(script, {settled: true}), MIXING_SLACK, CHOICE_PROMPT_CELL]);
}

const near = (a, b, slack = 1) => Math.abs(a - b) <= slack;

// Sizes as classrooms and phones have them: the canvas's CSS size, its device pixels.
async function sizes() {
  const cases = [
    {what: 'a 1920x970 desktop window', screen: {width: 1920, height: 970},
     expect: (v) => near(v.height, 970) && near(v.width, 1293)},
    {what: 'a 1536x730 laptop window at 125 %', screen: {width: 1536, height: 730, ratio: 1.25},
     expect: (v) => near(v.height, 730) && near(v.width, 973)},
    {what: 'a 390x844 phone upright at ratio 3', screen: {width: 390, height: 844, ratio: 3, touch: true},
     expect: (v, d) => near(v.width, 390, 0.5) && d.width === 1170},
    {what: 'a 844x390 phone turned at ratio 3', screen: {width: 844, height: 390, ratio: 3, touch: true},
     expect: (v, d) => near(v.height, 390, 0.5) && d.height === 1170},
    // The menu's keys need a third column there: the page a little lower.
    {what: 'a 568x320 phone turned at ratio 2', screen: {width: 568, height: 320, ratio: 2, touch: true},
     expect: (v) => v.height >= 0.85 * 320},
  ];
  for (const {what, screen, expect} of cases) {
    const page = await openSized(screen);
    await canvasBecomes(page, '', {settled: true});
    const shown = await page.evaluate(() => window.placeOf('#view'));
    const device = await page.evaluate(() => ({width: document.getElementById('view').width,
                                               height: document.getElementById('view').height}));
    const inside = shown.left >= 0 && shown.top >= 0 && shown.right <= screen.width + 0.5 && shown.bottom <= screen.height + 0.5;
    check(expect(shown, device) && inside, `${what}: the canvas shows at ${shown.width.toFixed(1)}x${shown.height.toFixed(1)} ` +
          `CSS px (${device.width}x${device.height} device px) at ${shown.left.toFixed(0)},${shown.top.toFixed(0)}`);
    if (screen.touch) {
      const keys = await page.evaluate(() => window.placeOf('#touch-keys'));
      const upright = screen.height > screen.width;
      check(upright ? keys.top >= shown.bottom - 0.5 : keys.left >= shown.right - 0.5,
            `${what}: the keys are ${upright ? 'under' : 'beside'} the canvas`);
    }
    await page.context().close();
  }
}

// Whole factors where they fit exactly; the sharp scaling elsewhere, never columns lost.
async function pixels() {
  const cases = [
    {what: 'a 1600x960 window (exactly scale 2 beside the controls)', screen: {width: 1600, height: 960}, exact: true},
    {what: 'an 800x500 window', screen: {width: 800, height: 500}},
    {what: 'a 320x568 phone at ratio 2', screen: {width: 320, height: 568, ratio: 2, touch: true}},
    {what: 'a 1366x768 window', screen: {width: 1366, height: 768}},
  ];
  for (const {what, screen, exact} of cases) {
    const page = await openSized(screen, '9 a');
    const {width, height, worst, beyond, box} = await shownAgainst(page, '9 a');
    const ok = exact ? worst === 0 && width === 1280 : beyond === 0;
    check(ok, `${what}: shown at ${width}x${height} device px, ${exact ? 'exactly the page repeated' : 'sharply scaled'} ` +
          `(largest difference ${worst}, ${beyond} channels beyond ${MIXING_SLACK}${beyond ? ` in ${box}` : ''})`);
    await page.context().close();
  }
}

// The screen shows exactly the canvas's pixels at fractional pixel ratios (phones,
// laptops at 125 % and 150 %): each ratio in a browser whose screen has it.
async function sharpness() {
  const cases = [
    {width: 390, height: 844, ratio: 3, touch: true}, {width: 1536, height: 730, ratio: 1.25},
    {width: 1280, height: 650, ratio: 1.5}, {width: 412, height: 915, ratio: 2.625, touch: true},
  ];
  for (const screen of cases) {
    const on = await chromium.launch({executablePath: CHROMIUM, args: ['--no-sandbox', `--force-device-scale-factor=${screen.ratio}`]});
    const page = await openSized(screen, '6 x 2 <F4>', on);
    await page.addScriptTag({content: `(${screenHelpers})()`});
    await canvasBecomes(page, '6 x 2 <F4>', {settled: true});
    await page.waitForTimeout(300);
    const shot = (await page.screenshot({scale: 'device'})).toString('base64');
    const {width, height, off} = await page.evaluate(([png, slack]) => window.screenAgainstView(png, slack), [shot, MIXING_SLACK]);
    check(off === 0, `${screen.width}x${screen.height} at ratio ${screen.ratio}: the screen shows the canvas's ${width}x${height} ` +
          `pixels as drawn (${off} off by more than ${MIXING_SLACK})`);
    await on.close();
  }
}

// Every key of the page on screen is in view without scrolling on every layout of a
// touch screen, and each key's label is on one line.
async function keysInView() {
  const screens = [
    {width: 1024, height: 768}, {width: 768, height: 1024}, {width: 390, height: 844, ratio: 3},
    {width: 844, height: 390, ratio: 3}, {width: 568, height: 320, ratio: 2}, {width: 320, height: 568, ratio: 2},
  ];
  const pages = ['', '3', '6', '7', '9'];
  for (const screen of screens) {
    const page = await openSized({...screen, touch: true});
    await canvasBecomes(page, '', {settled: true});
    const hidden = [];
    let least = Infinity, lines = 1;
    for (const keys of pages) {
      if (keys) {
        await page.keyboard.press(keys);
        await page.waitForFunction(() => !/Hauptmenü/.test(document.title));
        await page.waitForTimeout(200);
      }
      const found = await page.evaluate(() => {
        const row = document.getElementById('touch-keys');
        const controls = document.getElementById('controls').getBoundingClientRect();
        const bottom = Math.min(controls.bottom, window.innerHeight), right = Math.min(controls.right, window.innerWidth);
        const buttons = [...row.querySelectorAll('button')];
        const mine = buttons.slice(0, Number(row.dataset.pageKeys));
        const out = mine.filter((b) => {
          const box = b.getBoundingClientRect();
          return box.bottom > bottom + 0.5 || box.right > right + 0.5 || box.top < controls.top - 0.5;
        }).map((b) => b.dataset.key);
        const lines = Math.max(...buttons.map((b) => {
          const range = document.createRange();
          range.selectNodeContents(b);
          return new Set([...range.getClientRects()].map((r) => Math.round(r.top))).size;
        }));
        return {count: mine.length, out, lines, height: document.getElementById('view').getBoundingClientRect().height};
      });
      if (found.count === 0) hidden.push(`${keys || 'menu'}: no keys of the page`);
      if (found.out.length) hidden.push(`${keys || 'menu'}: ${found.out.join(' ')} of ${found.count}`);
      least = Math.min(least, found.height);
      lines = Math.max(lines, found.lines);
      if (keys) {
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => /Hauptmenü/.test(document.title));
      }
    }
    const what = `${screen.width}x${screen.height}`;
    check(hidden.length === 0, `${what}: every page's keys are in view without scrolling (${hidden.join('; ') || 'all'}; ` +
          `the page at least ${least.toFixed(0)} CSS px high)`);
    check(lines === 1, `${what}: every key's label is on one line (${lines})`);
    await page.context().close();
  }
}

// The keys of a touch screen.
async function touchKeys() {
  const page = await openSized({width: 390, height: 844, ratio: 3, touch: true});
  await canvasBecomes(page, '', {settled: true});
  const keys = await page.evaluate(() => [...document.querySelectorAll('#touch-keys button')].map((b) => {
    const box = b.getBoundingClientRect();
    return {key: b.dataset.key, name: b.getAttribute('aria-label'), width: box.width, height: box.height};
  }));
  const small = keys.filter((k) => k.width < MIN_KEY_PX || k.height < MIN_KEY_PX);
  check(small.length === 0, `every on-screen key is at least ${MIN_KEY_PX}x${MIN_KEY_PX} CSS px (${small.length} smaller)`);
  const named = Object.fromEntries(keys.map((k) => [k.key, k.name]));
  check(named['<Up>'] === 'Pfeil nach oben' && named['<Backspace>'] === 'Rücktaste' && named['<Enter>'] === 'Enter, Eingabetaste' &&
        named['<F4>'] === 'F4' && named.a === 'a', 'the keys have German names for screen readers');
  check(['-', ','].every((k) => k in named), 'the keys offer "-" and "," for typed numbers');
  check(keys.some((k) => k.name === 'Vollbild'), 'a key makes the page full screen');
  check(keys.slice(0, 3).map((k) => k.key).join(' ') === '1 2 3', `at the menu the menu's keys come first (${keys[0].key} ...)`);
  check(!(await page.isVisible('#full-screen-hint')), 'a touch screen shows no keyboard hint for full screen');

  await page.tap('#touch-keys button[data-key="8"]');
  await page.waitForFunction(() => /Wechselstromleistungen/.test(document.title));
  const first = await page.evaluate(() => [...document.querySelectorAll('#touch-keys button')].slice(0, 3).map((b) => b.dataset.key));
  check(first.join(' ') === 'x u i', `on the power page its keys come first (${first.join(' ')})`);

  // Pressed keys as the program would take them.
  await page.evaluate(() => {
    window.pressed = [];
    window.Module.pressKey = (name) => window.pressed.push(name);
  });
  const up = await page.evaluate(() => window.placeOf('#touch-keys button[data-key="<Up>"]'));
  await page.mouse.move(up.left + up.width / 2, up.top + up.height / 2);
  await page.mouse.down();
  await page.waitForTimeout(1200);
  await page.mouse.up();
  await page.waitForTimeout(300);
  const held = await page.evaluate(() => window.pressed.length);
  check(held >= 5 && held <= 12, `a key held for 1.2 s repeats as a keyboard's does (${held} presses)`);
  const clicked = await page.evaluate(() => {
    window.pressed = [];
    document.querySelector('#touch-keys button[data-key="<Enter>"]').click();
    return window.pressed.join(' ');
  });
  check(clicked === '<Enter>', `click() presses the key once (${clicked})`);
  await page.context().close();

  const desktop = await openSized({width: 1280, height: 900});
  await canvasBecomes(desktop, '', {settled: true});
  check(/Alt\+Enter/.test(await desktop.textContent('#full-screen-hint')) && await desktop.isVisible('#full-screen-hint'),
        'the desktop page says that Alt+Enter makes it full screen');
  await desktop.context().close();
}

// A link made, with its field and QR code under the controls: the page keeps its size,
// the field's focus ring shows whole, and every control is reached by scrolling, with
// nothing off to the side. Without the on-screen keys the page keeps three quarters of
// the window's height (at 400 %: 109x82 CSS px and 1x1 after a link before), with them
// half of what the window holds.
async function linksAndZoom() {
  const cases = [
    {what: 'a 1000x800 window', screen: {width: 1000, height: 800}},
    {what: 'a 1280x720 window', screen: {width: 1280, height: 720}},
    {what: 'a 1280x800 window at 400 %', screen: {width: 320, height: 200, ratio: 4}},
    {what: 'a window 320 CSS px wide', screen: {width: 320, height: 480}},
    {what: 'a 1000x800 window with the on-screen keys', screen: {width: 1000, height: 800, touch: true}},
    {what: 'a 1280x800 window at 400 % with the on-screen keys', screen: {width: 320, height: 200, ratio: 4, touch: true}},
  ];
  for (const {what, screen} of cases) {
    const page = await openSized(screen, '3 a');
    await canvasBecomes(page, '3 a', {settled: true});
    const before = await page.evaluate(() => window.placeOf('#view'));
    const windowHolds = Math.min(screen.height, (screen.width * 3) / 4);
    const least = screen.touch ? windowHolds / 2 : windowHolds * 0.75;
    check(before.height >= least - 1, `${what}: the canvas is ${before.width.toFixed(0)}x${before.height.toFixed(0)} CSS px ` +
          `(at least ${least.toFixed(0)} high)`);
    await page.click('#link-button');
    await page.waitForFunction(() => document.getElementById('link-field').value !== '');
    await page.waitForTimeout(300);
    const after = await page.evaluate(() => window.placeOf('#view'));
    check(near(after.width, before.width, 0.5) && near(after.height, before.height, 0.5),
          `${what}: making a link leaves the canvas at ${after.width.toFixed(0)}x${after.height.toFixed(0)} CSS px`);
    await page.focus('#link-field');
    const cutBy = await page.evaluate(() => window.ringCutBy());
    check(cutBy.length === 0, `${what}: the link field's focus ring shows whole (${cutBy.join(', ') || 'not cut'})`);
    const aside = await page.evaluate(() => document.documentElement.scrollWidth > document.documentElement.clientWidth);
    const unreached = [];
    for (const control of ['#link-button', '#link-field', '#link-qr-save', '#link-qr-close', '#show-text']) {
      await page.locator(control).scrollIntoViewIfNeeded();
      const place = await page.evaluate((c) => window.placeOf(c), control);
      if (place.top < 0 || place.bottom > screen.height + 0.5 || place.left < 0 || place.right > screen.width + 0.5) unreached.push(control);
    }
    check(!aside && unreached.length === 0, `${what}: every control is reached by scrolling, none off to the side ` +
          `(${unreached.join(', ') || 'all reached'})`);
    await page.context().close();
  }
}

await runBrowserTest('layout', async () => {
  await sizes();
  await pixels();
  await sharpness();
  await keysInView();
  await touchKeys();
  await linksAndZoom();
});
