// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The pages' language, Deutsch or English: the link's #lang=de|en, else the one the
// learner chose here before (kept, so the installed app keeps it), else the first of
// the browser's languages the program has, else German. The page's lang attribute
// follows; the program is started with --lang (page.js), and a link keeps the choice
// (link.js). Choosing another language starts the program anew in it.
(() => {
  'use strict';

  const LANGUAGES = ['de', 'en'];
  const STORED = 'tarnivel-language';

  function linkedLanguage() {
    const part = window.location.hash.replace(/^#/, '').split('&').find((p) => p.startsWith('lang='));
    const code = part?.slice('lang='.length);
    return LANGUAGES.includes(code) ? code : null;
  }

  function storedLanguage() {
    try {
      const code = window.localStorage.getItem(STORED);
      return LANGUAGES.includes(code) ? code : null;
    } catch {
      return null;  // storage not allowed here
    }
  }

  function browserLanguage() {
    const wanted = navigator.languages?.length ? navigator.languages : [navigator.language || ''];
    for (const tag of wanted) {
      const code = String(tag).toLowerCase().split('-')[0];
      if (LANGUAGES.includes(code)) return code;
    }
    return null;
  }

  const language = linkedLanguage() ?? storedLanguage() ?? browserLanguage() ?? 'de';
  window.tarnivelLanguage = language;
  document.documentElement.lang = language;

  const control = document.getElementById('language');
  if (control) {
    control.value = language;
    control.addEventListener('change', () => {
      try {
        window.localStorage.setItem(STORED, control.value);
      } catch {
        // not kept: the link still carries it
      }
      const parts = window.location.hash.replace(/^#/, '').split('&').filter((p) => p && !p.startsWith('lang='));
      parts.push(`lang=${control.value}`);
      window.location.hash = parts.join('&');
      window.location.reload();
    });
  }
  // A link with another language, typed into the address bar, starts the program in it.
  window.addEventListener('hashchange', () => {
    const linked = linkedLanguage();
    if (linked && linked !== language) window.location.reload();
  });
})();
