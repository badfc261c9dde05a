// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The site anywhere: opened from a folder (file://) it reaches the menu and takes keys,
// also with a link's keys; served once, it opens again with the network gone; a new
// build served to the same place replaces the kept one at the next load; the app's
// manifest and icons make it installable; a load that fails says why in one line;
// loading shows its progress; after the program's end the end page starts it again and
// names the licences and the source; the compressed copies and the zip hold the site
// and its licence texts.
//
//   xvfb-run -a node offline_test.mjs SITE_DIR TARNIVEL_BINARY  (support.mjs has the shared parts)
// Prints what it measured (load to menu: served site and the page in one file).
import { execFileSync, spawn } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, utimesSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';
import { BROWSER_LOCALE, CHROMIUM, PROMPT_CELL, browser, canvasBecomes, check, pageHelpers, runBrowserTest, served, siteDir, siteUrl } from './support.mjs';

const LOADS = 5;
const NOTE = '#note';

async function newPage() {
  const context = await browser.newContext({viewport: {width: 1000, height: 800}});
  await context.addInitScript(pageHelpers);
  const page = await context.newPage();
  page.on('pageerror', (error) => check(false, `no error in the page: ${error.message}`));
  return page;
}

const menuShows = async (page) => (await canvasBecomes(page, '', {masks: [PROMPT_CELL]})).differing === 0;
const showsAfterKey = async (page, key, script) => {
  await page.keyboard.press(key);
  return (await canvasBecomes(page, script, {settled: true})).differing === 0;
};

// --- from a folder -------------------------------------------------------------------
async function fromAFolder() {
  const folder = pathToFileURL(join(siteDir, 'index.html')).href;
  const page = await newPage();
  await page.goto(folder);
  check(await menuShows(page), 'from a folder, index.html reaches the menu');
  check(page.url().endsWith('/tarnivel.html'), `from a folder, the page in one file runs (${page.url()})`);
  check(await showsAfterKey(page, '6', '6'), 'from a folder, the program takes keys');
  const linked = `${folder}#keys=${encodeURIComponent('6 x 2 <F4>')}`;
  await page.goto(linked);
  await page.waitForURL(/tarnivel\.html#keys=/);
  check((await canvasBecomes(page, '6 x 2 <F4>', {settled: true})).differing === 0, 'from a folder, a link plays its keys');
  check(!(await page.evaluate(() => 'serviceWorker' in navigator && navigator.serviceWorker.controller)),
        'from a folder, no service worker');
  await page.context().close();
}

// --- served, then offline, then a new build ------------------------------------------
// The page's cache names once they are `want`, or at the timeout.
async function cachesBecome(page, want, timeoutMs = 30000) {
  const start = Date.now();
  for (;;) {
    const names = await page.evaluate(() => caches.keys());
    if (names.join() === want.join() || Date.now() - start > timeoutMs) return names;
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}
const buildOf = (dir) => readFileSync(join(dir, 'service_worker.js'), 'utf8').match(/const BUILD = "([0-9a-f]+)"/)[1];

// A copy of the site as the next build would be: page.js changed, and the new stamp in
// every file that names it.
function nextBuild() {
  const dir = mkdtempSync(join(tmpdir(), 'tarnivel-next-build-'));
  cpSync(siteDir, dir, {recursive: true});
  const [oldStamp, newStamp] = [buildOf(siteDir), 'feedc0de00000002'];
  writeFileSync(join(dir, 'page.js'), `window.testBuild = 2;\n${readFileSync(join(dir, 'page.js'), 'utf8')}`);
  for (const name of ['index.html', 'service_worker.js']) {
    writeFileSync(join(dir, name), readFileSync(join(dir, name), 'utf8').replaceAll(oldStamp, newStamp));
  }
  return {dir, stamp: newStamp};
}

async function offlineAndUpdate(siteUrl) {
  const page = await newPage();
  const context = page.context();
  await page.goto(`${siteUrl}index.html`);
  check(await menuShows(page), 'served, the menu appears');
  await page.evaluate(() => navigator.serviceWorker.ready);
  const first = `tarnivel-${buildOf(siteDir)}`;
  const kept = await cachesBecome(page, [first]);
  check(kept.includes(first), `served, the site is kept in the cache ${first} (${kept.join(', ')})`);

  await context.setOffline(true);
  served.down = true;
  await page.reload();
  check(await menuShows(page), 'offline, a reload shows the menu');
  check(await showsAfterKey(page, '6', '6'), 'offline, the program takes keys');
  const linked = await context.newPage();
  await linked.goto(`${siteUrl}index.html#keys=${encodeURIComponent('7 x')}`);
  check((await canvasBecomes(linked, '7 x', {settled: true})).differing === 0, 'offline, a link plays its keys');
  await linked.close();

  const next = nextBuild();
  served.root = next.dir;
  served.down = false;
  await context.setOffline(false);
  await page.goto(`${siteUrl}index.html`);
  check(await menuShows(page), 'after a new build, the menu appears');
  check(await page.evaluate(() => window.testBuild) === 2, 'after a new build, the next load runs it');
  const second = `tarnivel-${next.stamp}`;
  const names = await cachesBecome(page, [second]);
  check(names.length === 1 && names[0] === second, `the new build's cache replaced the old one (${names.join(', ')})`);
  await context.setOffline(true);
  served.down = true;
  await page.reload();
  check(await menuShows(page) && await page.evaluate(() => window.testBuild) === 2, 'offline again, the new build runs');
  served.down = false;
  served.root = siteDir;
  await context.close();
  rmSync(next.dir, {recursive: true, force: true});
}

// Through a plain static server (python3 -m http.server: Last-Modified, no
// Cache-Control, which lets the browser keep a page unasked for a tenth of its age): a
// new build put in place of one a year old runs at the next visit in a new tab.
async function plainServerUpdate() {
  const dir = mkdtempSync(join(tmpdir(), 'tarnivel-plain-'));
  cpSync(siteDir, dir, {recursive: true});
  const yearAgo = Date.now() / 1000 - 365 * 24 * 3600;
  for (const name of readdirSync(dir)) utimesSync(join(dir, name), yearAgo, yearAgo);
  const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', dir],
                       {stdio: ['ignore', 'pipe', 'ignore']});
  const port = await new Promise((resolve) => server.stdout.on('data', (d) => {
    const found = /port (\d+)/.exec(String(d));
    if (found) resolve(found[1]);
  }));
  const url = `http://127.0.0.1:${port}/index.html`;
  const page = await newPage();
  await page.goto(url);
  await menuShows(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await cachesBecome(page, [`tarnivel-${buildOf(siteDir)}`]);
  const next = nextBuild();
  cpSync(next.dir, dir, {recursive: true});
  const visit = await page.context().newPage();
  await visit.goto(url);
  check(await menuShows(visit) && await visit.evaluate(() => window.testBuild) === 2,
        'through a plain static server, a new build runs at the next visit');
  await page.context().close();
  server.kill();
  rmSync(dir, {recursive: true, force: true});
  rmSync(next.dir, {recursive: true, force: true});
}

// index.html taken alone out of the zip (opened inside it) says in one line what to do.
async function indexAlone() {
  const dir = mkdtempSync(join(tmpdir(), 'tarnivel-alone-'));
  cpSync(join(siteDir, 'index.html'), join(dir, 'index.html'));
  const page = await newPage();
  await page.goto(pathToFileURL(join(dir, 'index.html')).href);
  await page.waitForLoadState('load');
  const text = (await page.textContent('body')).trim();
  check(/ZIP-Datei entpacken/.test(text) && /index\.html oder tarnivel\.html/.test(text) && !/Link/.test(text),
        `index.html alone says what to do: "${text}"`);
  await page.context().close();
  rmSync(dir, {recursive: true, force: true});
}

// --- the app ---------------------------------------------------------------------------
// The PNG's width and height from its header.
const pngSize = (bytes) => [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];

// In a browser with a profile of its own: Chromium offers no app of a private window.
async function installable(siteUrl) {
  const profile = mkdtempSync(join(tmpdir(), 'tarnivel-profile-'));
  const context = await chromium.launchPersistentContext(profile, {executablePath: CHROMIUM, locale: BROWSER_LOCALE});
  await context.addInitScript(pageHelpers);
  const page = await context.newPage();
  await page.goto(`${siteUrl}index.html`);
  await menuShows(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const session = await page.context().newCDPSession(page);
  const {errors} = await session.send('Page.getAppManifest');
  check(errors.length === 0, `the manifest parses (${errors.map((e) => e.message).join('; ')})`);
  const installability = await session.send('Page.getInstallabilityErrors');
  const reasons = installability.installabilityErrors.map((e) => e.errorId);
  check(reasons.length === 0, `Chromium finds the app installable (${reasons.join(', ') || 'no errors'})`);
  const manifest = JSON.parse(readFileSync(join(siteDir, 'manifest.webmanifest'), 'utf8'));
  check(manifest.lang === 'de' && ['standalone', 'fullscreen'].includes(manifest.display) && manifest.short_name === 'Tarnivel',
        'the manifest: German, standalone, with a short name');
  const startUrl = new URL(manifest.start_url, `${siteUrl}manifest.webmanifest`).href;
  check(startUrl === `${siteUrl}index.html`, `the installed app opens the page of the menu (${startUrl})`);
  check(!manifest.orientation || manifest.orientation === 'any', `the app turns with the device (${manifest.orientation || 'any'})`);
  for (const {sizes, purpose} of [{sizes: '192x192', purpose: 'any'}, {sizes: '512x512', purpose: 'any'},
                                  {sizes: '512x512', purpose: 'maskable'}]) {
    const icon = manifest.icons.find((i) => i.sizes === sizes && i.purpose === purpose);
    const size = icon ? pngSize(readFileSync(join(siteDir, icon.src))).join('x') : 'none';
    check(size === sizes, `a ${purpose} icon of ${sizes} (${icon ? icon.src : 'missing'}: ${size})`);
  }
  await context.close();
  rmSync(profile, {recursive: true, force: true});
}

// --- loading -----------------------------------------------------------------------------
// Each way a load fails, and the line it must leave under the canvas.
const FAILURES = [
  {what: 'the wasm cannot be fetched', file: 'tarnivel.wasm', route: (r) => r.abort(), line: /tarnivel\.wasm kam nicht an/},
  {what: 'the wasm is missing', file: 'tarnivel.wasm', route: (r) => r.fulfill({status: 404}), line: /Antwort 404/},
  {what: 'the wasm is cut short', file: 'tarnivel.wasm',
   route: (r) => r.fulfill({status: 200, contentType: 'application/wasm', body: readFileSync(join(siteDir, 'tarnivel.wasm')).subarray(0, 4096)}),
   line: /unvollständig oder beschädigt/},
  {what: 'the program script cannot be fetched', file: 'tarnivel.js', route: (r) => r.abort(), line: /tarnivel\.js kam nicht an/},
];

async function failedLoads(siteUrl) {
  for (const {what, file, route, line} of FAILURES) {
    const page = await newPage();
    await page.route(`**/${file}?*`, route);
    await page.goto(`${siteUrl}index.html`);
    const shown = await page.waitForFunction((pattern) => new RegExp(pattern).test(document.getElementById('note').textContent),
                                             line.source, {timeout: 20000}).then(() => true, () => false);
    const text = await page.textContent(NOTE);
    check(shown && !/wird geladen/.test(text), `when ${what}, one line says so: "${text}"`);
    check(!(await page.isVisible('#load-progress')), `when ${what}, no loading bar is left`);
    await page.context().close();
  }
}

// A load that stops without failing is named after a while, and never stays a
// loading line: when the wasm brings no data, and when the program's script never
// comes after it. The page sets the while short here.
async function stalledLoads(siteUrl) {
  for (const file of ['tarnivel.wasm', 'tarnivel.js']) {
    const page = await newPage();
    await page.route('**/index.html', async (route) => {
      const body = (await (await route.fetch()).text()).replace('<script src="loader.js', '<script data-stall-seconds="1" src="loader.js');
      await route.fulfill({status: 200, contentType: 'text/html', body});
    });
    await page.route(`**/${file}?*`, () => {});  // never answered
    await page.goto(`${siteUrl}index.html`, {waitUntil: 'domcontentloaded'});
    const shown = await page.waitForFunction(() => /Das Laden stockt/.test(document.getElementById('note').textContent),
                                             null, {timeout: 10000}).then(() => true, () => false);
    check(shown, `when ${file} never comes, the line says so: "${await page.textContent(NOTE)}"`);
    await page.context().close();
  }
}

// The loading line counts up while the wasm comes in, then leaves the place to the program.
async function loadingProgress(siteUrl) {
  const page = await newPage();
  await page.addInitScript(() => {
    window.testNotes = [];
    const note = () => document.getElementById('note');
    window.testHeights = new Set();
    new MutationObserver(() => {
      if (!note()) return;
      window.testNotes.push(note().textContent);
      window.testHeights.add(document.getElementById('view')?.style.height);
    })
      .observe(document, {subtree: true, childList: true, characterData: true});
  });
  await page.goto(`${siteUrl}index.html`);
  await menuShows(page);
  const notes = await page.evaluate(() => window.testNotes);
  const shares = notes.map((n) => n.match(/^Tarnivel wird geladen … (\d+) %$/)).filter(Boolean).map((m) => Number(m[1]));
  check(shares.length >= 2 && shares.at(-1) === 100 && shares.every((s, i) => i === 0 || s >= shares[i - 1]),
        `loading counts up to 100 % (${shares.join(' ')})`);
  check(await page.textContent(NOTE) === '' && !(await page.isVisible('#load-progress')), 'at the menu, the loading line and bar are gone');
  const heights = await page.evaluate(() => [...window.testHeights, document.getElementById('view').style.height]);
  check(new Set(heights.filter(Boolean)).size === 1, `the canvas keeps its size while loading (${[...new Set(heights)].join(', ')})`);
  await page.context().close();
}

// --- the end -------------------------------------------------------------------------------
// The program ends by Enter or "j" at its question; the Enter that ends it does not
// also start it again.
const ENDINGS = [{ending: ['Enter', 'Enter'], restart: 'Enter'}, {ending: ['Enter', 'j'], restart: 'button'}];

async function endAndRestart(siteUrl) {
  for (const {ending, restart} of ENDINGS) {
    const what = `after ${ending.join(', ')}`;
    const page = await newPage();
    let loads = 0;
    page.on('load', () => { loads += 1; });
    await page.goto(`${siteUrl}index.html#keys=${encodeURIComponent('f s')}`);
    await canvasBecomes(page, 'f s', {settled: true});
    await page.keyboard.press(ending[0]);
    await canvasBecomes(page, 'f s <Enter>', {settled: true, masks: [PROMPT_CELL]});
    await page.keyboard.press(ending[1]);
    await page.waitForSelector('#end-page', {timeout: 10000});
    await page.waitForTimeout(500);
    const text = await page.textContent('#end-page');
    check(loads === 1 && /Das Programm ist beendet\./.test(text) && /Neu starten/.test(text),
          `${what}, the end page stays and says the program ended: "${text}"`);
    const licences = await page.$$eval('#end-page a', (links) => links.map((a) => a.getAttribute('href')));
    check(/GPL 3 oder später/.test(text) && licences.filter((href) => !/^https:/.test(href))
      .every((href) => statSync(join(siteDir, href)).isFile()) && licences.includes('https://tarnivel.org/'),
          `${what}, the end page names the licences, their texts in the site, and the source: ${licences.join(', ')}`);
    const [canvasBox, endBox] = [await page.locator('#page').boundingBox(), await page.locator('#end-page').boundingBox()];
    check(JSON.stringify(canvasBox) === JSON.stringify(endBox), `${what}, the end page lies over the canvas`);
    await Promise.all([page.waitForEvent('load'),
                       restart === 'Enter' ? page.keyboard.press('Enter') : page.click('#end-page button')]);
    check(await menuShows(page), `${what}, ${restart} on the end page starts the program at the menu`);
    check(!/#keys=/.test(page.url()), `${what}, the new start plays no link again`);
    check(await showsAfterKey(page, '6', '6'), `${what} and ${restart}, the program takes keys`);
    await page.context().close();
  }
}

// --- what the build writes beside the site ------------------------------------------------
function compressedCopies() {
  const files = readdirSync(siteDir).filter((f) => /\.(html|js|css|wasm|webmanifest)$/.test(f));
  const bad = files.filter((f) => {
    const raw = readFileSync(join(siteDir, f));
    return !raw.equals(gunzipSync(readFileSync(join(siteDir, `${f}.gz`)))) ||
           !raw.equals(brotliDecompressSync(readFileSync(join(siteDir, `${f}.br`))));
  });
  check(files.length >= 8 && bad.length === 0, `a .gz and a .br copy beside each of ${files.length} files (${bad.join(', ') || 'all equal'})`);
  const zip = join(siteDir, '..', 'tarnivel-web.zip');
  const listing = execFileSync('unzip', ['-Z1', zip], {encoding: 'utf8'}).split('\n').filter(Boolean).sort();
  const site = readdirSync(siteDir, {recursive: true}).filter((f) => statSync(join(siteDir, f)).isFile() && !/\.(gz|br)$/.test(f))
    .map((f) => `tarnivel-web/${f}`).sort();
  check(listing.join() === site.join() && listing.includes('tarnivel-web/LIESMICH.txt') && listing.includes('tarnivel-web/tarnivel.html'),
        `the zip holds the site's ${site.length} files in tarnivel-web/, LIESMICH.txt among them, no compressed copies`);
  const readme = execFileSync('unzip', ['-p', zip, 'tarnivel-web/LIESMICH.txt'], {encoding: 'utf8'});
  check(/GPL-3\.0-or-later\.txt/.test(readme) && /OFL-Terminus\.txt/.test(readme) && /https:\/\/tarnivel\.org\//.test(readme),
        "the zip's LIESMICH.txt names both licence texts and where the source is");
  check(['GPL-3.0-or-later.txt', 'OFL-Terminus.txt'].every((f) => listing.includes(`tarnivel-web/${f}`)), 'the zip holds both licence texts');
  check(/^Tarnivel/.test(readme) && ['ZIP-Datei zuerst entpacken', 'Chromebook', 'Suchtaste', 'Alt+Enter', 'Alt+G', 'ersten Taste',
                                     'Text anzeigen'].every((s) => readme.includes(s)),
        `LIESMICH.txt starts for the teacher ("${readme.split('\n')[0]}") and explains unpacking, the Chromebook's keys and the page`);
  const sizes = ['tarnivel.wasm', 'tarnivel.js', 'tarnivel.html'].map((f) => {
    const size = (suffix) => (statSync(join(siteDir, f + suffix)).size / 1024).toFixed(0);
    return `${f} ${size('')} KB (gzip ${size('.gz')} KB, brotli ${size('.br')} KB)`;
  });
  console.log(`measured: ${sizes.join('; ')}`);
}

// --- how long to the menu -----------------------------------------------------------------
async function medianLoad(url) {
  const times = [];
  for (let i = 0; i < LOADS; i += 1) {
    const page = await newPage();
    await page.goto(url);
    const {at} = await canvasBecomes(page, '', {masks: [PROMPT_CELL]});
    times.push(at);
    await page.context().close();
  }
  return times.sort((a, b) => a - b)[Math.floor(LOADS / 2)];
}

await runBrowserTest('offline', async () => {
  compressedCopies();
  await fromAFolder();
  await offlineAndUpdate(siteUrl);
  await plainServerUpdate();
  await indexAlone();
  await installable(siteUrl);
  await failedLoads(siteUrl);
  await stalledLoads(siteUrl);
  await loadingProgress(siteUrl);
  await endAndRestart(siteUrl);
  const site = await medianLoad(`${siteUrl}index.html`);
  const single = await medianLoad(`${siteUrl}tarnivel.html`);
  const folder = await medianLoad(pathToFileURL(join(siteDir, 'tarnivel.html')).href);
  console.log(`measured: menu visible after (median of ${LOADS}) ${site.toFixed(0)} ms served, ` +
              `${single.toFixed(0)} ms for tarnivel.html served, ${folder.toFixed(0)} ms for tarnivel.html from a folder`);
});
