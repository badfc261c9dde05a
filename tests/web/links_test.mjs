// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Links for worksheets in Chromium: keys typed at a learner's pace (real key events,
// 100 to 600 ms apart) across the pages give a link that opens, in a new page, the
// canvas the first one showed; a link opens at once on the virtual clock, its first
// frame the headless picture of its keys; the link reads as its keys; its QR code
// decodes back to it and saves as a PNG; a learner's key ends a link's playback; a
// fragment that is no link does not reload the page; a bad link is explained in German
// until the first key.
//
//   xvfb-run -a node links_test.mjs SITE_DIR TARNIVEL_BINARY  (support.mjs has the shared parts)
// Prints how long the links took to open (half a second or less on an idle machine).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import jsQR from 'jsqr';
import { PROMPT_CELL, canvasBecomes, check, headlessPicture, openPage, pressKey, program, runBrowserTest,
         siteUrl } from './support.mjs';

const PLAYED_WELL_WITHIN_MS = 5000;  // "1 <wait:15>" would take 15 s in real time
const SEQUENCES = 6;
const SHORTEST_GAP_MS = 100;
const LONGEST_GAP_MS = 600;
const SETTLE_MS = 1500;      // after the last key: a page's pause after a key is over
const BLINK_SAMPLES = 6;     // frames over more than a blink cycle: what changes is masked

// A small seeded generator, so that a failing sequence can be typed again.
function random(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state * 1664525 + 1013904223) >>> 0;
    return state / 2 ** 32;
  };
}
const pick = (next, list) => list[Math.floor(next() * list.length)];

// Keys across the pages, as Playwright names them: a page chosen from the menu (never a
// generator, whose turning would blur the comparison), the keys that page takes, and
// now and then Enter, which leads back to the menu.
const PAGE_PATHS = [['3', 'a', 'x'], ['3', 'b', 'x'], ['4', 'x'], ['5', 'a', 'x'], ['6', 'x'], ['6', 'x', '2'],
                    ['7', 'x'], ['8', 'x'], ['9', 'a'], ['f', 's'], ['f', 'w']];
const PAGE_KEYS = ['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'F3', 'F4', 'F5', 'F6', 'F7', 'F8', 'u', 'i'];
function keySequence(seed) {
  const next = random(seed);
  const keys = [];
  for (let visit = 0; visit < 2; visit += 1) {
    keys.push(...pick(next, PAGE_PATHS));
    for (let n = 1 + Math.floor(next() * 4); n > 0; n -= 1) keys.push(pick(next, PAGE_KEYS));
    if (visit === 0) keys.push('Enter');
  }
  return {keys, gaps: keys.map(() => SHORTEST_GAP_MS + Math.floor(next() * (LONGEST_GAP_MS - SHORTEST_GAP_MS)))};
}

// The canvas as a PNG, and the rectangle around every pixel that changed over a few
// blink cycles (a prompt's blinking cell), to leave out of comparisons.
async function standingCanvas(page) {
  const shots = [];
  for (let i = 0; i < BLINK_SAMPLES; i += 1) {
    shots.push(await page.evaluate(() => document.getElementById('page').toDataURL('image/png').split(',')[1]));
    await page.waitForTimeout(110);
  }
  const masks = [];
  for (let i = 1; i < shots.length; i += 1) {
    const {differing, box} = await page.evaluate(([a, b]) => window.picturesCompare(a, b, []), [shots[0], shots[i]]);
    if (differing > 0) masks.push(box);
  }
  return {png: shots[0], masks};
}

const keysOf = (link) => decodeURIComponent(new URL(link).hash.replace(/^#keys=/, ''));

async function takeLink(page) {
  const before = await page.inputValue('#link-field');
  await page.keyboard.press('Alt+KeyL');
  await page.waitForFunction((old) => document.getElementById('link-field').value !== old, before);
  return page.inputValue('#link-field');
}

// Typed keys, then the link, opened in a new page: the same canvas.
async function typedKeysGiveALinkToTheCanvas(seed) {
  const {keys, gaps} = keySequence(seed);
  const page = await openPage();
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  await canvasBecomes(page, '', {settled: true, masks: [PROMPT_CELL]});
  for (let i = 0; i < keys.length; i += 1) {
    await pressKey(page, keys[i]);
    await page.waitForTimeout(gaps[i]);
  }
  await page.waitForTimeout(SETTLE_MS);
  const link = await takeLink(page);
  const shown = await standingCanvas(page);
  const opened = await openPage(new URL(link).hash.replace(/^#keys=/, ''));
  const result = await opened.evaluate(([png, masks]) => window.canvasBecomes(png, masks, 10000), [shown.png, shown.masks]);
  const what = `seed ${seed}: ${keys.join(' ')} (gaps ${gaps.join(' ')} ms)`;
  check(result.differing === 0, `${what}: the link "${keysOf(link)}" opens the canvas (${result.differing} pixels differ in ${result.box})`);
  await opened.context().close();
  await page.context().close();
}

// When the link has played (page.js hears it from the program), and the canvas it
// showed first.
function watchPlayback() {
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set(value) {
      module = value;
      const played = value.onLinkPlayed;
      value.onLinkPlayed = function () {
        window.playedAt = performance.now();
        setTimeout(() => {
          window.playedCanvas = document.getElementById('page').toDataURL('image/png').split(',')[1];
        });
        return played.apply(this, arguments);
      };
    },
  });
}

// The headless picture at the end of the script (a trailing wait leads into an
// animation: the picture when it has run out).
function pictureAtTheEnd(script) {
  if (!/<wait:[\d.]+>$/.test(script)) return headlessPicture(script);
  const file = join(mkdtempSync(join(tmpdir(), 'tarnivel-links-')), 'end.png');
  execFileSync(program, ['--headless', '--keys', `${script} <shot:${file}>`]);
  return readFileSync(file).toString('base64');
}

// A link opens at once: it has played long before its keys' time would have passed, and
// the first frame shown is the headless picture of its keys; the page then goes on in
// real time.
async function linkOpensAtOnce(script) {
  const page = await openPage(encodeURIComponent(script), {beforeLoad: watchPlayback});
  await page.waitForFunction(() => window.playedCanvas !== undefined);
  const {playedAt, framesBefore} = await page.evaluate(() => ({
    playedAt: window.playedAt,
    framesBefore: window.testRecord.pushes.filter((p) => p.at < window.playedAt).length,
  }));
  const {differing, box} = await page.evaluate(([a, b]) => window.picturesCompare(a, b, []),
                                               [await page.evaluate(() => window.playedCanvas), pictureAtTheEnd(script)]);
  check(differing === 0, `"${script}" opens at the headless picture (${differing} pixels differ in ${box})`);
  // On the virtual clock: far sooner than the keys took (the half second it takes on an
  // idle machine is printed at the end, not asserted).
  check(playedAt < PLAYED_WELL_WITHIN_MS, `"${script}" opens on the virtual clock (${playedAt.toFixed(0)} ms)`);
  check(framesBefore === 0, `"${script}" shows no frame of the way there (${framesBefore} frames before)`);
  await page.context().close();
  return playedAt;
}

// A link made while the generator turns leads as far into the turning, and the page it
// opens turns on from there.
async function linkIntoAnAnimation() {
  const page = await openPage();
  await canvasBecomes(page, '', {settled: true, masks: [PROMPT_CELL]});
  // Right, pressed while the menu still blinks after the "1", speeds the turning up.
  await pressKey(page, '1');
  await page.waitForTimeout(300);
  await pressKey(page, 'ArrowRight');
  await page.waitForTimeout(3000);
  const link = await takeLink(page);
  check(/^1 (<wait:[\d.]+> )?<Right> <wait:[\d.]+>$/.test(keysOf(link)),
        `the link takes the arrow and leads into the turning (${keysOf(link)})`);
  await page.context().close();
  const at = await linkOpensAtOnce(keysOf(link));
  const opened = await openPage(encodeURIComponent(keysOf(link)), {beforeLoad: watchPlayback});
  await opened.waitForFunction(() => window.playedCanvas !== undefined);
  await opened.waitForTimeout(500);
  const {differing} = await opened.evaluate(async () => window.picturesCompare(
    window.playedCanvas, document.getElementById('page').toDataURL('image/png').split(',')[1], []));
  check(differing > 0, `the opened page turns on from there (${differing} pixels changed in half a second)`);
  await opened.context().close();
  return at;
}

// The link reads as its keys; its QR code decodes back to it; "Bild speichern" saves it.
async function readableLinkAndQrCode() {
  const page = await openPage();
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  await canvasBecomes(page, '', {settled: true, masks: [PROMPT_CELL]});
  // Each key once the page before has stood a while: a circuit page leaves for the menu
  // when a key comes during its pause after a key.
  for (const key of ['6', 'x', '2', 'F4']) {
    await pressKey(page, key);
    await page.waitForTimeout(1500);
  }
  const link = await takeLink(page);
  check(link === `${siteUrl}index.html#keys=6 x 2 <F4>`, `the link reads as its keys (${link})`);
  await page.waitForSelector('#link-qr:not([hidden])');
  const image = await page.evaluate(() => {
    const qr = document.getElementById('link-qr-code');
    const data = qr.getContext('2d').getImageData(0, 0, qr.width, qr.height);
    return {width: data.width, height: data.height, pixels: Array.from(data.data)};
  });
  const decoded = jsQR(Uint8ClampedArray.from(image.pixels), image.width, image.height);
  check(decoded !== null && decoded.data === new URL(link).href, `the QR code decodes to the link (${decoded && decoded.data})`);
  check(image.width >= 300, `the QR code is large enough to print (${image.width} pixels)`);
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#link-qr-save')]);
  const saved = readFileSync(await download.path());
  check(download.suggestedFilename() === 'tarnivel-link.png' && saved.subarray(1, 4).toString() === 'PNG',
        `"Bild speichern" downloads the code as ${download.suggestedFilename()}`);
  // A link beyond what a QR code holds: the panel says so where the code would be.
  const tooLong = await page.evaluate(() => {
    const shown = window.tarnivelQrPanel.show(`${window.location.href}#keys=${'f s '.repeat(2000)}`);
    const said = {shown, panel: !document.getElementById('link-qr').hidden, code: !document.getElementById('link-qr-code').hidden,
                  note: document.getElementById('link-qr-too-long').hidden ? '' : document.getElementById('link-qr-too-long').textContent};
    window.tarnivelQrPanel.show(window.location.href);
    said.codeAgain = !document.getElementById('link-qr-code').hidden && document.getElementById('link-qr-too-long').hidden;
    return said;
  });
  check(!tooLong.shown && tooLong.panel && !tooLong.code && /zu lang für einen QR-Code/.test(tooLong.note) && tooLong.codeAgain,
        `a link too long for a QR code is said so in its place (${tooLong.note})`);
  await page.context().close();
}

// A key of the learner's while a long link plays ends the playback: nothing of the
// link comes after it, and the line under the page says so until the next key.
async function learnerKeyEndsPlayback() {
  const long = Array.from({length: 60000}, (_, i) => (i % 2 ? 'f w' : 'f s')).join(' ');
  const page = await openPage(encodeURIComponent(long));
  await page.waitForFunction(() => typeof window.Module.linkKeys === 'function');
  check(await page.getAttribute('body', 'data-link') !== 'played', 'the long link is still playing');
  await pressKey(page, '9');
  await page.waitForFunction(() => document.body.dataset.link === 'played', null, {timeout: 10000});
  await page.waitForTimeout(1000);
  const first = await page.evaluate(() => window.Module.linkKeys());
  await page.waitForTimeout(1000);
  const later = await page.evaluate(() => window.Module.linkKeys());
  check(first === later && later.split(' ').length < 10, `after the learner's key no key of the link comes (${later})`);
  const note = await page.textContent('#note');
  check(/Rest des Links wurde nicht abgespielt/.test(note), `the line under the page says the rest was not played (${note})`);
  await pressKey(page, 'a');
  await page.waitForFunction(() => document.getElementById('note').textContent === '');
  await page.context().close();
}

// A fragment that is no link leaves the page be; Back to the link reloads it.
async function fragmentsAndBack() {
  const page = await openPage(encodeURIComponent('9 a'));
  let loads = 0;
  page.on('load', () => { loads += 1; });
  await canvasBecomes(page, '9 a', {settled: true});
  await page.evaluate(() => { window.location.hash = 'abschnitt2'; });
  await page.waitForTimeout(500);
  check(loads === 0, 'a fragment that is no link does not reload the page');
  await page.goBack();
  await page.waitForEvent('load');
  check(loads === 1, 'Back to the link reloads it');
  await page.context().close();
}

// A bad link is explained in German, and the line goes at the first key.
async function badLinkInGerman() {
  const page = await openPage(encodeURIComponent('6 <Nope>'));
  await page.waitForFunction(() => /nicht abgespielt/.test(document.getElementById('note').textContent));
  const note = await page.textContent('#note');
  check(/„<Nope>“ ist keine Taste/.test(note) && !/key|script/i.test(note), `the bad link is explained in German (${note})`);
  await canvasBecomes(page, '', {settled: true, masks: [PROMPT_CELL]});
  await pressKey(page, '9');
  await page.waitForFunction(() => document.getElementById('note').textContent === '');
  check(true, 'the line goes at the first key');
  await page.context().close();
}

await runBrowserTest('links', async () => {
  for (let seed = 1; seed <= SEQUENCES; seed += 1) await typedKeysGiveALinkToTheCanvas(seed);
  const times = [];
  for (const script of ['6 x 2 <F4>', '3 a x <Up> <Left> <Left> i <Down> <F5>', '9 a 1', 'f s 8 x <Up>', '1 <wait:15>']) {
    times.push(await linkOpensAtOnce(script));
  }
  times.push(await linkIntoAnAnimation());
  await readableLinkAndQrCode();
  await learnerKeyEndsPlayback();
  await fragmentsAndBack();
  await badLinkInGerman();
  const sorted = times.sort((a, b) => a - b);
  console.log(`measured: links open at their state ${sorted[Math.floor(sorted.length / 2)].toFixed(0)} ms after the ` +
              `page's start (median of ${sorted.length}, longest ${sorted[sorted.length - 1].toFixed(0)} ms)`);
});
