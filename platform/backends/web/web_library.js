// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's side of the web backend (an Emscripten JS library): the canvas, the
// key queue, the wait that gives the tab back to the browser, and the tones.
//
// Keys travel as their key-script names: "<F5>", "<Up>", "<Enter>" for the program's
// named keys, the character itself ("3", "a", "ä", "<") for a typed key. The page's
// on-screen keys use the same names through Module.pressKey.

var LibraryTarnivelWeb = {
  $TarnivelWeb: {
    pageWidth: 640,
    pageHeight: 480,
    toneVolume: 0.18,  // a square wave is loud: a quiet speaker
    savedPictureTones: [880, 1320],  // a saved picture is confirmed as in the window
    savedPictureToneSeconds: 0.11,

    context: null,     // the canvas's 2D context
    image: null,       // ImageData over the backend's RGBA picture
    keys: [],          // script names of keys not taken yet
    wake: null,        // ends the current wait early (set while the program waits)
    audio: null,       // the AudioContext, made on the first key or touch
    output: null,      // the gain node all tones go through
    tonesEnd: 0,       // audio time at which the last queued tone ends

    // The browser's names of the program's named keys; F11 and F12, which no page
    // uses, stay the browser's (full screen, its developer tools).
    namedKeys: {
      Enter: '<Enter>', Escape: '<Esc>', Backspace: '<Backspace>',
      ArrowUp: '<Up>', ArrowDown: '<Down>', ArrowLeft: '<Left>', ArrowRight: '<Right>',
      F1: '<F1>', F2: '<F2>', F3: '<F3>', F4: '<F4>', F5: '<F5>', F6: '<F6>',
      F7: '<F7>', F8: '<F8>', F9: '<F9>', F10: '<F10>',
    },

    // The page's controls and fields: a key pressed there is theirs (Enter and Space
    // press a button, letters go into a field).
    controls: 'button, a[href], input, select, textarea, summary, [role="button"], [role="checkbox"], [contenteditable]',

    // Keys a focused control has no use for go to the program all the same: the
    // function keys everywhere (F5 would reload the page and lose the state), and on a
    // button or a check box the arrows, letters and digits; Enter, Space, Tab and Esc
    // stay the control's.
    fields: 'input:not([type="checkbox"]):not([type="button"]), select, textarea, [contenteditable]',
    passesControl: function(event) {
      if (/^F([1-9]|1[0-2])$/.test(event.key)) return true;
      if (event.target.closest(TarnivelWeb.fields)) return false;
      if (/^Arrow/.test(event.key)) return true;
      return Array.from(event.key).length === 1 && event.key !== ' ';
    },

    // The script name of a key event, or null when the key is the browser's: shortcuts
    // with Ctrl or Cmd, keys pressed on a control or typed into a field of the page,
    // dead keys and the like.
    scriptName: function(event) {
      var target = event.target;
      if (target && target.closest && target.closest(TarnivelWeb.controls) && !TarnivelWeb.passesControl(event)) return null;
      if (event.metaKey || (event.ctrlKey && !event.altKey)) return null;  // Ctrl+Alt is AltGr
      if (event.altKey && event.key === 'Enter') return null;  // full screen (page.js)
      var named = TarnivelWeb.namedKeys[event.key];
      if (named) return named;
      if (event.altKey && !event.ctrlKey) return null;  // Alt+letter is no character
      if (Array.from(event.key).length === 1) return event.key;
      return null;
    },

    press: function(name) {
      TarnivelWeb.keys.push(name);
      if (TarnivelWeb.wake) TarnivelWeb.wake();
    },

    // Mouse, touch and pen on the page travel as the page pixel they point at:
    // "<press:X,Y>" when one goes down, "<held:X,Y>" while it is held there (after the
    // delay, ten a second, as a held key repeats), "<hover:X,Y>" when it moves; the
    // program presses the key of that place.
    repeatDelayMs: 500,
    repeatIntervalMs: 100,
    held: null,
    pagePoint: function(event) {
      var box = Module.canvas.getBoundingClientRect();
      if (box.width <= 0 || box.height <= 0) return null;
      var x = Math.floor((event.clientX - box.left) * TarnivelWeb.pageWidth / box.width);
      var y = Math.floor((event.clientY - box.top) * TarnivelWeb.pageHeight / box.height);
      if (x < 0 || y < 0 || x >= TarnivelWeb.pageWidth || y >= TarnivelWeb.pageHeight) return null;
      return x + ',' + y;
    },
    letGo: function() {
      if (TarnivelWeb.held) clearTimeout(TarnivelWeb.held);
      TarnivelWeb.held = null;
    },
    onPointerDown: function(event) {
      if (event.button !== 0) return;
      var point = TarnivelWeb.pagePoint(event);
      if (!point) return;
      event.preventDefault();  // no mouse click after a tap, the canvas keeps the focus
      if (Module.canvas.setPointerCapture) Module.canvas.setPointerCapture(event.pointerId);
      Module.canvas.focus({preventScroll: true});
      TarnivelWeb.startAudio();
      TarnivelWeb.letGo();
      TarnivelWeb.press('<press:' + point + '>');
      var again = function() {
        TarnivelWeb.press('<held:' + point + '>');
        TarnivelWeb.held = setTimeout(again, TarnivelWeb.repeatIntervalMs);
      };
      TarnivelWeb.held = setTimeout(again, TarnivelWeb.repeatDelayMs);
    },
    mousePoint: null,  // where the mouse stands over the page, if it does
    hover: function(point) {
      var keys = TarnivelWeb.keys;
      if (keys.length > 0 && keys[keys.length - 1].startsWith('<hover:')) keys.pop();  // the latest counts
      TarnivelWeb.press('<hover:' + point + '>');
    },
    onPointerMove: function(event) {
      if (event.pointerType !== 'mouse') return;
      TarnivelWeb.mousePoint = TarnivelWeb.pagePoint(event);
      if (TarnivelWeb.mousePoint) TarnivelWeb.hover(TarnivelWeb.mousePoint);
    },

    onKeyDown: function(event) {
      TarnivelWeb.startAudio();
      var pictureKey = event.altKey && !event.ctrlKey && event.key.toLowerCase() === 'g';
      if (pictureKey) {
        event.preventDefault();
        if (!event.repeat) TarnivelWeb.savePicture();
        return;
      }
      var name = TarnivelWeb.scriptName(event);
      if (name === null) return;
      event.preventDefault();  // F5 does not reload, F3 does not search, F1 opens no help
      TarnivelWeb.press(name);
    },

    // Alt+G, the picture key that the printing hints name: the page as the browser's
    // download tarnivel-NNN.png, confirmed by two short rising tones as in the window.
    picturesSaved: 0,
    savePicture: function() {
      var self = TarnivelWeb;
      Module.canvas.toBlob(function(png) {
        if (!png) return;
        self.picturesSaved += 1;
        var link = document.createElement('a');
        link.href = URL.createObjectURL(png);
        link.download = 'tarnivel-' + String(self.picturesSaved).padStart(3, '0') + '.png';
        link.click();
        setTimeout(function() { URL.revokeObjectURL(link.href); }, 0);
        self.savedPictureTones.forEach(function(hz) { self.tone(hz, self.savedPictureToneSeconds); });
      }, 'image/png');
    },

    tone: function(frequencyHz, seconds) {
      var self = TarnivelWeb;
      if (!self.audio || self.audio.state !== 'running' || seconds <= 0) return;
      var start = Math.max(self.audio.currentTime, self.tonesEnd);
      var oscillator = self.audio.createOscillator();
      oscillator.type = 'square';
      oscillator.frequency.value = frequencyHz;
      oscillator.connect(self.output);
      oscillator.start(start);
      oscillator.stop(start + seconds);
      self.tonesEnd = start + seconds;
    },

    // Browsers let a page sound only after the learner pressed or touched something.
    startAudio: function() {
      var self = TarnivelWeb;
      if (self.audio) {
        if (self.audio.state === 'suspended') self.audio.resume();
        return;
      }
      var AudioContextType = window.AudioContext || window.webkitAudioContext;
      if (!AudioContextType) return;
      try {
        self.audio = new AudioContextType();
        self.output = self.audio.createGain();
        self.output.gain.value = self.toneVolume;
        self.output.connect(self.audio.destination);
      } catch (e) {
        self.audio = null;  // no audio: the program runs silently
      }
    },
  },

  tarnivel_web_open__deps: ['$TarnivelWeb'],
  tarnivel_web_open: function() {
    TarnivelWeb.context = Module.canvas.getContext('2d');
    window.addEventListener('keydown', TarnivelWeb.onKeyDown);
    window.addEventListener('pointerdown', TarnivelWeb.startAudio);
    var canvas = Module.canvas;
    canvas.style.touchAction = 'none';  // a touch on the page presses; it does not scroll or zoom
    canvas.addEventListener('pointerdown', TarnivelWeb.onPointerDown);
    canvas.addEventListener('pointermove', TarnivelWeb.onPointerMove);
    canvas.addEventListener('pointerleave', function() { TarnivelWeb.mousePoint = null; });
    ['pointerup', 'pointercancel', 'lostpointercapture'].forEach(function(type) {
      canvas.addEventListener(type, TarnivelWeb.letGo);
    });
    canvas.addEventListener('contextmenu', function(event) { event.preventDefault(); });  // a long press is no menu
    Module.pressKey = function(name) {
      TarnivelWeb.startAudio();
      TarnivelWeb.press(name);
    };
    // The key script of a link to the state on screen (web_link_keys.cpp).
    Module.linkKeys = function() {
      return UTF8ToString(_tarnivel_web_link_keys());
    };
  },

  tarnivel_web_wait__deps: ['$TarnivelWeb'],
  tarnivel_web_wait: function(milliseconds) {
    return Asyncify.handleSleep(function(wakeUp) {
      var timer;
      var finish = function() {
        clearTimeout(timer);
        TarnivelWeb.wake = null;
        wakeUp();
      };
      if (TarnivelWeb.keys.length > 0) milliseconds = 0;
      if (isFinite(milliseconds)) timer = setTimeout(finish, milliseconds);
      TarnivelWeb.wake = finish;
    });
  },

  tarnivel_web_pointer_over_key__deps: ['$TarnivelWeb'],
  tarnivel_web_pointer_over_key: function(over) {
    Module.canvas.style.cursor = over ? 'pointer' : '';
  },

  tarnivel_web_take_key__deps: ['$TarnivelWeb'],
  tarnivel_web_take_key: function(buffer, size) {
    if (TarnivelWeb.keys.length === 0) return 0;
    return stringToUTF8(TarnivelWeb.keys.shift(), buffer, size);
  },

  tarnivel_web_show__deps: ['$TarnivelWeb'],
  tarnivel_web_show: function(pointer, top, bottom) {
    var self = TarnivelWeb;
    // Growing memory replaces the buffer under the old view.
    if (!self.image || self.image.data.buffer !== HEAPU8.buffer || self.image.data.byteOffset !== pointer) {
      var bytes = new Uint8ClampedArray(HEAPU8.buffer, pointer, self.pageWidth * self.pageHeight * 4);
      self.image = new ImageData(bytes, self.pageWidth, self.pageHeight);
    }
    self.context.putImageData(self.image, 0, 0, 0, top, self.pageWidth, bottom - top + 1);
    if (Module.onFrame) Module.onFrame(top, bottom);  // the page shows these rows at the screen's size
    if (self.mousePoint) self.hover(self.mousePoint);  // the page changed under the mouse: its cursor again
  },

  tarnivel_web_tone__deps: ['$TarnivelWeb'],
  tarnivel_web_tone: function(frequencyHz, seconds) {
    TarnivelWeb.tone(frequencyHz, seconds);
  },

  tarnivel_web_title: function(text) {
    document.title = UTF8ToString(text);
  },

  tarnivel_web_page_keys: function(pageKeys, otherKeys) {
    const names = (text) => UTF8ToString(text).split(' ').filter(Boolean);
    if (Module.onPageKeys) Module.onPageKeys(names(pageKeys), names(otherKeys));
  },

  tarnivel_web_note: function(text) {
    if (Module.showNote) Module.showNote(UTF8ToString(text));
  },

  tarnivel_web_page_text: function(json) {
    if (Module.onPageText) Module.onPageText(JSON.parse(UTF8ToString(json)));
  },

  tarnivel_web_played: function() {
    if (Module.onLinkPlayed) Module.onLinkPlayed();
  },

  // The keys are the browser's again (F5 reloads).
  tarnivel_web_ended__deps: ['$TarnivelWeb'],
  tarnivel_web_ended: function(status) {
    window.removeEventListener('keydown', TarnivelWeb.onKeyDown);
    TarnivelWeb.letGo();
    Module.canvas.removeEventListener('pointerdown', TarnivelWeb.onPointerDown);
    Module.canvas.style.cursor = '';
    Module.pressKey = function() {};
    Module.linkKeys = null;  // no state to link to
    if (Module.onProgramEnd) Module.onProgramEnd(status);
  },
};

mergeInto(LibraryManager.library, LibraryTarnivelWeb);
