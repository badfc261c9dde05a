// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas's place and size on the page: as large as the window allows beside or
// under the controls, at the page's aspect, counted in the screen's own (device)
// pixels. The program draws its 640 x 480 pixels into #page; what the learner sees is
// #view, laid over it at the screen's size: the page repeated by a whole factor where
// one fits exactly, else sharply scaled (repeated by the smallest whole factor at or
// above the size, then linearly filtered down to it), so that every page pixel is an
// equally wide block with a soft edge one screen pixel wide. #page stays where it was
// for the keyboard's focus, the page's name and the picture key, only invisible.
(() => {
  'use strict';

  const PAGE_WIDTH = 640;
  const PAGE_HEIGHT = 480;
  const SIDE_WIDTH_PX = 320;    // the controls' column beside the canvas on a wide desktop window
  const KEY_CELL_PX = 52;       // an on-screen key (48 px) with its gap
  const KEYS_PADDING_PX = 12;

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
  // On a desktop: how the page fills the screen (page.js takes Alt+Enter, F11 is the browser's).
  const fullScreenHint = document.createElement('p');
  fullScreenHint.id = 'full-screen-hint';
  fullScreenHint.textContent = 'Vollbild: Alt+Enter oder F11';
  controls.append(fullScreenHint);

  let enlarged = null;  // the page at the whole factor on the way to the screen's size
  let dirty = null;     // the page rows to show again with the next frame: [top, bottom]
  let framed = false;   // the program has shown a frame: until then #view stays empty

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

  // The on-screen keys beside the canvas: as many columns as the room beside the
  // canvas at full height takes, one at least, a few at most.
  function keysColumnWidth(clientWidth, clientHeight) {
    const room = clientWidth - (clientHeight * PAGE_WIDTH) / PAGE_HEIGHT - KEYS_PADDING_PX;
    const columns = Math.min(4, Math.max(1, Math.floor(room / KEY_CELL_PX)));
    return columns * KEY_CELL_PX + KEYS_PADDING_PX;
  }

  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const {clientWidth, clientHeight} = document.documentElement;
    const touchKeys = document.getElementById('touch-keys');
    const touch = touchKeys && !touchKeys.hidden;
    main.classList.toggle('touch', Boolean(touch));

    // Beside: the canvas at full height, the controls in a column of their own.
    main.classList.add('beside');
    const sideWidth = touch ? keysColumnWidth(clientWidth, clientHeight) : SIDE_WIDTH_PX;
    controls.style.width = `${sideWidth}px`;
    const beside = fitted(clientWidth - sideWidth, clientHeight, ratio);
    // Under: the controls across the window, the canvas in what is left above them; a
    // phone held upright gives the page its whole width, and its keys scroll below.
    main.classList.remove('beside');
    controls.style.width = '';
    controls.style.maxHeight = '';
    const below = touch ? fitted(clientWidth, clientHeight, ratio)
                        : fitted(clientWidth, Math.max(1, clientHeight - controls.offsetHeight), ratio);

    // A touch screen puts its keys under the page when held upright and beside it when
    // turned; elsewhere the larger page wins.
    const useBeside = touch ? clientWidth > clientHeight : beside.width > below.width;
    const size = useBeside ? beside : below;
    main.classList.toggle('beside', useBeside);
    controls.style.width = useBeside ? `${sideWidth}px` : '';
    if (touch && !useBeside) controls.style.maxHeight = `${Math.max(KEY_CELL_PX, clientHeight - size.height / ratio)}px`;
    if (view.width !== size.width || view.height !== size.height) {
      view.width = size.width;
      view.height = size.height;
    }
    const cssWidth = `${size.width / ratio}px`, cssHeight = `${size.height / ratio}px`;
    for (const canvas of [view, page]) {
      canvas.style.width = cssWidth;
      canvas.style.height = cssHeight;
    }
    if (framed) drawView();
  }

  window.addEventListener('resize', fit);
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
