// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Link" control under the canvas (and Alt+L): a link index.html#keys=SCRIPT that
// opens the program in the state on screen. The program gives the key script
// (Module.linkKeys): the menu keys that lead back to the last return to the menu, then
// the keys taken since. The link is written to be read and edited: only the characters
// a link cannot carry as they are are percent-encoded. It is shown in a field to copy
// from, copied to the clipboard where the browser allows it, and shown as a QR code
// (qr_panel.js).
(() => {
  'use strict';

  const canvas = document.getElementById('page');
  const button = document.getElementById('link-button');
  const field = document.getElementById('link-field');
  const status = document.getElementById('link-status');

  function showStatus(text) {
    status.textContent = text;
    window.dispatchEvent(new Event('resize'));  // page.js fits the canvas to what is under it
  }

  // The key script as a link's fragment: blanks, "<", ">" and ":" stay as they are; "%"
  // (the start of an escape), "#" and "&" (which end or split the fragment), other white
  // space and control characters are percent-encoded.
  function readableKeys(keys) {
    return keys.replace(/[%#&\u0000-\u001f\u007f\t\n\r\f\v\u00a0\u2028\u2029]/gu,
                        (c) => encodeURIComponent(c));
  }

  // This page with the keys in its fragment, named as index.html; a page that shows its
  // text ("Text anzeigen") gives links that show it too (text=1), an English one links
  // to English (lang=en).
  function linkFor(keys) {
    const url = new URL(window.location.href);
    if (url.pathname.endsWith('/')) url.pathname += 'index.html';
    url.hash = '';
    const parts = keys ? [`keys=${readableKeys(keys)}`] : [];
    if (document.getElementById('show-text')?.checked) parts.push('text=1');
    if (window.tarnivelLanguage === 'en') parts.push('lang=en');
    return parts.length ? `${url.href}#${parts.join('&')}` : url.href;
  }

  // Into the clipboard; where the browser refuses, the field takes the focus with the
  // link selected, so that Ctrl+C copies it.
  async function copy(link) {
    try {
      await navigator.clipboard.writeText(link);
      return true;
    } catch {
      // not allowed here: the older way, from the selected field
    }
    field.focus();
    field.select();
    try {
      return document.execCommand('copy');
    } catch {
      return false;
    }
  }

  async function showLink() {
    const linkKeys = window.Module && window.Module.linkKeys;
    if (typeof linkKeys !== 'function') {
      showStatus(linkKeys === null ? 'Das Programm ist beendet: kein Zustand für einen Link.' : 'Das Programm startet noch.');
      return;
    }
    const link = linkFor(linkKeys());
    field.value = link;
    field.classList.remove('empty');
    // A QR reader takes the link in the form browsers send it (blanks as %20).
    if (window.tarnivelQrPanel) window.tarnivelQrPanel.show(new URL(link).href);
    if (await copy(link)) {
      showStatus('In die Zwischenablage kopiert.');
      canvas.focus();  // the program's keys go on
    } else {
      showStatus('Zum Kopieren Strg+C drücken.');
    }
  }

  // The canvas keeps the focus while the button is pressed, so keys stay the program's.
  button.addEventListener('mousedown', (event) => event.preventDefault());
  button.addEventListener('click', showLink);
  field.addEventListener('focus', () => field.select());
  window.addEventListener('keydown', (event) => {
    if (!event.altKey || event.ctrlKey || event.metaKey || event.code !== 'KeyL') return;
    event.preventDefault();
    if (!event.repeat) showLink();
  });
})();
