// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The page as text beside the canvas, for screen readers and for reading and copying:
// the program gives its text (Module.onPageText): the page's title as a heading, its
// texts in reading order, the key legend as a list, the canvas's label, and in words
// what changed, which a polite live region says. Hidden from sight unless "Text
// anzeigen" is ticked, which the link keeps as #text=1.
(() => {
  'use strict';

  const canvas = document.getElementById('page');
  const view = document.getElementById('text-view');
  const heading = document.getElementById('text-heading');
  const texts = document.getElementById('text-body');
  const legend = document.getElementById('text-legend');
  const news = document.getElementById('page-news');
  const showText = document.getElementById('show-text');

  const TEXT_PART = 'text=1';
  const REPEAT_DELAY_MS = 100;  // a live region says a text again only once it was cleared

  // Only the entries that changed are touched, so a key changes a line or two.
  function fill(list, entries, tag) {
    entries.forEach((text, n) => {
      let element = list.children[n];
      if (!element) element = list.appendChild(document.createElement(tag));
      if (element.textContent !== text) element.textContent = text;
    });
    while (list.children.length > entries.length) list.lastElementChild.remove();
  }

  let shown = '';
  function showPage(page) {
    const key = JSON.stringify([page.heading, page.paragraphs, page.legend]);
    if (key !== shown) {
      shown = key;
      heading.textContent = page.heading || 'Tarnivel';
      fill(texts, page.paragraphs, 'p');
      fill(legend, page.legend, 'li');
    }
    canvas.setAttribute('aria-label', page.label);
  }

  function announce(text) {
    if (!text) return;
    if (news.textContent !== text) {
      news.textContent = text;
      return;
    }
    news.textContent = '';
    setTimeout(() => { news.textContent = text; }, REPEAT_DELAY_MS);
  }

  // The fragment's parts other than text=1, so the keys of a link stay.
  function hashParts() {
    return window.location.hash.replace(/^#/, '').split('&').filter((p) => p && p !== TEXT_PART);
  }

  function applyShowText() {
    view.classList.toggle('visually-hidden', !showText.checked);
    window.dispatchEvent(new Event('resize'));
  }

  // Kept in the address without a reload (page.js reloads on a new link's hashchange).
  function keepShowTextInAddress() {
    const parts = hashParts();
    if (showText.checked) parts.push(TEXT_PART);
    const url = new URL(window.location.href);
    url.hash = parts.join('&');
    history.replaceState(history.state, '', parts.length ? url.href : url.href.replace(/#$/, ''));
  }

  showText.checked = window.location.hash.replace(/^#/, '').split('&').includes(TEXT_PART);
  applyShowText();
  showText.addEventListener('change', () => {
    applyShowText();
    keepShowTextInAddress();
  });

  window.Module.onPageText = (page) => {
    showPage(page);
    announce(page.announcement);
  };
})();
