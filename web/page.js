// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the program: the canvas's size, the key row for touch screens, the
// key script of a deep link (index.html#keys=SCRIPT) and the line under the canvas.
// The program itself (tarnivel.js) takes the canvas and the keyboard.
// Everything is inside one function, so that no name here meets one of tarnivel.js.
(() => {
  'use strict';

  const PAGE_WIDTH = 640;
  const PAGE_HEIGHT = 480;

  const canvas = document.getElementById('page');
  const touchKeys = document.getElementById('touch-keys');
  const note = document.getElementById('note');

  function showNote(text) {
    note.textContent = text;
    fitCanvas();
  }

  // The largest size that fits the window under it, keeping the aspect: a whole number
  // of screen pixels per page pixel where that fits, so the pixels stay sharp.
  function fitCanvas() {
    const below = [...canvas.parentElement.children].reduce((sum, e) => sum + (e === canvas ? 0 : e.offsetHeight), 8);
    const ratio = window.devicePixelRatio || 1;
    const {clientWidth, clientHeight} = document.documentElement;
    const fit = Math.min(clientWidth * ratio / PAGE_WIDTH, Math.max(clientHeight - below, 1) * ratio / PAGE_HEIGHT);
    const scale = fit >= 1 ? Math.floor(fit) : fit;
    canvas.style.width = `${PAGE_WIDTH * scale / ratio}px`;
    canvas.style.height = `${PAGE_HEIGHT * scale / ratio}px`;
  }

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

  // Keys for touch screens: the menu's digits, the letters that pages ask for, the
  // arrows, the function keys and Enter, each sent by its key-script name.
  const TOUCH_KEYS = [
    ...'1234567890'.split('').map((c) => [c, c]),
    ...'abcefijnsuwx'.split('').map((c) => [c, c]),
    ['.', '.'], ['←', '<Backspace>'],
    ['▲', '<Up>'], ['▼', '<Down>'], ['◀', '<Left>'], ['▶', '<Right>'],
    ...Array.from({length: 10}, (_, i) => [`F${i + 1}`, `<F${i + 1}>`]),
    ['Esc', '<Esc>'], ['Enter ↵', '<Enter>'],
  ];

  function buildTouchKeys() {
    for (const [label, name] of TOUCH_KEYS) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = label;
      button.dataset.key = name;
      touchKeys.append(button);
    }
    touchKeys.addEventListener('pointerdown', (event) => {
      const button = event.target.closest('button');
      if (!button || !window.Module.pressKey) return;
      event.preventDefault();  // the canvas keeps the focus
      window.Module.pressKey(button.dataset.key);
    });
  }

  function showTouchKeys() {
    if (!touchKeys.hidden) return;
    touchKeys.hidden = false;
    fitCanvas();
  }

  buildTouchKeys();
  if (window.matchMedia('(any-pointer: coarse)').matches || navigator.maxTouchPoints > 0) showTouchKeys();
  window.addEventListener('touchstart', showTouchKeys, {passive: true});
  window.addEventListener('resize', fitCanvas);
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
  window.Module = {
    canvas,
    arguments: keys === null ? [] : ['--keys', keys],
    showNote,
    // A link's keys have played (or the learner's key ended them): the program's own pace.
    onLinkPlayed() {
      document.body.dataset.link = 'played';
    },
    onRuntimeInitialized() {
      if (note.textContent === LOADING) showNote('');
    },
    onProgramEnd(status) {
      showNote(status === 0 ? 'Das Programm ist beendet. Neu laden, um es wieder zu starten.'
                            : `Das Programm ist mit einem Fehler beendet (Status ${status}, siehe die Konsole des Browsers).`);
    },
    onAbort(what) {
      showNote(`Tarnivel konnte nicht starten (${what}).`);
    },
    printErr(text) {
      console.warn(text);
    },
  };
})();
