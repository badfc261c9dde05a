// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The link as a QR code under it, to print on a worksheet: drawn with the QR
// encoder bundled into the site (qrcode.js, from npm's qrcode-generator), and saved as a
// PNG by "Bild speichern". link.js shows it with every new link.
(() => {
  'use strict';

  const MODULE_PIXELS = 8;     // a module of the code: sharp when printed at 300 dpi
  const QUIET_MODULES = 4;     // the white margin a reader needs around the code
  const ERROR_CORRECTION = 'M';
  const FILE_NAME = 'tarnivel-link.png';

  const panel = document.getElementById('link-qr');
  const picture = document.getElementById('link-qr-code');
  const save = document.getElementById('link-qr-save');
  const close = document.getElementById('link-qr-close');
  const tooLong = document.createElement('p');
  tooLong.id = 'link-qr-too-long';
  tooLong.textContent = 'Dieser Link ist zu lang für einen QR-Code. Der Link oben lässt sich kopieren.';
  tooLong.hidden = true;
  picture.after(tooLong);

  function draw(text) {
    const code = window.qrcode(0, ERROR_CORRECTION);
    code.addData(text, 'Byte');
    code.make();
    const modules = code.getModuleCount();
    const size = (modules + 2 * QUIET_MODULES) * MODULE_PIXELS;
    picture.width = size;
    picture.height = size;
    const context = picture.getContext('2d');
    context.fillStyle = '#fff';
    context.fillRect(0, 0, size, size);
    context.fillStyle = '#000';
    for (let row = 0; row < modules; row += 1) {
      for (let column = 0; column < modules; column += 1) {
        if (!code.isDark(row, column)) continue;
        context.fillRect((column + QUIET_MODULES) * MODULE_PIXELS, (row + QUIET_MODULES) * MODULE_PIXELS,
                         MODULE_PIXELS, MODULE_PIXELS);
      }
    }
  }

  function download() {
    picture.toBlob((png) => {
      if (!png) return;
      const link = document.createElement('a');
      link.href = URL.createObjectURL(png);
      link.download = FILE_NAME;
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 0);
    }, 'image/png');
  }

  // The controls keep the canvas's focus, so that keys stay the program's.
  for (const button of [save, close]) button.addEventListener('mousedown', (event) => event.preventDefault());
  save.addEventListener('click', download);
  function setShown(shown) {
    panel.hidden = !shown;
    window.dispatchEvent(new Event('resize'));  // page.js fits the canvas to what is under it
  }

  // Closed, the focus goes back to the Link control that showed the code.
  close.addEventListener('click', () => {
    setShown(false);
    if (document.activeElement === close || document.activeElement === document.body) document.getElementById('link-button').focus();
  });

  window.tarnivelQrPanel = {
    // Shows the text as a QR code; false where there is no encoder or the text is too long.
    show(text) {
      if (typeof window.qrcode !== 'function') return false;
      try {
        draw(text);
      } catch {
        // Beyond what a QR code holds: the panel says so where the code would be.
        picture.hidden = true;
        save.hidden = true;
        tooLong.hidden = false;
        setShown(true);
        return false;
      }
      picture.hidden = false;
      save.hidden = false;
      tooLong.hidden = true;
      picture.title = text;
      setShown(true);
      return true;
    },
  };
})();
