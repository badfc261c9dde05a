// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the program and says what it is doing: a bar over the canvas and a percentage under it
// while the program's code comes in, one German line on what to do when it cannot.
//
// Three ways the page is opened:
//   - from a web server: tarnivel.js and tarnivel.wasm are fetched (the wasm streamed
//     and compiled while it arrives), and the service worker keeps the site for offline
//     use; the build stamp (loader.js?build=HASH) names the files of this build;
//   - from a file (file://, a USB stick or a school share): a browser fetches nothing
//     there, so index.html hands over to tarnivel.html, the program in one file, with
//     the link's keys;
//   - as tarnivel.html itself: the program follows this script in the same file.
(() => {
  'use strict';

  document.documentElement.dataset.loader = 'on';  // index.html's last line looks for it
  const script = document.currentScript;
  const inline = !script.src;
  const stamp = inline ? null : new URL(script.src).searchParams.get('build');
  const wasmBytes = Number(script.dataset.wasmBytes) || 0;
  const served = /^https?:$/.test(window.location.protocol);
  const SINGLE_FILE = 'tarnivel.html';
  // How long a load may bring no data before the line says so (a page may set it).
  const STALL_SECONDS = Number(script.dataset.stallSeconds) || 30;

  const note = document.getElementById('note');
  const progress = document.createElement('progress');
  progress.id = 'load-progress';
  progress.max = 1;
  document.getElementById('screen').append(progress);  // over the canvas: the page keeps its size

  const LOADING = 'Tarnivel wird geladen …';
  const STALLED = 'Das Laden stockt';
  const say = (text) => window.Module.showNote(text);
  let failed = false;
  let stallTimer = null;

  function fail(text) {
    if (failed) return;  // the first failure is the one to explain
    failed = true;
    clearTimeout(stallTimer);
    progress.remove();
    say(text);
  }

  // The line for a load that failed: what went wrong and what the learner can do.
  function failureLine(what) {
    if (!served) return 'Diese Datei braucht einen Webserver oder die Einzeldatei tarnivel.html.';
    if (!navigator.onLine) return `Tarnivel konnte nicht geladen werden (${what}): keine Verbindung. Bitte mit Netz neu laden.`;
    return `Tarnivel konnte nicht geladen werden (${what}). Bitte die Seite neu laden; hilft das nicht, den Webserver prüfen.`;
  }

  // The share in the bar, and in the line unless it explains something else (a link
  // that could not be played).
  function showProgress(share) {
    if (failed) return;
    progress.value = share;
    const text = note.textContent;
    if (text === '' || text.startsWith(LOADING) || text.startsWith(STALLED)) say(`${LOADING} ${Math.floor(share * 100)} %`);
  }

  // A load that stops without failing (no data, or no start after the last data) is
  // named after a while, and the line goes back to the percentage when data come again.
  function watchForStall() {
    clearTimeout(stallTimer);
    stallTimer = setTimeout(() => {
      if (!failed) say(`${STALLED}: seit ${STALL_SECONDS} s kommt nichts an. Bitte die Verbindung prüfen.`);
    }, STALL_SECONDS * 1000);
  }

  const withStamp = (file) => (stamp ? `${file}?build=${stamp}` : file);

  // The wasm as a stream that counts its bytes on the way to the compiler.
  function countedStream(response) {
    const total = wasmBytes || Number(response.headers.get('Content-Length')) || 0;
    let received = 0;
    const reader = response.body.getReader();
    return new ReadableStream({
      async pull(controller) {
        const {done, value} = await reader.read();
        if (done) {
              controller.close();
          return;
        }
        received += value.length;
        if (total > 0) showProgress(Math.min(received / total, 1));
        watchForStall();
        controller.enqueue(value);
      },
      cancel(reason) {
        return reader.cancel(reason);
      },
    });
  }

  // The wasm is fetched and compiled while it arrives, from the start, beside the
  // program's script; null when that failed (and the line says why).
  async function compileProgram() {
    watchForStall();
    let response;
    try {
      response = await fetch(withStamp('tarnivel.wasm'), {credentials: 'same-origin'});
    } catch {
      fail(failureLine('tarnivel.wasm kam nicht an'));
      return null;
    }
    if (!response.ok) {
      fail(failureLine(`tarnivel.wasm: Antwort ${response.status}`));
      return null;
    }
    try {
      return await WebAssembly.compileStreaming(new Response(countedStream(response), {headers: {'Content-Type': 'application/wasm'}}));
    } catch (error) {
      console.warn(`Tarnivel: tarnivel.wasm does not compile (${error.message || error})`);
      fail(failureLine('tarnivel.wasm ist unvollständig oder beschädigt'));
      return null;
    }
  }

  async function instantiate(compiling, imports, receive) {
    const module = await compiling;
    if (!module) return;
    try {
      const instance = await WebAssembly.instantiate(module, imports);
      progress.remove();
      receive(instance, module);
    } catch (error) {
      console.warn(`Tarnivel: tarnivel.wasm does not start (${error.message || error})`);
      fail(failureLine('tarnivel.wasm passt nicht zu tarnivel.js'));
    }
  }

  function loadProgram() {
    const program = document.createElement('script');
    program.src = withStamp('tarnivel.js');
    program.onerror = () => fail(failureLine('tarnivel.js kam nicht an'));
    document.body.append(program);
  }

  function registerServiceWorker() {
    if (!stamp || !('serviceWorker' in navigator)) return;
    // Asked again at every load, so that a new build is fetched even where the browser
    // would wait with that; without a network this fails quietly.
    navigator.serviceWorker.register('service_worker.js').then((registration) => registration.update()).catch((error) => {
      console.warn(`Tarnivel: no offline copy (${error.message || error})`);
    });
  }

  if (window.location.protocol === 'file:' && !inline) {
    window.location.replace(SINGLE_FILE + window.location.hash);
    return;
  }
  if (typeof WebAssembly !== 'object') {
    fail('Dieser Browser kann Tarnivel nicht ausführen (kein WebAssembly). Bitte einen neueren Browser nehmen.');
    return;
  }
  showProgress(0);
  const onRuntimeInitialized = window.Module.onRuntimeInitialized;
  window.Module.onRuntimeInitialized = () => {
    clearTimeout(stallTimer);
    progress.remove();
    if (note.textContent.startsWith(STALLED)) say(LOADING);
    if (note.textContent.startsWith(LOADING)) say(LOADING);
    if (onRuntimeInitialized) onRuntimeInitialized();
    registerServiceWorker();  // once the program runs, so that its files load first
  };
  if (inline) return;  // the program follows in this file, with its code inside
  const compiling = compileProgram();
  window.Module.instantiateWasm = (imports, receive) => {
    instantiate(compiling, imports, receive);
    return {};
  };
  loadProgram();
})();
