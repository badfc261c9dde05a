// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser site's weight and speed, for comparing builds (say -O3 against -Oz):
// the wasm's size raw, gzipped and brotli'd; the time from the start of the load to the
// program's first frame on the canvas, on 127.0.0.1 and over a slow mobile connection
// (400 kbit/s, 400 ms round trip), in a 1000 x 800 window and in one of 960 x 480 that
// shows the page at 1:1; and the main thread's share of a core at the menu (its prompt
// blinking) and while the single-phase generator turns (menu "1"), the heaviest
// animation. Each site is served
// as a server does that serves the .br copy beside a file where there is one and
// gzips the rest.
//
//   node bench/web_bench.mjs SITE_DIR[/PAGE.html]...   (playwright-core from tests/web, Debian's chromium)
// PAGE.html is the page to load, index.html unless named (tarnivel.html: the page in one file).
import { existsSync, readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { basename, dirname, extname, join, normalize } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { chromium } from '../tests/web/node_modules/playwright-core/index.mjs';

const LOADS = 9;
const SLOW_LOADS = 3;
const ANIMATION_RUNS = 5;
const ANIMATION_SECONDS = 8;
const SLOW_MOBILE = {offline: false, latency: 400, downloadThroughput: 400 * 1024 / 8, uploadThroughput: 400 * 1024 / 8};
const CONTENT_TYPES = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm'};

function serve(siteDir) {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    const file = join(siteDir, path === '/' ? 'index.html' : path);
    if (!existsSync(file)) {
      response.writeHead(404);
      response.end();
      return;
    }
    const headers = {'Content-Type': CONTENT_TYPES[extname(path)] || 'application/octet-stream', 'Cache-Control': 'no-store'};
    const accepts = request.headers['accept-encoding'] || '';
    let body = readFileSync(file);
    if (accepts.includes('br') && existsSync(`${file}.br`)) {
      body = readFileSync(`${file}.br`);
      headers['Content-Encoding'] = 'br';
    } else if (accepts.includes('gzip') && extname(path) !== '.png') {
      body = gzipSync(body);
      headers['Content-Encoding'] = 'gzip';
    }
    response.writeHead(200, headers);
    response.end(body);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KB`;

function recordFrames() {
  window.benchFrames = [];
  const putImageData = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    window.benchFrames.push(performance.now());
    return putImageData.apply(this, args);
  };
}

const WINDOW = {width: 1000, height: 800};
const ONE_TO_ONE = {width: 960, height: 480};

async function openPage(browser, url, network, viewport = WINDOW) {
  const context = await browser.newContext({viewport, serviceWorkers: 'block'});
  await context.addInitScript(recordFrames);
  const page = await context.newPage();
  const session = await context.newCDPSession(page);
  if (network) {
    await session.send('Network.enable');
    await session.send('Network.emulateNetworkConditions', network);
  }
  await page.goto(url, {waitUntil: 'commit'});
  return {page, session};
}

async function firstFrame(browser, url, network, viewport) {
  const {page} = await openPage(browser, url, network, viewport);
  await page.waitForFunction(() => window.benchFrames.length > 0, null, {timeout: 120000, polling: 20});
  const at = await page.evaluate(() => window.benchFrames[0]);
  await page.context().close();
  return at;
}

// The main thread's share of a core over ANIMATION_SECONDS after the first frame, with
// the link's keys (none: the menu).
async function mainThreadShare(browser, url, keys) {
  const {page, session} = await openPage(browser, keys ? `${url}#keys=${keys}` : url);
  await page.waitForFunction(() => window.benchFrames.length > 0, null, {polling: 20});
  await session.send('Performance.enable');
  const taskSeconds = async () =>
    (await session.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const before = await taskSeconds();
  await page.waitForTimeout(ANIMATION_SECONDS * 1000);
  const share = (await taskSeconds() - before) / ANIMATION_SECONDS;
  await page.context().close();
  return share;
}

async function measure(browser, argument) {
  const [siteDir, pageName] = argument.endsWith('.html') ? [dirname(argument), basename(argument)] : [argument, 'index.html'];
  const wasm = readFileSync(join(siteDir, 'tarnivel.wasm'));
  const gz = gzipSync(wasm, {level: 9}).length;
  const br = brotliCompressSync(wasm, {params: {[constants.BROTLI_PARAM_QUALITY]: 11}}).length;
  const server = await serve(siteDir);
  const url = `http://127.0.0.1:${server.address().port}/${pageName}`;
  const local = [], oneToOne = [];
  for (let i = 0; i < LOADS; i += 1) {
    local.push(await firstFrame(browser, url));
    oneToOne.push(await firstFrame(browser, url, null, ONE_TO_ONE));
  }
  const slow = [];
  for (let i = 0; i < SLOW_LOADS; i += 1) slow.push(await firstFrame(browser, url, SLOW_MOBILE));
  const shares = [], menuShares = [];
  for (let i = 0; i < ANIMATION_RUNS; i += 1) {
    shares.push(await mainThreadShare(browser, url, '1'));
    menuShares.push(await mainThreadShare(browser, url, null));
  }
  server.close();
  const page = readFileSync(join(siteDir, pageName)).length;
  console.log(`${argument}: ${pageName} ${kb(page)}, wasm ${kb(wasm.length)} (gzip ${kb(gz)}, brotli ${kb(br)}${existsSync(join(siteDir, 'tarnivel.wasm.br')) ? ', served as .br' : ', served gzipped'}); ` +
              `first frame ${median(local).toFixed(0)} ms on 127.0.0.1 (median of ${LOADS}; ` +
              `${median(oneToOne).toFixed(0)} ms at 960 x 480), ` +
              `${(median(slow) / 1000).toFixed(2)} s on a slow mobile connection (median of ${SLOW_LOADS}); ` +
              `main thread at the menu: ${(median(menuShares) * 100).toFixed(2)} % of a core, ` +
              `generator turning: ${(median(shares) * 100).toFixed(1)} % (medians of ${ANIMATION_RUNS})`);
}

const browser = await chromium.launch({executablePath: '/usr/bin/chromium'});
try {
  for (const siteDir of process.argv.slice(2)) await measure(browser, siteDir);
} finally {
  await browser.close();
}
