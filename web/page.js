// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the program: the key script of a deep link (index.html#keys=SCRIPT)
// and the line under the canvas; when the key row for touch screens shows. The canvas's
// size is layout.js's, the keys touch_keys.js's. The program itself (tarnivel.js)
// takes the canvas and the keyboard.
// Everything is inside one function, so that no name here meets one of tarnivel.js.
(() => {
  'use strict';

  const canvas = document.getElementById('page');
  const touchKeys = document.getElementById('touch-keys');
  const note = document.getElementById('note');

  function showNote(text) {
    note.textContent = text;
    fitCanvas();
  }

  const fitCanvas = () => window.tarnivelLayout.fit();

  // The key script of the link, decoded; null when there is none. A script that is not
  // properly URL-encoded is explained and not played.
  function linkedKeys() {
    const hash = window.location.hash.replace(/^#/, '');
    const part = hash.split('&').find((p) => p.startsWith('keys='));
    if (!part) return null;
    try {
      return decodeURIComponent(part.slice('keys='.length));
    } catch {
      showNote('Die Tasten des Links wurden nicht abgespielt (sie sind nicht URL-kodiert); das Programm startet normal.');
      return null;
    }
  }

  function showTouchKeys() {
    if (!touchKeys.hidden) return;
    touchKeys.hidden = false;
    fitCanvas();
  }

  if (window.matchMedia('(any-pointer: coarse)').matches || navigator.maxTouchPoints > 0) showTouchKeys();
  window.addEventListener('touchstart', showTouchKeys, {passive: true});
  // Alt+Enter toggles full screen, as in the desktop program's window.
  window.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || !event.altKey || event.ctrlKey) return;
    event.preventDefault();
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen();
    }
  });
  // A new link typed into the address bar starts the program anew with its keys.
  window.addEventListener('hashchange', () => window.location.reload());
  fitCanvas();
  canvas.focus();

  const LOADING = 'Tarnivel wird geladen …';
  const keys = linkedKeys();
  if (!note.textContent) showNote(LOADING);
  // The program's end is shown by end_page.js, the loading by loader.js.
  window.Module = {
    canvas,
    arguments: keys === null ? [] : ['--keys', keys],
    showNote,
    onFrame: (top, bottom) => window.tarnivelLayout.showFrame(top, bottom),
    onRuntimeInitialized() {
      if (note.textContent === LOADING) showNote('');
    },
    onAbort(what) {
      showNote(`Tarnivel konnte nicht starten (${what}).`);
    },
    printErr(text) {
      console.warn(text);
    },
  };
})();
