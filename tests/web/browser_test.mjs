// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser build in Chromium (Debian's, driven by playwright-core), served from
// 127.0.0.1: the canvas must equal the headless PNG of the same keys, whether the keys
// come from a deep link or are pressed for real; the browser's own key actions stay held
// back (in a window on an X display, with key events from the X server); a generator
// revolution keeps its real pace and ends with its beep; waiting at the menu leaves the
// tab nearly idle.
//
//   xvfb-run -a node browser_test.mjs SITE_DIR TARNIVEL_BINARY  (support.mjs has the shared parts)
// Prints what it measured (load to menu, a revolution, CPU while waiting).
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { chromium } from 'playwright-core';
import { BROWSER_LOCALE, CHROMIUM, END_PROMPT_CELL, PROMPT_CELL, TICKS_PER_SECOND, canvasBecomes, check, headlessPicture,
         openPage, pageHelpers, pressKey, runBrowserTest, scriptName, siteUrl } from './support.mjs';

const REVOLUTION_TICKS = 730;      // menu "1": the beep after the first revolution, at 0.1 s a step
const IDLE_SECONDS = 5;
const NEARLY_IDLE = 0.05;          // share of one core the tab may use while waiting
const PAGES_AT_ONCE = 4;
const MENU_LOADS = 5;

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


// Every page of the program (but the generators' long animations) opened by a deep
// link, all at once. Where the menu stays on screen its prompt's cell is masked: one
// phase of its blinking can be too short for a busy browser to paint, and the headless
// picture may have caught just that one.
const MENU_STAYS = new Set(['<F1>', '<F2>', 'f f', 'ä']);
// A key that selects nothing asks "Auswahl" once more beside the list, with a prompt
// of its own that blinks as the first one does (masked too).
const AGAIN_PROMPT_CELL = [480, 48, 487, 63];
// The prompt cells a real key leaves blinking.
const KEY_MASKS = {'F1': [PROMPT_CELL], 'ä': [PROMPT_CELL, AGAIN_PROMPT_CELL]};
const PAGES = [
  '<F1>', '<F2>', 'f f', '<Enter>', 'ä',
  '3 a x <Up> <Left> <Left> i <Down> <F5>', '3 a x <F10> 60 <Enter> 45 <Enter> 70 <Enter> 300 <Enter>',
  '3 b x <Up> <Right> <Right>', '3 c <Right> <Right> <Right>', '3 c <Right> <Enter>',
  '4 x <Left> <Left> <F5>', '5 a x <Up> <F6>', '5 b x <Down> <F7>', '5 c x <Right> <F5>',
  '6 x <F3> <F5>', '6 x 2 <F7> <Up>', '6 x <F10>', '7 x <F4> <Down>', '7 x 2 <F8>', '8 x <Up> <Left> <Left>',
  '9 a', '9 a 1', '9 a 2', '9 a 3', '9 a 4', '9 b', '9 c',
].map((script) => ({what: `the page of "${script}"`, link: encodeURIComponent(script), played: script, keys: [],
                     masks: MENU_STAYS.has(script) ? [PROMPT_CELL, ...(script === 'ä' ? [AGAIN_PROMPT_CELL] : [])] : []}));

async function runCase({what, link, played, note, keys, touch = false, title, masks = []}) {
  const page = await openPage(link, {touch});
  if (keys.length > 0) check(await page.isVisible('#touch-keys') === touch, `${what}: on-screen keys ${touch ? 'shown' : 'hidden'}`);
  let result = await canvasBecomes(page, played, {settled: true, masks});
  check(result.differing === 0, `${what}: the canvas shows "${played}" (${result.differing} pixels differ in ${result.box})`);
  if (note) check(note.test(await page.textContent('#note')), `${what}: explained under the canvas`);
  if (title) check(title.test(await page.title()), `${what}: the tab's title names the page`);
  let script = played;
  for (const key of keys) {
    await pressKey(page, key);
    script = `${script} ${scriptName(key)}`.trim();
    result = await canvasBecomes(page, script, {settled: true, masks: KEY_MASKS[key] || []});
    check(result.differing === 0, `${what}: after ${key} the canvas shows "${script}" (${result.differing} differ in ${result.box})`);
  }
  if (keys.length > 0) {
    const kept = await page.evaluate(() => window.testRecord.keys.every((k) => k.prevented));
    check(kept, `${what}: the browser took none of the keys (no reload, no search, no help)`);
  }
  await page.context().close();
}

// Enter and "j" end the program: the closing page stands under the end page, and the
// keys are the browser's again (F5 reloads). The prompts' cells stay as they were when
// the keys came.
async function programEnd() {
  const page = await openPage();
  await canvasBecomes(page, '', {settled: true});
  await page.keyboard.press('Enter');
  await canvasBecomes(page, '<Enter>', {settled: true, masks: [PROMPT_CELL]});
  await page.keyboard.press('j');
  await page.waitForSelector('#end-page');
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
// help nor reloads; F11, which no page uses, is the browser's full screen, and the hint
// under the page says how to leave it; after the program's end F5 reloads again.
async function shortcutsInAWindow() {
  const windowed = await chromium.launch({executablePath: CHROMIUM, headless: false, args: ['--no-sandbox']});
  const context = await windowed.newContext({viewport: {width: 1000, height: 800}, locale: BROWSER_LOCALE});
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
  // With the focus on one of the page's buttons the function keys are still the program's.
  for (const control of ['#link-button', '#show-text']) {
    await page.locator(control).focus();
    press('F5');
    script = `${script} <F5>`;
    const {differing} = await canvasBecomes(page, script, {settled: true, masks: [PROMPT_CELL]});
    check(differing === 0, `in a window, F5 on ${control} reaches the program (${differing} pixels differ)`);
  }
  await page.locator('#page').focus();
  await page.waitForTimeout(500);
  check(loads === 1 && context.pages().length === 1, 'in a window, the browser neither reloaded nor opened its help');
  const fullScreen = () => page.evaluate(() => [matchMedia('(display-mode: fullscreen)').matches,
                                                document.getElementById('full-screen-hint').textContent]);
  press('F11');
  const full = await page.waitForFunction(() => matchMedia('(display-mode: fullscreen)').matches, null, {timeout: 5000})
    .then(fullScreen, fullScreen);
  check(full[0] && /beenden: F11/.test(full[1]), `in a window, F11 makes the browser full screen, and the hint says how to leave it ("${full[1]}")`);
  await page.waitForTimeout(1000);  // the window has become full screen
  press('F11');
  await page.waitForFunction(() => !matchMedia('(display-mode: fullscreen)').matches, null, {timeout: 5000}).catch(() => {});
  const left = await fullScreen();
  check(!left[0] && /Alt\+Enter oder F11/.test(left[1]), `in a window, F11 again leaves full screen ("${left[1]}")`);
  press('F12');
  const f12 = await page.waitForFunction(() => window.testRecord.keys.find((k) => k.key === 'F12'));
  check(!(await f12.jsonValue()).prevented, 'in a window, F12 is the browser\'s (its developer tools)');
  await page.waitForTimeout(1000);
  press('F12');  // the developer tools closed again
  await page.waitForTimeout(1000);
  await page.bringToFront();
  await canvasBecomes(page, script, {settled: true, masks: [PROMPT_CELL]});
  press('Return');
  await canvasBecomes(page, `${script} <Enter>`, {settled: true, masks: [PROMPT_CELL]});
  press('j');
  await page.waitForSelector('#end-page');
  press('F5');
  await page.waitForFunction(() => document.readyState === 'complete' && !document.getElementById('end-page'));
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
  // Made during the page's pause after the key, the link leads as far into the pause.
  const nextKeys = keysOf(next).replace(/ <wait:[\d.]+>$/, '');
  check(nextKeys.startsWith(keysOf(link)) && / <Up>$/.test(nextKeys), `Alt+L makes the link after the next key (${keysOf(next)})`);
  const {differing} = await canvasBecomes(page, script, {settled: true});
  check(differing === 0, `Alt+L is no key for the program (${differing} pixels differ)`);
  const shown = await page.evaluate(() => document.getElementById('page').toDataURL('image/png').split(',')[1]);
  const opened = await openPage(new URL(next).hash.replace(/^#keys=/, ''));
  const result = await opened.evaluate(([png]) => window.canvasBecomes(png, [], 30000), [shown]);
  check(result.differing === 0, `the link opens the canvas on screen (${result.differing} pixels differ in ${result.box})`);
  await opened.context().close();
  // After the program's end there is no state to link to, and the control says so.
  for (const key of ['Enter', 'Enter', 'j']) await pressKey(page, key);
  await page.waitForSelector('#end-page');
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

// Menu "1" pressed at the menu: the first revolution ends with a beep REVOLUTION_TICKS
// after the menu took the key (a link would play it at once); the canvas then shows
// what the headless run shows.
async function generatorRevolution() {
  const page = await openPage();
  await canvasBecomes(page, '', {masks: [PROMPT_CELL]});
  await page.mouse.click(2, 2);  // beside the canvas: it lets the page sound, and is no key
  const pressedAt = await page.evaluate(() => performance.now());
  await pressKey(page, '1');
  const expected = REVOLUTION_TICKS / TICKS_PER_SECOND;
  const result = await canvasBecomes(page, '1', {timeoutMs: (expected + 30) * 1000});
  check(result.differing === 0, `the revolution ends as headless (${result.differing} pixels differ)`);
  const record = await page.evaluate(() => window.testRecord);
  const beep = record.tones.find((t) => t.hz === 800);
  check(beep !== undefined && beep.type === 'square', 'the revolution ends with its 800 Hz square-wave beep');
  const seconds = beep ? (beep.at - pressedAt) / 1000 : NaN;
  // The real clock: a busy machine may make it late, nothing makes it early.
  check(seconds > expected - 2 / TICKS_PER_SECOND, `the revolution takes its real time (${seconds.toFixed(2)} s)`);
  await page.context().close();
  return {seconds, expected};
}

await runBrowserTest('browser', async () => {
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
});
