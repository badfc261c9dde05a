// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas's place and size on the page: as large as the window allows beside or
// under the controls, at the page's aspect, counted in the screen's own (device)
// pixels. The program draws its 640 x 480 pixels into #page; what the learner sees is
// #view, laid over it at the screen's size: the page repeated by a whole factor where
// one fits exactly, else sharply scaled (repeated by the smallest whole factor at or
// above the size, then linearly filtered down to it), so that every page pixel is an
// equally wide block with a soft edge one screen pixel wide. #page stays where it was
// for the keyboard's focus, the page's name and the picture key, only invisible.
// #view holds exactly the device pixels the browser reports for its box, so that the
// screen shows them as drawn, at every pixel ratio and zoom.
(() => {
  'use strict';

  const PAGE_WIDTH = 640;
  const PAGE_HEIGHT = 480;
  const SIDE_WIDTH_PX = 320;    // the controls' column beside the canvas on a wide desktop window
  const KEY_WIDTH_PX = 48;      // an on-screen key's least width
  const KEY_CELL_PX = 52;       // an on-screen key with its gap
  const KEYS_PADDING_PX = 12;
  // However many controls there are, the page keeps this share of the window's height
  // (less where the width holds it smaller): the controls then lie under it, where the
  // window scrolls to them (a window at 400 % zoom, a low window).
  const LEAST_HEIGHT_SHARE = 0.75;

  const main = document.querySelector('main');
  const page = document.getElementById('page');

  // #page and #view in one box; every other part of the page in the controls.
  const screenBox = document.createElement('div');
  screenBox.id = 'screen';
  const view = document.createElement('canvas');
  view.id = 'view';
  view.setAttribute('aria-hidden', 'true');
  page.before(screenBox);
  screenBox.append(view, page);
  const controls = document.createElement('div');
  controls.id = 'controls';
  screenBox.after(controls);
  controls.append(...[...main.children].filter((e) => e !== screenBox && e !== controls));
  // On a desktop: how the page fills the screen, and in full screen how to leave it
  // (page.js takes Alt+Enter, F11 is the browser's, and so is Esc in the page's full
  // screen). The on-screen key for it says the same.
  const fullScreenHint = document.createElement('p');
  fullScreenHint.id = 'full-screen-hint';
  controls.append(fullScreenHint);
  const browserFullScreen = window.matchMedia('(display-mode: fullscreen)');
  function showFullScreenWay() {
    const pageFull = Boolean(document.fullscreenElement);
    const browserFull = !pageFull && browserFullScreen.matches;
    fullScreenHint.textContent = pageFull ? 'Vollbild beenden: Esc oder Alt+Enter'
      : browserFull ? 'Vollbild beenden: F11' : 'Vollbild: Alt+Enter oder F11';
    const key = document.getElementById('full-screen-key');
    if (!key) return;
    key.textContent = pageFull || browserFull ? 'Vollbild beenden' : 'Vollbild';
    key.setAttribute('aria-label', key.textContent);
  }
  showFullScreenWay();
  document.addEventListener('fullscreenchange', showFullScreenWay);
  browserFullScreen.addEventListener('change', showFullScreenWay);
  window.addEventListener('resize', showFullScreenWay);

  let enlarged = null;  // the page at the whole factor on the way to the screen's size
  let dirty = null;     // the page rows to show again with the next frame: [top, bottom]

  // The page at the whole factor at or above #view's size; a new one holds no rows yet.
  function stepPicture(width, height) {
    const whole = Math.max(1, Math.ceil(width / PAGE_WIDTH), Math.ceil(height / PAGE_HEIGHT));
    if (enlarged && enlarged.width === PAGE_WIDTH * whole) return {picture: enlarged, whole, fresh: false};
    enlarged = document.createElement('canvas');
    enlarged.width = PAGE_WIDTH * whole;
    enlarged.height = PAGE_HEIGHT * whole;
    return {picture: enlarged, whole, fresh: true};
  }

  // The page's rows top to bottom into #view at its size, with the rows beside them that
  // the linear filter mixes in; only the screen rows that show them are drawn.
  function drawView(top = 0, bottom = PAGE_HEIGHT - 1) {
    const {width, height} = view;
    const context = view.getContext('2d');
    const factor = width / PAGE_WIDTH;
    const exact = Number.isInteger(factor) && height === PAGE_HEIGHT * factor;
    const step = exact ? null : stepPicture(width, height);
    const every = !step || !step.fresh ? null : [0, PAGE_HEIGHT - 1];
    const first = every ? 0 : Math.max(0, top - 1), last = every ? PAGE_HEIGHT - 1 : Math.min(PAGE_HEIGHT - 1, bottom + 1);
    const screenTop = Math.floor((first * height) / PAGE_HEIGHT);
    const screenBottom = Math.ceil(((last + 1) * height) / PAGE_HEIGHT);
    context.save();
    context.beginPath();
    context.rect(0, screenTop, width, screenBottom - screenTop);
    context.clip();
    if (exact) {
      context.imageSmoothingEnabled = false;
      context.drawImage(page, 0, 0, width, height);
    } else {
      const {picture, whole} = step;
      const stepContext = picture.getContext('2d');
      stepContext.imageSmoothingEnabled = false;
      const rows = last - first + 1;
      stepContext.drawImage(page, 0, first, PAGE_WIDTH, rows, 0, first * whole, picture.width, rows * whole);
      context.imageSmoothingEnabled = true;
      context.imageSmoothingQuality = 'low';  // linear filtering
      context.drawImage(picture, 0, 0, width, height);
    }
    context.restore();
  }

  // The program showed new rows: drawn into #view with the browser's next frame.
  let framed = false;  // the program has shown a frame: until then #view stays empty
  function showFrame(top = 0, bottom = PAGE_HEIGHT - 1) {
    framed = true;
    if (dirty) {
      dirty = [Math.min(dirty[0], top), Math.max(dirty[1], bottom)];
      return;
    }
    dirty = [top, bottom];
    window.requestAnimationFrame(() => {
      const [from, to] = dirty;
      dirty = null;
      drawView(from, to);
    });
  }

  // The largest 4:3 in a box of CSS pixels, in device pixels.
  function fitted(boxWidth, boxHeight, ratio) {
    const width = Math.max(1, Math.floor(Math.min(boxWidth * ratio, (boxHeight * ratio * PAGE_WIDTH) / PAGE_HEIGHT)));
    return {width, height: Math.max(1, Math.round((width * PAGE_HEIGHT) / PAGE_WIDTH))};
  }

  // The on-screen keys beside the canvas: at least as many columns as the room beside
  // the canvas at full height takes (one at least, a few at most); fitTouch adds more
  // where the page's keys need them.
  function keysColumns(clientWidth, clientHeight) {
    const room = clientWidth - (clientHeight * PAGE_WIDTH) / PAGE_HEIGHT - KEYS_PADDING_PX;
    return Math.min(4, Math.max(1, Math.floor(room / KEY_CELL_PX)));
  }

  // The keys of the page on screen: touch_keys.js puts them first and counts them.
  function pageKeys() {
    const row = document.getElementById('touch-keys');
    const count = Number(row.dataset.pageKeys) || 0;
    return [...row.querySelectorAll('button[data-key]')].slice(0, count);
  }

  // How many CSS pixels the last of the page's keys lies below what the controls show
  // without scrolling (0: all in view), and whether one sticks out at the side.
  function pageKeysBeyond() {
    const keys = pageKeys();
    const box = controls.getBoundingClientRect();
    const shownBottom = Math.min(box.top + controls.clientHeight, document.documentElement.clientHeight);
    let below = 0, aside = false;
    for (const key of keys) {
      const place = key.getBoundingClientRect();
      below = Math.max(below, place.bottom + controls.scrollTop - shownBottom);
      aside ||= place.right > box.right + 0.5;
    }
    return {below: Math.max(0, below), aside};
  }

  // The canvas at a size in device pixels: its CSS size, and its own pixels as many as
  // the browser reports of its device-pixel box; where it reports none, the size asked for.
  function show(size, ratio) {
    const cssWidth = `${size.width / ratio}px`, cssHeight = `${size.height / ratio}px`;
    for (const canvas of [view, page]) {
      canvas.style.width = cssWidth;
      canvas.style.height = cssHeight;
    }
    if (!devicePixelsReported) resizeView(size.width, size.height);
  }

  function resizeView(width, height) {
    if (view.width === width && view.height === height) return;
    view.width = width;
    view.height = height;
    if (framed) drawView();
  }

  // A touch screen puts its keys under the page when held upright and beside it when
  // turned; the page's own keys are all in view without scrolling: beside the page in
  // more columns, under it with the page a little lower. The page keeps half its size
  // at least.
  function fitTouch(clientWidth, clientHeight, ratio) {
    const beside = clientWidth > clientHeight;
    main.classList.toggle('beside', beside);
    controls.style.maxHeight = '';
    if (beside) {
      const widest = Math.max(0, ...[...document.querySelectorAll('#touch-keys button')].map((b) => b.offsetWidth));
      const least = keysColumns(clientWidth, clientHeight);
      let largest = null;
      for (let columns = least; ; columns += 1) {
        const sideWidth = Math.max(columns * KEY_CELL_PX, widest + KEY_CELL_PX - KEY_WIDTH_PX) + KEYS_PADDING_PX;
        const size = fitted(clientWidth - sideWidth, clientHeight, ratio);
        largest ||= size;
        if (columns > least && size.width < largest.width / 2) return;
        controls.style.width = `${sideWidth}px`;
        show(size, ratio);
        const {below, aside} = pageKeysBeyond();
        if (below === 0 && !aside) return;
      }
    }
    controls.style.width = '';
    const largest = fitted(clientWidth, clientHeight, ratio);
    let size = largest;
    for (let attempt = 0; attempt < 3; attempt += 1) {
      controls.style.maxHeight = `${Math.max(KEY_CELL_PX, clientHeight - size.height / ratio)}px`;
      show(size, ratio);
      const {below} = pageKeysBeyond();
      if (below === 0 || size.height <= largest.height / 2) return;
      size = fitted(clientWidth, Math.max(largest.height / 2, size.height - below * ratio) / ratio, ratio);
    }
  }

  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const {clientWidth, clientHeight} = document.documentElement;
    const touchKeys = document.getElementById('touch-keys');
    const touch = touchKeys && !touchKeys.hidden;
    main.classList.toggle('touch', Boolean(touch));
    if (touch) {
      fitTouch(clientWidth, clientHeight, ratio);
      return;
    }

    // Beside: the canvas at full height, the controls in a column of their own.
    main.classList.add('beside');
    controls.style.width = `${SIDE_WIDTH_PX}px`;
    controls.style.maxHeight = '';
    const beside = fitted(clientWidth - SIDE_WIDTH_PX, clientHeight, ratio);
    // Under: the controls across the window, the canvas in what is left above them.
    main.classList.remove('beside');
    controls.style.width = '';
    const below = fitted(clientWidth, Math.max(1, clientHeight - heightBeforeALink()), ratio);
    // The larger page wins; the least size is kept, with the controls under it.
    const least = fitted(clientWidth, clientHeight * LEAST_HEIGHT_SHARE, ratio);
    const useBeside = beside.width > below.width && beside.width >= least.width;
    main.classList.toggle('beside', useBeside);
    controls.style.width = useBeside ? `${SIDE_WIDTH_PX}px` : '';
    show(useBeside ? beside : below.width >= least.width ? below : least, ratio);
  }

  // The controls' height without a link's field, line and QR code: making a link never
  // shrinks the page, and what it shows lies under the controls, where the window
  // scrolls to it.
  function heightBeforeALink() {
    controls.classList.add('before-link');
    const height = controls.offsetHeight;
    controls.classList.remove('before-link');
    return height;
  }

  // The canvas holds exactly the device pixels the screen shows of it: where its CSS
  // size is no whole number of device pixels, the browser shows it a pixel larger or
  // smaller, and a canvas of the size asked for would be resampled, blurred.
  let devicePixelsReported = false;
  // A browser that emulates another screen (a phone's on a desktop) reports the box in
  // its own screen's pixels: there the size asked for.
  function shownPixels(device, css) {
    const ratio = window.devicePixelRatio || 1;
    return Math.max(1, Math.abs(device - css * ratio) <= 2 ? device : Math.round(css * ratio));
  }
  if (window.ResizeObserver && window.ResizeObserverEntry && 'devicePixelContentBoxSize' in ResizeObserverEntry.prototype) {
    devicePixelsReported = true;
    new ResizeObserver(([entry]) => {
      const [device] = entry.devicePixelContentBoxSize, [css] = entry.contentBoxSize;
      resizeView(shownPixels(device.inlineSize, css.inlineSize), shownPixels(device.blockSize, css.blockSize));
    }).observe(view, {box: 'device-pixel-content-box'});
  }

  window.addEventListener('resize', fit);
  // Another page brings other keys to keep in view.
  const touchKeys = document.getElementById('touch-keys');
  if (touchKeys) new MutationObserver(fit).observe(touchKeys, {childList: true, attributeFilter: ['data-page-keys']});
  // A move to a screen of another pixel ratio (or a zoom) changes the device pixels.
  const watchRatio = () => {
    window.matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
      fit();
      watchRatio();
    }, {once: true});
  };
  watchRatio();
  window.tarnivelLayout = {fit, showFrame};
})();
