// SPDX-FileCopyrightText: 2026 The Tarnivel team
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
      showNote('Die Tasten des Links wurden nicht abgespielt: ein „%“ steht darin ohne zwei Hexziffern dahinter. Das Programm startet normal.');
      return null;
    }
  }

  function showTouchKeys() {
    if (!touchKeys.hidden) return;
    touchKeys.hidden = false;
    document.getElementById('skip-touch-keys').hidden = false;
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
  // A new link typed into the address bar (or Back to the link before) starts the
  // program anew with its keys; a fragment that is no link (#abschnitt2) leaves it be.
  window.addEventListener('hashchange', () => {
    if (/^#?(.*&)?keys=/.test(window.location.hash)) window.location.reload();
  });
  // The line on a link that was not played goes at the learner's first key.
  const clearLinkNote = () => {
    if (/nicht abgespielt/.test(note.textContent)) showNote('');
  };
  window.addEventListener('keydown', clearLinkNote, true);
  touchKeys.addEventListener('pointerdown', clearLinkNote, true);
  fitCanvas();
  canvas.focus();

  const LOADING = 'Tarnivel wird geladen …';
  const keys = linkedKeys();
  if (!note.textContent) showNote(LOADING);
  // The program's end is shown by end_page.js, the loading by loader.js.
  window.Module = {
    canvas,
    arguments: [...(keys === null ? [] : ['--keys', keys]), '--lang', window.tarnivelLanguage ?? 'de'],
    showNote,
    onFrame: (top, bottom) => window.tarnivelLayout.showFrame(top, bottom),
    // A link's keys have played (or the learner's key ended them): the program's own pace.
    onLinkPlayed() {
      document.body.dataset.link = 'played';
    },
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
