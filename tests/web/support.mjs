// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests share: the built site served on 127.0.0.1, the headless
// program's pictures of a key script, helpers inside the page that compare the canvas
// with such a picture and record tones, frames and keys, and the checks' tally.
//
//   xvfb-run -a node SOME_TEST.mjs SITE_DIR TARNIVEL_BINARY
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { chromium } from 'playwright-core';

export const [siteDir, program] = process.argv.slice(2);
export const CHROMIUM = '/usr/bin/chromium';
// The browser's language in every context a test opens: German, the program's own
// (language_test.mjs chooses others).
export const BROWSER_LOCALE = 'de-DE';
export const TICKS_PER_SECOND = 18.2065;
export const PROMPT_CELL = [568, 144, 575, 159];  // the menu's blinking prompt
export const END_PROMPT_CELL = [560, 440, 567, 455];  // the prompt of "end the program?"

let failures = 0;
export function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures += 1;
}

// --- the site on 127.0.0.1 -----------------------------------------------------------
const CONTENT_TYPES = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
                       '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.txt': 'text/plain'};
// What the server serves: the folder (a test may swap in another build), whether it is
// down (every request's connection is cut, as with the network gone), and the paths
// asked for.
export const served = {root: siteDir, down: false, requests: []};
export function serveSite() {
  const server = createServer((request, response) => {
    if (served.down) {
      request.socket.destroy();
      return;
    }
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    served.requests.push(path);
    try {
      const body = readFileSync(join(served.root, path === '/' ? 'index.html' : path));
      response.writeHead(200, {'Content-Type': CONTENT_TYPES[extname(path)] || 'application/octet-stream'});
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// --- the headless program's pictures -------------------------------------------------
const pictures = mkdtempSync(join(tmpdir(), 'tarnivel-browser-'));
const pictureCache = new Map();
// The screen at the end of a headless run of the script, or with `settled`, half a
// second after its last key: a prompt's cell blinks, and the state in which a headless
// run ends (before the next blink) may never be shown, while one in the middle of the
// blinking comes again and again.
export function headlessPicture(script, {settled = false} = {}) {
  const id = `${settled}:${script}`;
  if (!pictureCache.has(id)) {
    const file = join(pictures, `${pictureCache.size}.png`);
    const args = settled ? ['--keys', `${script} <wait:0.5> <shot:${file}>`] : ['--keys', script, '--png', file];
    execFileSync(program, ['--headless', ...args]);
    pictureCache.set(id, readFileSync(file).toString('base64'));
  }
  return pictureCache.get(id);
}

// Playwright's key names and the key script's.
const SCRIPT_NAMES = {Enter: '<Enter>', Escape: '<Esc>', ArrowUp: '<Up>', ArrowDown: '<Down>',
                      ArrowLeft: '<Left>', ArrowRight: '<Right>', Backspace: '<Backspace>'};
// "tap:NAME" is the on-screen key of that script name.
export const scriptName = (key) =>
  key.startsWith('tap:') ? key.slice(4) : SCRIPT_NAMES[key] || (/^F\d+$/.test(key) ? `<${key}>` : key);

// --- in the page: compare the canvas with a picture, record tones and frames --------
export function pageHelpers() {
  window.testRecord = {tones: [], pushes: [], keys: []};
  // Whether the page kept each key from the browser (F5 reloads only where it did not):
  // read once the key's event has been handled.
  window.addEventListener('keydown', (event) => {
    setTimeout(() => window.testRecord.keys.push({key: event.key, prevented: event.defaultPrevented}));
  }, true);
  const createOscillator = AudioContext.prototype.createOscillator;
  AudioContext.prototype.createOscillator = function () {
    const oscillator = createOscillator.call(this);
    const start = oscillator.start;
    oscillator.start = function (...args) {
      window.testRecord.tones.push({at: performance.now(), type: this.type, hz: this.frequency.value});
      return start.apply(this, args);
    };
    return oscillator;
  };
  const putImageData = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (image, dx, dy, x, y, width, height) {
    window.testRecord.pushes.push({at: performance.now(), rows: height === undefined ? image.height : height});
    return putImageData.apply(this, arguments);
  };

  // A 640 x 480 PNG as RGBA pixels, as it stands in the file.
  const decode = async (pngBase64) => {
    const blob = await (await fetch(`data:image/png;base64,${pngBase64}`)).blob();
    const bitmap = await createImageBitmap(blob, {colorSpaceConversion: 'none', premultiplyAlpha: 'none'});
    const scratch = new OffscreenCanvas(640, 480).getContext('2d');
    scratch.drawImage(bitmap, 0, 0);
    return scratch.getImageData(0, 0, 640, 480).data;
  };
  window.decodePicture = decode;
  // The pixels that differ outside the masked rectangles, and the box around them.
  const compare = (have, want, masks) => {
    const masked = (x, y) => masks.some(([x0, y0, x1, y1]) => x >= x0 && x <= x1 && y >= y0 && y <= y1);
    let differing = 0;
    const box = [640, 480, -1, -1];
    for (let i = 0; i < have.length; i += 4) {
      const x = (i / 4) % 640, y = Math.floor(i / 4 / 640);
      if ((have[i] !== want[i] || have[i + 1] !== want[i + 1] || have[i + 2] !== want[i + 2]) && !masked(x, y)) {
        differing += 1;
        box[0] = Math.min(box[0], x); box[1] = Math.min(box[1], y);
        box[2] = Math.max(box[2], x); box[3] = Math.max(box[3], y);
      }
    }
    return {differing, box};
  };

  // Waits until the canvas shows the PNG (outside the masked rectangles); returns the
  // pixels that still differ at the timeout (0: it matched) and when it matched.
  window.canvasBecomes = async (pngBase64, masks, timeoutMs) => {
    const want = await decode(pngBase64);
    const canvas = document.getElementById('page').getContext('2d');
    const start = performance.now();
    for (;;) {
      const result = compare(canvas.getImageData(0, 0, 640, 480).data, want, masks);
      if (result.differing === 0 || performance.now() - start > timeoutMs) return {...result, at: performance.now()};
      await new Promise((resolve) => setTimeout(resolve, 10));
    }
  };
  window.picturesCompare = async (pngA, pngB, masks) => compare(await decode(pngA), await decode(pngB), masks);
}

export let browser;
export let siteUrl;
export async function openPage(link, {touch = false, beforeLoad = null} = {}) {
  const context = await browser.newContext({viewport: {width: 1000, height: 800}, hasTouch: touch});
  const page = await context.newPage();
  await page.addInitScript(pageHelpers);
  if (beforeLoad) await page.addInitScript(beforeLoad);
  page.on('pageerror', (error) => check(false, `no error in the page: ${error.message}`));
  await page.goto(`${siteUrl}index.html${link === undefined ? '' : `#keys=${link}`}`);
  return page;
}

export const canvasBecomes = (page, script, {settled = false, masks = [], timeoutMs = 30000} = {}) =>
  page.evaluate(([png, m, t]) => window.canvasBecomes(png, m, t), [headlessPicture(script, {settled}), masks, timeoutMs]);

// A key as the keyboard sends it; characters beyond Playwright's US layout (ä) as a
// German keyboard sends them.
export async function pressKey(page, key) {
  if (key.startsWith('tap:')) return page.tap(`#touch-keys button[data-key="${key.slice(4)}"]`);
  if (/^[\x20-\x7e]$/.test(key) || key.length > 1) return page.keyboard.press(key);
  const session = await page.context().newCDPSession(page);
  await session.send('Input.dispatchKeyEvent', {type: 'keyDown', key, text: key});
  await session.send('Input.dispatchKeyEvent', {type: 'keyUp', key});
  await session.detach();
}

// Serves the site, starts the browser, runs the test's body, then closes everything,
// prints the tally and ends the process with its status.
export async function runBrowserTest(name, body) {
  const server = await serveSite();
  siteUrl = `http://127.0.0.1:${server.address().port}/`;
  browser = await chromium.launch({
    executablePath: CHROMIUM,
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
  });
  const newContext = browser.newContext.bind(browser);
  browser.newContext = (options = {}) => newContext({locale: BROWSER_LOCALE, ...options});
  try {
    await body();
  } catch (error) {
    check(false, `${name}: ${error.stack || error}`);
  } finally {
    await browser.close();
    server.close();
    rmSync(pictures, {recursive: true, force: true});
  }
  console.log(failures === 0 ? `${name}: all checks passed` : `${name}: ${failures} checks failed`);
  process.exit(failures === 0 ? 0 : 1);
}
