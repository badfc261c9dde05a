// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The page by keyboard alone: Tab goes canvas, the skip link, on-screen keys, Link, link
// field, and a ring shows where the keyboard's focus is; Enter and Space press the
// focused control; Esc in a field gives the keys back to the program (the canvas). The
// on-screen keys get German names where their sign reads
// as something else ("←" is Backspace, not the Left arrow beside it).
(() => {
  'use strict';

  const canvas = document.getElementById('page');
  const touchKeys = document.getElementById('touch-keys');

  const KEY_NAMES = {
    '<Up>': 'Pfeil nach oben', '<Down>': 'Pfeil nach unten',
    '<Left>': 'Pfeil nach links', '<Right>': 'Pfeil nach rechts',
    '<Backspace>': 'Rücktaste', '<Enter>': 'Enter, Eingabetaste', '<Esc>': 'Escape', '.': 'Punkt',
  };

  function nameTouchKeys() {
    for (const button of touchKeys.querySelectorAll('button[data-key]')) {
      const name = KEY_NAMES[button.dataset.key];
      if (name && !button.hasAttribute('aria-label')) button.setAttribute('aria-label', name);
    }
  }

  // The skip link before the on-screen keys jumps past them to the Link control; the
  // address keeps its keys.
  document.getElementById('skip-touch-keys').addEventListener('click', (event) => {
    event.preventDefault();
    document.getElementById('link-button').focus();
  });

  nameTouchKeys();
  new MutationObserver(nameTouchKeys).observe(touchKeys, {childList: true, subtree: true});

  // Enter and Space on a focused on-screen key send its key at once; the key's own
  // click then does not come, so it is sent once.
  touchKeys.addEventListener('keydown', (event) => {
    const button = event.target.closest('button[data-key]');
    if (!button || (event.key !== 'Enter' && event.key !== ' ') || event.altKey || event.ctrlKey || event.metaKey) return;
    event.preventDefault();
    if (!event.repeat && window.Module.pressKey) window.Module.pressKey(button.dataset.key);
  });
  touchKeys.addEventListener('keyup', (event) => {
    if (event.key === ' ' && event.target.closest('button[data-key]')) event.preventDefault();
  });

  // The canvas shows its ring when the keyboard brought the focus there (Tab, Esc in a
  // field, Alt+L), not when the page gave it at the start or a pointer did.
  const screen = document.getElementById('screen');
  let byKeyboard = false;
  window.addEventListener('keydown', () => { byKeyboard = true; }, true);
  window.addEventListener('pointerdown', () => {
    byKeyboard = false;
    screen.classList.remove('keyboard-focus');
  }, true);
  canvas.addEventListener('focus', () => screen.classList.toggle('keyboard-focus', byKeyboard));
  canvas.addEventListener('blur', () => screen.classList.remove('keyboard-focus'));

  // Esc in a field or on a control of the page: back to the program.
  document.addEventListener('keydown', (event) => {
    if (event.key !== 'Escape' || event.target === canvas || event.target === document.body) return;
    if (!event.target.closest('input, textarea, select, button')) return;
    event.preventDefault();
    canvas.focus();
  });
})();
