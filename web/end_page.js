// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The page after the program's end, over the canvas: it says that the program has
// ended and starts it again at the menu, by its button or the Enter key. A new start
// is a fresh load of the page without a link's keys (from the browser's offline copy
// where there is one).
(() => {
  'use strict';

  const RESTART_KEY = 'Enter';
  // The text's size follows the canvas's: 18 px on the page at its own size.
  const LARGEST_TEXT_PX = 18;
  const SMALLEST_TEXT_PX = 10;
  const CANVAS_WIDTH_PER_TEXT_PX = 640 / LARGEST_TEXT_PX;
  const canvas = document.getElementById('page');

  // The licences and where the source is, in one line; the texts lie beside the page.
  const LICENCE_LINE = [['Freie Software unter der ', null], ['GPL 3 oder später', 'GPL-3.0-or-later.txt'],
                        ['; Schrift: ', null], ['OFL 1.1', 'OFL-Terminus.txt'],
                        ['; Quelltext: ', null], ['tarnivel.org', 'https://tarnivel.org/']];

  function element(tag, text, className) {
    const made = document.createElement(tag);
    if (text) made.textContent = text;
    if (className) made.className = className;
    return made;
  }

  function licenceLine() {
    const line = element('p', '', 'end-licence');
    for (const [text, target] of LICENCE_LINE) {
      if (!target) { line.append(text); continue; }
      const link = element('a', text);
      link.href = target;
      line.append(link);
    }
    return line;
  }

  function restart() {
    window.history.replaceState(null, '', window.location.pathname + window.location.search);
    window.location.reload();
  }

  // Over the canvas, at its place and size, also when the window changes.
  function placeOverCanvas(endPage) {
    endPage.style.left = `${canvas.offsetLeft}px`;
    endPage.style.top = `${canvas.offsetTop}px`;
    endPage.style.width = `${canvas.offsetWidth}px`;
    endPage.style.height = `${canvas.offsetHeight}px`;
    const textPx = Math.min(LARGEST_TEXT_PX, Math.max(SMALLEST_TEXT_PX, canvas.offsetWidth / CANVAS_WIDTH_PER_TEXT_PX));
    endPage.style.fontSize = `${textPx}px`;
  }

  function endTexts(status) {
    if (status === 0) return ['Das Programm ist beendet.', 'Sie können diesen Tab jetzt schließen.'];
    return ['Das Programm ist mit einem Fehler beendet.',
            `Status ${status}; Näheres steht in der Konsole des Browsers.`];
  }

  function showEndPage(status) {
    const [heading, line] = endTexts(status);
    const endPage = element('section', '', 'end-page');
    endPage.id = 'end-page';
    endPage.setAttribute('aria-live', 'polite');
    const button = element('button', 'Neu starten', 'end-restart');
    button.type = 'button';
    button.addEventListener('click', restart);
    endPage.append(element('h1', heading), element('p', line), button,
                   element('p', 'Mit dem Knopf oder der Eingabetaste beginnt das Programm wieder beim Menü.', 'end-hint'),
                   licenceLine());
    canvas.after(endPage);
    placeOverCanvas(endPage);
    window.addEventListener('resize', () => placeOverCanvas(endPage));
    window.addEventListener('keydown', (event) => {
      if (event.key !== RESTART_KEY || event.repeat || event.altKey || event.ctrlKey || event.metaKey) return;
      if (event.target instanceof HTMLInputElement) return;  // Enter in the link's field
      if (event.target instanceof HTMLAnchorElement) return;  // Enter on a licence link follows it
      event.preventDefault();
      restart();
    });
    button.focus();
  }

  window.Module = window.Module || {};
  window.Module.onProgramEnd = showEndPage;
})();
