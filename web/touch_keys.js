// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Keys for touch screens, in the order the program gives them for the page on screen
// (Module.onPageKeys): the page's own first, as its key legend names them, then the
// other keys the program's pages use, "-" and "," for typed numbers among them. A key held down repeats as a held key does on a keyboard; a key
// activated without a pointer (from the keyboard, a switch) presses once. Each key is
// sent by its key-script name through Module.pressKey. A full-screen key for touch
// screens comes last.
(() => {
  'use strict';

  const REPEAT_DELAY_MS = 500;     // a keyboard's usual delay before a held key repeats
  const REPEAT_INTERVAL_MS = 100;  // and its pace then: ten presses a second

  // Each key: its script name, what it shows, and its name for a screen reader.
  const NAMED = {
    '<Up>': ['▲', 'Pfeil nach oben'], '<Down>': ['▼', 'Pfeil nach unten'],
    '<Left>': ['◀', 'Pfeil nach links'], '<Right>': ['▶', 'Pfeil nach rechts'],
    '<Backspace>': ['←', 'Rücktaste'], '<Enter>': ['Enter ↵', 'Enter, Eingabetaste'], '<Esc>': ['Esc', 'Escape'],
  };
  const label = (name) => NAMED[name] || (/^<F\d+>$/.test(name) ? [name.slice(1, -1), name.slice(1, -1)] : [name, name]);

  const row = document.getElementById('touch-keys');
  const buttons = new Map();

  function press(name) {
    if (window.Module && window.Module.pressKey) window.Module.pressKey(name);
  }

  function makeKey(name) {
    const [text, spoken] = label(name);
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = text;
    button.dataset.key = name;
    button.setAttribute('aria-label', spoken);
    return button;
  }

  // The page's keys in its legend's order, then the others, each made when first named.
  // A key moved in the page loses the focus: the focused key gets it back.
  function arrange(pageKeys, otherKeys) {
    const order = [...pageKeys, ...otherKeys];
    row.dataset.pageKeys = String(pageKeys.length);  // layout.js keeps them in view
    for (const name of order) if (!buttons.has(name)) buttons.set(name, makeKey(name));
    const shown = [...row.querySelectorAll('button[data-key]')].map((b) => b.dataset.key);
    if (shown.join(' ') === order.join(' ')) return;
    const focused = row.contains(document.activeElement) ? document.activeElement : null;
    const fullScreen = row.querySelector('#full-screen-key');
    for (const name of order) row.insertBefore(buttons.get(name), fullScreen);
    if (focused && document.activeElement !== focused) focused.focus({preventScroll: true});
  }

  // Held down: pressed at once, then again and again after the delay, until let go.
  let held = null;
  function release() {
    if (!held) return;
    clearTimeout(held.timer);
    held = null;
  }
  function hold(button) {
    release();
    held = {button, pointerPressed: true, timer: 0};
    press(button.dataset.key);
    const again = () => {
      press(button.dataset.key);
      held.timer = setTimeout(again, REPEAT_INTERVAL_MS);
    };
    held.timer = setTimeout(again, REPEAT_DELAY_MS);
  }

  function fullScreenKey() {
    const button = document.createElement('button');
    button.type = 'button';
    button.id = 'full-screen-key';
    button.textContent = 'Vollbild';
    button.setAttribute('aria-label', 'Vollbild');
    button.addEventListener('click', () => {
      if (document.fullscreenElement) {
        document.exitFullscreen();
      } else if (document.documentElement.requestFullscreen) {
        document.documentElement.requestFullscreen().catch(() => {});
      }
    });
    return button;
  }

  function build() {
    if (document.documentElement.requestFullscreen) row.append(fullScreenKey());
    row.addEventListener('pointerdown', (event) => {
      const button = event.target.closest('button[data-key]');
      if (!button) return;
      event.preventDefault();  // the canvas keeps the focus
      button.setPointerCapture?.(event.pointerId);
      hold(button);
    });
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) row.addEventListener(type, release);
    row.addEventListener('click', (event) => {
      const button = event.target.closest('button[data-key]');
      // A pointer's click (detail: the count of clicks) was its press; one from the
      // keyboard, a switch or click() has none.
      if (!button || event.detail > 0) return;
      press(button.dataset.key);
    });
    row.addEventListener('contextmenu', (event) => event.preventDefault());  // a long press is no menu
    window.Module.onPageKeys = arrange;
  }

  build();
})();
