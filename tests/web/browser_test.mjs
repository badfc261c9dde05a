// The browser build in Chromium (Debian's, driven by playwright-core), served from
// 127.0.0.1: the canvas must equal the headless PNG of the same keys, whether the keys
// come from a deep link or are pressed for real; the browser's own key actions stay held
// back (in a window on an X display, with key events from the X server); a generator
// revolution keeps its real pace and ends with its beep; waiting at the menu leaves the
// tab nearly idle.
//
//   xvfb-run -a node browser_test.mjs SITE_DIR TARNIVEL_BINARY
// Prints what it measured (load to menu, a revolution, CPU while waiting).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { chromium } from 'playwright-core';

const [siteDir, program] = process.argv.slice(2);
const CHROMIUM = '/usr/bin/chromium';
const TICKS_PER_SECOND = 18.2065;
const REVOLUTION_TICKS = 730;      // menu "1": the beep after the first revolution, at 0.1 s a step
const PROMPT_CELL = [568, 144, 575, 159];  // the menu's blinking prompt
const END_PROMPT_CELL = [560, 440, 567, 455];  // the prompt of "end the program?"
const IDLE_SECONDS = 5;
const NEARLY_IDLE = 0.05;          // share of one core the tab may use while waiting
const PAGES_AT_ONCE = 4;
const MENU_LOADS = 5;

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures += 1;
}

// --- the site on 127.0.0.1 -----------------------------------------------------------
const CONTENT_TYPES = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm'};
function serveSite() {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    try {
      const body = readFileSync(join(siteDir, path === '/' ? 'index.html' : path));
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
function headlessPicture(script, {settled = false} = {}) {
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
const scriptName = (key) =>
  key.startsWith('tap:') ? key.slice(4) : SCRIPT_NAMES[key] || (/^F\d+$/.test(key) ? `<${key}>` : key);

// --- in the page: compare the canvas with a picture, record tones and frames --------
function pageHelpers() {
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

  const decode = async (pngBase64) => {
    const blob = await (await fetch(`data:image/png;base64,${pngBase64}`)).blob();
    const bitmap = await createImageBitmap(blob, {colorSpaceConversion: 'none', premultiplyAlpha: 'none'});
    const scratch = new OffscreenCanvas(640, 480).getContext('2d');
    scratch.drawImage(bitmap, 0, 0);
    return scratch.getImageData(0, 0, 640, 480).data;
  };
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

let browser;
async function openPage(link, {touch = false} = {}) {
  const context = await browser.newContext({viewport: {width: 1000, height: 800}, hasTouch: touch});
  const page = await context.newPage();
  await page.addInitScript(pageHelpers);
  page.on('pageerror', (error) => check(false, `no error in the page: ${error.message}`));
  await page.goto(`${siteUrl}index.html${link === undefined ? '' : `#keys=${link}`}`);
  return page;
}

const canvasBecomes = (page, script, {settled = false, masks = [], timeoutMs = 30000} = {}) =>
  page.evaluate(([png, m, t]) => window.canvasBecomes(png, m, t), [headlessPicture(script, {settled}), masks, timeoutMs]);

// --- the cases -----------------------------------------------------------------------
// Each opens the page (with a deep link's URL-encoded keys), waits for the picture of
// the headless run, then presses real keys one by one, each time waiting for the
// picture of the script so far.
const CASES = [
  {what: 'the menu', link: undefined, played: '', keys: []},
  // The menu's prompt cell stays as it was when F1 came (masked).
  {what: 'colour scheme "s" and the program hints by real keys', played: '', keys: ['f', 's', 'F1']},
  {what: 'a typed umlaut at the menu', played: '', keys: ['ä']},
  {what: 'a deep link into topic 6 with R raised, then F3, F5 and Right pressed',
   link: encodeURIComponent('6 x 2 <F4> <F4> <F4>'), played: '6 x 2 <F4> <F4> <F4>', keys: ['F3', 'F5', 'ArrowRight'],
   title: /^Tarnivel – Reihenschaltung/},
  {what: 'the on-screen keys of a touch screen', touch: true, played: '', keys: ['tap:6', 'tap:2', 'tap:<F4>']},
  {what: 'a link with an unknown key', link: encodeURIComponent('6 <Nope>'), played: '', note: /nicht abgespielt/, keys: ['6']},
  {what: 'a link that is not URL-encoded', link: '6%E0%A4%A', played: '', note: /nicht abgespielt/, keys: []},
];

// A key as the keyboard sends it; characters beyond Playwright's US layout (ä) as a
// German keyboard sends them.
async function pressKey(page, key) {
  if (key.startsWith('tap:')) return page.tap(`#touch-keys button[data-key="${key.slice(4)}"]`);
  if (/^[\x20-\x7e]$/.test(key) || key.length > 1) return page.keyboard.press(key);
  const session = await page.context().newCDPSession(page);
  await session.send('Input.dispatchKeyEvent', {type: 'keyDown', key, text: key});
  await session.send('Input.dispatchKeyEvent', {type: 'keyUp', key});
  await session.detach();
}

// Every page of the program (but the generators' long animations) opened by a deep
// link, all at once.
const PAGES = [
  '<F1>', '<F2>', 'f f', '<Enter>', 'ä',
  '3 a x <Up> <Left> <Left> i <Down> <F5>', '3 a x <F10> 60 <Enter> 45 <Enter> 70 <Enter> 300 <Enter>',
  '3 b x <Up> <Right> <Right>', '3 c <Right> <Right> <Right>', '3 c <Right> <Enter>',
  '4 x <Left> <Left> <F5>', '5 a x <Up> <F6>', '5 b x <Down> <F7>', '5 c x <Right> <F5>',
  '6 x <F3> <F5>', '6 x 2 <F7> <Up>', '6 x <F10>', '7 x <F4> <Down>', '7 x 2 <F8>', '8 x <Up> <Left> <Left>',
  '9 a', '9 a 1', '9 a 2', '9 a 3', '9 a 4', '9 b', '9 c',
].map((script) => ({what: `the page of "${script}"`, link: encodeURIComponent(script), played: script, keys: []}));

async function runCase({what, link, played, note, keys, touch = false, title}) {
  const page = await openPage(link, {touch});
  if (keys.length > 0) check(await page.isVisible('#touch-keys') === touch, `${what}: on-screen keys ${touch ? 'shown' : 'hidden'}`);
  let result = await canvasBecomes(page, played, {settled: true});
  check(result.differing === 0, `${what}: the canvas shows "${played}" (${result.differing} pixels differ)`);
  if (note) check(note.test(await page.textContent('#note')), `${what}: explained under the canvas`);
  if (title) check(title.test(await page.title()), `${what}: the tab's title names the page`);
  let script = played;
  for (const key of keys) {
    await pressKey(page, key);
    script = `${script} ${scriptName(key)}`.trim();
    result = await canvasBecomes(page, script, {settled: true, masks: key === 'F1' ? [PROMPT_CELL] : []});
    check(result.differing === 0, `${what}: after ${key} the canvas shows "${script}" (${result.differing} differ in ${result.box})`);
  }
  if (keys.length > 0) {
    const kept = await page.evaluate(() => window.testRecord.keys.every((k) => k.prevented));
    check(kept, `${what}: the browser took none of the keys (no reload, no search, no help)`);
  }
  await page.context().close();
}

// Enter and "j" end the program: the closing page stands, a line says so, and the
// keys are the browser's again (F5 reloads). The prompts' cells stay as they were when
// the keys came.
async function programEnd() {
  const page = await openPage();
  await canvasBecomes(page, '', {settled: true});
  await page.keyboard.press('Enter');
  await canvasBecomes(page, '<Enter>', {settled: true, masks: [PROMPT_CELL]});
  await page.keyboard.press('j');
  await page.waitForFunction(() => /beendet/.test(document.getElementById('note').textContent));
  const {differing, box} = await canvasBecomes(page, '<Enter> j', {masks: [PROMPT_CELL, END_PROMPT_CELL]});
  check(differing === 0, `the program ends on its closing page (${differing} pixels differ in ${box})`);
  await page.keyboard.press('F5');
  const f5 = await page.waitForFunction(() => window.testRecord.keys.find((k) => k.key === 'F5'));
  check(!(await f5.jsonValue()).prevented, 'after the end, F5 is the browser\'s again');
  await page.context().close();
}

// Alt+G, the picture key: the page as the download tarnivel-001.png, the same pixels as
// --png, confirmed by two rising tones.
async function pictureKey() {
  const page = await openPage(encodeURIComponent('f s'));
  await canvasBecomes(page, 'f s', {settled: true});
  const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Alt+g')]);
  check(download.suggestedFilename() === 'tarnivel-001.png', `Alt+G offers ${download.suggestedFilename()}`);
  const saved = readFileSync(await download.path()).toString('base64');
  const {differing} = await page.evaluate(([a, b, m]) => window.picturesCompare(a, b, m),
                                          [saved, headlessPicture('f s', {settled: true}), [PROMPT_CELL]]);
  check(differing === 0, `the saved picture is the page (${differing} pixels differ)`);
  const tones = await page.evaluate(() => window.testRecord.tones.map((t) => t.hz));
  check(tones.join(' ') === '880 1320', `two rising tones confirm it (${tones.join(' ')})`);
  await page.context().close();
}

// Key presses from the X server (xdotool) to a browser in its own window, where the
// browser's shortcuts act: F1 and F5 reach the program, the browser neither opens its
// help nor reloads; after the program's end F5 reloads again.
async function shortcutsInAWindow() {
  const windowed = await chromium.launch({executablePath: CHROMIUM, headless: false, args: ['--no-sandbox']});
  const context = await windowed.newContext({viewport: {width: 1000, height: 800}});
  const page = await context.newPage();
  await page.addInitScript(pageHelpers);
  let loads = 0;
  page.on('load', () => { loads += 1; });
  const press = (key) => execFileSync('xdotool', ['search', '--sync', '--name', '^Tarnivel', 'windowfocus', '--sync', 'key', key]);
  await page.goto(`${siteUrl}index.html`);
  await canvasBecomes(page, '', {settled: true});
  let script = '';
  for (const key of ['F1', 'F5']) {
    press(key);
    script = `${script} <${key}>`.trim();
    const {differing} = await canvasBecomes(page, script, {settled: true, masks: [PROMPT_CELL]});
    check(differing === 0, `in a window, ${key} reaches the program (${differing} pixels differ)`);
  }
  await page.waitForTimeout(500);
  check(loads === 1 && context.pages().length === 1, 'in a window, the browser neither reloaded nor opened its help');
  press('Return');
  await canvasBecomes(page, `${script} <Enter>`, {settled: true, masks: [PROMPT_CELL]});
  press('j');
  await page.waitForFunction(() => /beendet/.test(document.getElementById('note').textContent));
  press('F5');
  await page.waitForFunction(() => !/beendet/.test(document.getElementById('note').textContent));
  check(loads === 2, 'in a window, F5 reloads after the program\'s end');
  await windowed.close();
}

// The link to the state on screen: after keys in one page (a topic left for the menu,
// a colour scheme, a circuit page and its keys), the Link control shows a link made of
// the scheme's keys and the keys since the menu, and copies it; Alt+L makes the next
// one. Opened in a new page, the link shows the canvas of the first.
async function linkToTheState() {
  const page = await openPage();
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  await canvasBecomes(page, '', {settled: true});
  let script = '';
  // Each key once the one before has shown: the circuit page leaves for the menu when a
  // key comes during its pause after a key.
  for (const key of ['9', 'Enter', 'f', 's', '6', '2', 'F4', 'F4']) {
    await pressKey(page, key);
    script = `${script} ${scriptName(key)}`.trim();
    await canvasBecomes(page, script, {settled: true});
  }
  await page.click('#link-button');
  await page.waitForFunction(() => /kopiert/.test(document.getElementById('link-status').textContent));
  const link = await page.inputValue('#link-field');
  const keysOf = (url) => decodeURIComponent(new URL(url).hash.replace(/^#keys=/, ''));
  const untimed = (keys) => keys.replace(/<wait:[\d.]+> /g, '');
  check(link.startsWith(`${siteUrl}index.html#keys=`) && untimed(keysOf(link)) === 'f s 6 2 <F4> <F4>',
        `the link is the scheme's keys and those since the menu (${keysOf(link)})`);
  check(await page.evaluate(() => navigator.clipboard.readText()) === link, 'the link is in the clipboard');
  await pressKey(page, 'ArrowUp');
  script = `${script} <Up>`;
  await page.keyboard.press('Alt+KeyL');
  await page.waitForFunction((old) => document.getElementById('link-field').value !== old, link);
  const next = await page.inputValue('#link-field');
  check(keysOf(next).startsWith(keysOf(link)) && / <Up>$/.test(keysOf(next)), 'Alt+L makes the link after the next key');
  const {differing} = await canvasBecomes(page, script, {settled: true});
  check(differing === 0, `Alt+L is no key for the program (${differing} pixels differ)`);
  const shown = await page.evaluate(() => document.getElementById('page').toDataURL('image/png').split(',')[1]);
  const opened = await openPage(new URL(next).hash.replace(/^#keys=/, ''));
  const result = await opened.evaluate(([png]) => window.canvasBecomes(png, [], 30000), [shown]);
  check(result.differing === 0, `the link opens the canvas on screen (${result.differing} pixels differ in ${result.box})`);
  await opened.context().close();
  // After the program's end there is no state to link to, and the control says so.
  for (const key of ['Enter', 'Enter', 'j']) await pressKey(page, key);
  await page.waitForFunction(() => /beendet/.test(document.getElementById('note').textContent));
  await page.click('#link-button');
  check(/beendet/.test(await page.textContent('#link-status')), 'after the end the Link control makes no link');
  await page.context().close();
}

async function loadToMenu() {
  const page = await openPage();
  const {differing, at} = await canvasBecomes(page, '', {masks: [PROMPT_CELL]});
  check(differing === 0, 'the menu appears');
  await page.context().close();
  return at;
}

// Waiting at the menu: main-thread task time over wall time, and the rows pushed per
// frame once the menu stands (only the prompt's blinking cell changes).
async function idleAtMenu() {
  const page = await openPage();
  await canvasBecomes(page, '');
  check(/Tarnivel/.test(await page.title()), 'the page title names the program');
  const session = await page.context().newCDPSession(page);
  await session.send('Performance.enable');
  const taskSeconds = async () =>
    (await session.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  await page.evaluate(() => { window.testRecord.pushes = []; });
  const before = await taskSeconds();
  await page.waitForTimeout(IDLE_SECONDS * 1000);
  const share = (await taskSeconds() - before) / IDLE_SECONDS;
  const rows = await page.evaluate(() => window.testRecord.pushes.map((p) => p.rows));
  check(share < NEARLY_IDLE, `waiting at the menu keeps the main thread nearly idle (${(share * 100).toFixed(2)} % of a core)`);
  check(rows.length > 0 && Math.max(...rows) <= 16, `the blinking prompt pushes only its rows (${rows.length} frames, at most ${Math.max(...rows)} rows)`);
  await page.context().close();
  return share;
}

// A deep link to menu "1": the first revolution ends with a beep REVOLUTION_TICKS after
// the menu took the key, at its first wait, when it showed its first frame; the canvas
// then shows what the headless run shows.
async function generatorRevolution() {
  const page = await openPage('1');
  await page.waitForFunction(() => window.testRecord.pushes.length > 0);  // the program runs
  await page.mouse.click(2, 2);  // beside the canvas: it lets the page sound, and is no key
  const expected = REVOLUTION_TICKS / TICKS_PER_SECOND;
  const result = await canvasBecomes(page, '1', {timeoutMs: (expected + 30) * 1000});
  check(result.differing === 0, `the revolution ends as headless (${result.differing} pixels differ)`);
  const record = await page.evaluate(() => window.testRecord);
  const beep = record.tones.find((t) => t.hz === 800);
  check(beep !== undefined && beep.type === 'square', 'the revolution ends with its 800 Hz square-wave beep');
  const seconds = beep ? (beep.at - record.pushes[0].at) / 1000 : NaN;
  // The real clock: a busy machine may make it late, nothing makes it early.
  check(seconds > expected - 2 / TICKS_PER_SECOND, `the revolution takes its real time (${seconds.toFixed(2)} s)`);
  await page.context().close();
  return {seconds, expected};
}

const server = await serveSite();
const siteUrl = `http://127.0.0.1:${server.address().port}/`;
browser = await chromium.launch({
  executablePath: CHROMIUM,
  args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
});
try {
  for (const c of CASES) await runCase(c);
  const queue = [...PAGES];
  await Promise.all(Array.from({length: PAGES_AT_ONCE}, async () => {
    while (queue.length > 0) await runCase(queue.shift());
  }));
  await programEnd();
  await pictureKey();
  await linkToTheState();
  await shortcutsInAWindow();
  const loads = [];
  for (let i = 0; i < MENU_LOADS; i += 1) loads.push(await loadToMenu());
  const menuMs = loads.sort((a, b) => a - b)[Math.floor(MENU_LOADS / 2)];
  const idleShare = await idleAtMenu();
  const revolution = await generatorRevolution();
  console.log(`measured: menu visible ${menuMs.toFixed(0)} ms after the load began (median of ${MENU_LOADS})`);
  console.log(`measured: main thread ${(idleShare * 100).toFixed(2)} % of a core while waiting at the menu`);
  console.log(`measured: revolution ${revolution.seconds.toFixed(2)} s in the browser, ` +
              `${revolution.expected.toFixed(2)} s at the desktop pace (ratio ${(revolution.seconds / revolution.expected).toFixed(3)})`);
} finally {
  await browser.close();
  server.close();
  rmSync(pictures, {recursive: true, force: true});
}
console.log(failures === 0 ? 'browser: all checks passed' : `browser: ${failures} checks failed`);
process.exit(failures === 0 ? 0 : 1);
