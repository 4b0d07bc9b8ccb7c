// The page's half of the web backend: the canvas, the player's input, the
// art, the text and the sound. The game's half (C++) calls in through the
// EM_JS functions of the backend and drains the input queue once a frame.
var SpellSpinPage = {
  canvas: null,
  ctx: null,
  measureCtx: null,
  queue: [],
  art: {},
  // The art that arrived since the last frame, by name.
  artArrived: [],
  // Art requests not answered yet: the service worker waits for them.
  fetching: 0,
  tinted: new Map(),
  tintedUsed: new Set(),
  inputBoxes: [],
  keys: null,
  // The browser's names of the game's keys, as web_backend.cpp hands them.
  keyNames: new Set(),
  // The last input came from the keyboard: the mirror's focus follows the
  // game's, and a field given the focus by a key takes the typing at once.
  byKeys: false,
  mirrorRoot: null,
  mirrorParts: [],
  // The mirror is moving the browser's focus itself.
  focusing: false,
  audio: null,
  clips: {},
  voices: new Map(),
  // The desktop's fonts where the browser has them (Chinese from WenQuanYi),
  // else the phone's own sans-serif with its fallback for Chinese.
  fontFamily: '"DejaVu Sans", "WenQuanYi Micro Hei", sans-serif',

  // Kinds of the input queue, as web_backend.cpp reads them.
  DOWN: 0, UP: 1, TEXT: 2, KEY: 3, HIDDEN: 4, SHOWN: 5, MOVE: 6, WHEEL: 7, COMPOSING: 8, FOCUS: 9,

  start: function (keyNames) {
    var page = SpellSpinPage;
    page.keyNames = new Set(keyNames);
    page.mirrorRoot = document.getElementById('mirror');
    page.canvas = document.getElementById('game');
    page.ctx = page.canvas.getContext('2d');
    page.measureCtx = document.createElement('canvas').getContext('2d');
    page.keys = document.getElementById('keys');
    page.fit();
    window.addEventListener('resize', function () { page.fit(); page.wake(); });
    page.listenToPointer();
    page.listenToKeys();
    document.addEventListener('visibilitychange', function () {
      if (!document.hidden) page.returned = true;
      page.post({kind: document.hidden ? page.HIDDEN : page.SHOWN});
    });
  },

  // The game's frames: one each animation frame while the picture moves.
  // While it stands still the page asks for no animation frames at all, so
  // the browser's drawing rests too, until input, art or a reply wakes it or
  // the game's next delayed call is due.
  frame: null,
  asked: false,
  sleeping: null,
  // The page came back into sight since the last frame.
  returned: false,

  takeReturned: function () {
    var returned = SpellSpinPage.returned;
    SpellSpinPage.returned = false;
    return returned;
  },

  run: function (frame) {
    SpellSpinPage.frame = frame;
    SpellSpinPage.ask();
  },

  ask: function () {
    var page = SpellSpinPage;
    if (page.asked) return;
    page.asked = true;
    requestAnimationFrame(page.tick);
  },

  tick: function () {
    var page = SpellSpinPage;
    page.asked = false;
    // The game stopped (later.js) after this frame was asked for.
    if (!page.frame) return;
    var sleepMs = page.frame();
    // Something the frame did may have woken the page already.
    if (page.asked || page.sleeping !== null) return;
    if (sleepMs <= 0) {
      page.ask();
      return;
    }
    page.sleeping = setTimeout(function () {
      page.sleeping = null;
      page.ask();
    }, sleepMs);
  },

  wake: function () {
    var page = SpellSpinPage;
    if (page.sleeping !== null) {
      clearTimeout(page.sleeping);
      page.sleeping = null;
    }
    if (page.frame) page.ask();
  },

  // Input for the game's next frame, which comes at once.
  post: function (event) {
    SpellSpinPage.queue.push(event);
    SpellSpinPage.wake();
  },

  // The loader's message gives way to the game, or to why it cannot start.
  ready: function () {
    document.getElementById('status').hidden = true;
    document.body.dataset.state = 'playing';
  },

  fail: function (reason) {
    var status = document.getElementById('status');
    status.textContent = 'Spell Spin cannot start: ' + reason;
    status.hidden = false;
    document.body.dataset.state = 'failed';
  },

  // The canvas holds one pixel for each of the screen's, so text and art are
  // as sharp as the phone can show them.
  fit: function () {
    var page = SpellSpinPage;
    var ratio = window.devicePixelRatio || 1;
    var width = Math.max(1, Math.round(page.canvas.clientWidth * ratio));
    var height = Math.max(1, Math.round(page.canvas.clientHeight * ratio));
    if (page.canvas.width !== width || page.canvas.height !== height) {
      page.canvas.width = width;
      page.canvas.height = height;
    }
  },

  // How far in from each edge of the canvas a notch, the rounded corners or
  // the home indicator leave the screen free, in canvas pixels (left, top,
  // right, bottom): the page's viewport covers the whole screen, and the
  // browser tells the insets through env(safe-area-inset-*) only, which the
  // #safe-area element takes as its padding.
  safeArea: function () {
    var page = SpellSpinPage;
    var probe = document.getElementById('safe-area');
    if (!probe) return [0, 0, 0, 0];
    var style = getComputedStyle(probe);
    var ratio = page.canvas.width / Math.max(1, page.canvas.clientWidth);
    return [style.paddingLeft, style.paddingTop, style.paddingRight, style.paddingBottom].map(function (v) {
      return Math.max(0, Math.round((parseFloat(v) || 0) * ratio));
    });
  },

  // Where the canvas stands on the page, and its pixels per CSS pixel.
  placement: function () {
    var rect = SpellSpinPage.canvas.getBoundingClientRect();
    return {left: rect.left, top: rect.top, ratio: SpellSpinPage.canvas.width / Math.max(1, rect.width)};
  },

  toCanvas: function (event) {
    var at = SpellSpinPage.placement();
    return {x: (event.clientX - at.left) * at.ratio, y: (event.clientY - at.top) * at.ratio};
  },

  // One finger is the mouse: a second finger on the glass is ignored, and
  // the page does not scroll under the game; two fingers zoom the page, as
  // the player's browser lets them. A held finger or button that moves
  // drags; the wheel turns at the mouse.
  listenToPointer: function () {
    var page = SpellSpinPage;
    var down = function (event) {
      if (!event.isPrimary) return;
      event.preventDefault();
      page.byKeys = false;
      // A drag that leaves the canvas still ends on it.
      page.canvas.setPointerCapture(event.pointerId);
      page.resumeAudio();
      var at = page.toCanvas(event);
      page.post({kind: page.DOWN, x: at.x, y: at.y});
    };
    var move = function (event) {
      if (!event.isPrimary || event.buttons === 0) return;
      event.preventDefault();
      var at = page.toCanvas(event);
      page.post({kind: page.MOVE, x: at.x, y: at.y});
    };
    var up = function (event) {
      if (!event.isPrimary) return;
      event.preventDefault();
      var at = page.toCanvas(event);
      page.post({kind: page.UP, x: at.x, y: at.y});
      // The keyboard opens only inside the tap that asked for it.
      if (page.inputBoxes.some(function (b) {
        return at.x >= b[0] && at.x < b[0] + b[2] && at.y >= b[1] && at.y < b[1] + b[3];
      })) {
        page.keys.focus({preventScroll: true});
      }
    };
    page.canvas.addEventListener('pointerdown', down);
    page.canvas.addEventListener('pointermove', move);
    page.canvas.addEventListener('pointerup', up);
    page.canvas.addEventListener('wheel', page.wheel, {passive: false});
    var oneFinger = function (e) { if (e.touches.length === 1) e.preventDefault(); };
    page.canvas.addEventListener('touchstart', oneFinger, {passive: false});
    page.canvas.addEventListener('touchmove', oneFinger, {passive: false});
    page.canvas.addEventListener('dblclick', function (e) { e.preventDefault(); });
    page.canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  },

  // Wheel turns in notches, positive away from the player. Browsers count a
  // notch as 100 pixels or 3 lines; a touchpad sends parts of one.
  wheel: function (event) {
    var page = SpellSpinPage;
    event.preventDefault();
    var perNotch = [100, 3, 1][event.deltaMode] || 100;
    var notches = -event.deltaY / perNotch;
    if (notches === 0) return;
    var at = page.toCanvas(event);
    page.post({kind: page.WHEEL, x: at.x, y: at.y, amount: notches});
  },

  // What the hidden field holds between edits: a phone's keyboard sends no
  // deletion from an empty field, so there is always one character to take.
  KEPT: ' ',

  // Typing goes into a hidden field that is emptied back to KEPT after every
  // edit: what was added is handed to the game as text, a KEPT that went is
  // a Backspace. A composition (a Chinese input method's word, a phone's
  // word being guessed) is shown as composing and handed over once committed.
  // The game's name of a key press: one of the game's keys, or a letter;
  // null for a key the game has no use for, which the browser keeps.
  keyName: function (event) {
    var name = event.key === 'Tab' && event.shiftKey ? 'Shift+Tab' : event.key;
    if (/^[a-zA-Z]$/.test(name)) return name;
    return SpellSpinPage.keyNames.has(name) ? name : null;
  },

  listenToKeys: function () {
    var page = SpellSpinPage;
    // What a field being typed into lets the game have: the rest is typing.
    var fromField = new Set(['Enter', 'Escape', 'Tab', 'Shift+Tab', 'ArrowUp', 'ArrowDown']);
    var reset = function () {
      page.keys.value = page.KEPT;
      page.keys.setSelectionRange(page.KEPT.length, page.KEPT.length);
    };
    var take = function () {
      var value = page.keys.value;
      if (value.startsWith(page.KEPT)) {
        if (value.length > page.KEPT.length) {
          page.post({kind: page.TEXT, text: value.substring(page.KEPT.length)});
        }
      } else {
        page.post({kind: page.KEY, text: 'Backspace'});
        if (value) page.post({kind: page.TEXT, text: value});
      }
      reset();
    };
    reset();
    page.keys.addEventListener('focus', reset);
    page.keys.addEventListener('keydown', function (event) {
      // Keys pressed while composing are the input method's (Enter commits).
      if (event.isComposing) return;
      var name = page.keyName(event);
      if (fromField.has(name)) {
        event.preventDefault();
        page.byKeys = true;
        page.post({kind: page.KEY, text: name});
      }
    });
    page.keys.addEventListener('input', function (event) {
      if (!event.isComposing) take();
    });
    // The word being composed is shown in the field, marked, until the
    // input method commits it or the player gives it up.
    page.keys.addEventListener('compositionupdate', function (event) {
      page.post({kind: page.COMPOSING, text: event.data || ''});
    });
    page.keys.addEventListener('compositionend', function () {
      page.post({kind: page.COMPOSING, text: ''});
      take();
    });
    // With no field typed into, a keyboard's keys still reach the game: Tab
    // and the arrows walk its focus, Enter and Space press, letters jump,
    // Escape goes back, the page keys scroll a table. Backspace is left to
    // the browser, and so is every key with Ctrl, Alt or the system key.
    window.addEventListener('keydown', function (event) {
      if (event.target === page.keys || event.altKey || event.ctrlKey || event.metaKey) return;
      var name = page.keyName(event);
      if (name === null || name === 'Backspace') return;
      event.preventDefault();
      page.byKeys = true;
      // A letter on a field with the focus is typed into it, before the
      // page's text input has caught up with the field.
      var focused = page.mirrorParts.find(function (p) { return p.part && p.part.focused; });
      if (name.length === 1 && focused && focused.kind === 'field') {
        page.post({kind: page.TEXT, text: name});
      } else {
        page.post({kind: page.KEY, text: name});
      }
    });
  },

  // The input fields of this frame, so that the tap on one opens the
  // keyboard; the keyboard closes when no field has the focus.
  setInputs: function (boxes, focused) {
    var page = SpellSpinPage;
    page.inputBoxes = boxes;
    if (focused < 0) {
      if (document.activeElement === page.keys) page.keys.blur();
      return;
    }
    // A field the keyboard moved to takes the typing as it is.
    if (page.byKeys && document.activeElement !== page.keys) page.keys.focus({preventScroll: true});
    // The hidden input stands at the foot of the field with the keyboard, so
    // an input method opens its list of words there.
    var at = page.placement();
    var box = boxes[focused];
    page.keys.style.left = (at.left + box[0] / at.ratio) + 'px';
    page.keys.style.top = (at.top + (box[1] + box[3]) / at.ratio) + 'px';
  },

  // The accessible copy of the screen (page_mirror.cpp): a button for each
  // of the game's controls, named by its text and laid over its place, and
  // the other texts shown, so a screen reader reads the screen and presses
  // what a tap would. The copy is invisible and lets taps through to the
  // canvas; a press from assistive technology comes as a click, which taps
  // the middle of the control, and its moving to a control moves the game's
  // focus there.
  mirror: function (parts) {
    var page = SpellSpinPage;
    var root = page.mirrorRoot;
    var at = page.placement();
    while (page.mirrorParts.length > parts.length) root.removeChild(page.mirrorParts.pop().element);
    for (var i = 0; i < parts.length; ++i) {
      var part = parts[i];
      var kept = page.mirrorParts[i];
      if (!kept || kept.kind !== part.kind) {
        var element = page.mirrorElement(part.kind, i);
        if (kept) root.replaceChild(element, kept.element); else root.appendChild(element);
        kept = page.mirrorParts[i] = {kind: part.kind, element: element};
      }
      kept.part = part;
      var e = kept.element;
      if (part.kind === 'field') {
        if (e.getAttribute('aria-label') !== part.name) e.setAttribute('aria-label', part.name);
      } else if (e.textContent !== part.name) {
        e.textContent = part.name;
      }
      e.dataset.object = part.id;
      e.style.left = (at.left + part.box[0] / at.ratio) + 'px';
      e.style.top = (at.top + part.box[1] / at.ratio) + 'px';
      e.style.width = (part.box[2] / at.ratio) + 'px';
      e.style.height = (part.box[3] / at.ratio) + 'px';
      // The game's focus is marked, and the page's text input is named for
      // the field it types into.
      if (part.focused) e.dataset.focused = 'true'; else delete e.dataset.focused;
      // A tab of a set says whether it is the one chosen; the chosen one
      // cannot be pressed again.
      if ('chosen' in part) e.setAttribute('aria-pressed', String(part.chosen)); else e.removeAttribute('aria-pressed');
      if (part.disabled) e.setAttribute('aria-disabled', 'true'); else e.removeAttribute('aria-disabled');
      if (part.focused && part.kind === 'field') page.keys.setAttribute('aria-label', part.name);
      if (part.focused && page.byKeys && document.activeElement !== e && document.activeElement !== page.keys) {
        page.focusing = true;
        e.focus({preventScroll: true});
        page.focusing = false;
      }
    }
  },

  // A live region reads out what is written into it: the polite one when the
  // reader is done, the assertive one at once.
  say: function (text, urgent) {
    document.getElementById(urgent ? 'assertive' : 'polite').textContent = text;
  },

  mirrorElement: function (kind, index) {
    var page = SpellSpinPage;
    // A field is a text box that shows its text; the typing itself goes
    // through the page's hidden input, as a tap on the canvas sends it.
    var element = document.createElement(kind === 'text' ? 'span' : kind === 'field' ? 'input' : 'button');
    if (kind !== 'text') {
      element.tabIndex = -1;
      if (kind === 'field') element.readOnly = true; else element.type = 'button';
      element.addEventListener('click', function (event) {
        event.preventDefault();
        var part = page.mirrorParts[index] && page.mirrorParts[index].part;
        if (!part) return;
        var x = part.box[0] + part.box[2] / 2;
        var y = part.box[1] + part.box[3] / 2;
        page.post({kind: page.DOWN, x: x, y: y});
        page.post({kind: page.UP, x: x, y: y});
        if (part.kind === 'field') page.keys.focus({preventScroll: true});
      });
      element.addEventListener('focus', function () {
        var part = page.mirrorParts[index] && page.mirrorParts[index].part;
        if (!page.focusing && part && !part.focused) page.post({kind: page.FOCUS, text: part.id});
      });
    }
    return element;
  },

  // Art is fetched as text, so that art drawn to fill its box can be told
  // from art that keeps its proportions, and shown once it has arrived.
  image: function (sprite) {
    var page = SpellSpinPage;
    var entry = page.art[sprite];
    if (entry) return entry.ready ? entry : null;
    entry = page.art[sprite] = {ready: false, image: new Image(), stretch: false};
    page.fetching += 1;
    fetch('art/' + encodeURIComponent(sprite) + '.svg').then(function (reply) {
      if (!reply.ok) throw new Error('HTTP ' + reply.status);
      return reply.text();
    }).finally(function () {
      page.fetching -= 1;
    }).then(function (svg) {
      entry.stretch = /preserveAspectRatio\s*=\s*["']none["']/.test(svg);
      entry.image.onload = function () { entry.ready = true; page.artArrived.push(sprite); page.wake(); };
      entry.image.src = URL.createObjectURL(new Blob([svg], {type: 'image/svg+xml'}));
    }).catch(function (error) {
      console.warn('spellspin: no art for ' + sprite + ' (' + error.message + ')');
    });
    return null;
  },

  takeArtArrived: function () {
    var arrived = SpellSpinPage.artArrived;
    SpellSpinPage.artArrived = [];
    return arrived;
  },

  // Art is white where it takes the tint: each tint and size is drawn once
  // into a picture of its own and kept while frames use it.
  tintedPicture: function (entry, sprite, w, h, r, g, b) {
    var page = SpellSpinPage;
    var key = sprite + '|' + w + '|' + h + '|' + r + ',' + g + ',' + b;
    page.tintedUsed.add(key);
    var picture = page.tinted.get(key);
    if (picture) return picture;
    picture = document.createElement('canvas');
    picture.width = Math.max(1, w);
    picture.height = Math.max(1, h);
    var c = picture.getContext('2d');
    c.drawImage(entry.image, 0, 0, picture.width, picture.height);
    if (r < 255 || g < 255 || b < 255) {
      c.globalCompositeOperation = 'multiply';
      c.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
      c.fillRect(0, 0, picture.width, picture.height);
      c.globalCompositeOperation = 'destination-in';
      c.drawImage(entry.image, 0, 0, picture.width, picture.height);
    }
    page.tinted.set(key, picture);
    return picture;
  },

  // The box an image is drawn in: the whole box, or the middle of it at the
  // picture's own proportions.
  fitted: function (entry, x, y, w, h) {
    if (entry.stretch || !entry.image.naturalWidth || !entry.image.naturalHeight) return [x, y, w, h];
    var s = Math.min(w / entry.image.naturalWidth, h / entry.image.naturalHeight);
    var fw = entry.image.naturalWidth * s;
    var fh = entry.image.naturalHeight * s;
    return [x + (w - fw) / 2, y + (h - fh) / 2, fw, fh];
  },

  font: function (px) { return px + 'px ' + SpellSpinPage.fontFamily; },

  // The measuring context's font is set only when the size changes: the
  // browser parses a font each time one is set.
  measuredPx: -1,

  measure: function (text, px) {
    var page = SpellSpinPage;
    var c = page.measureCtx;
    if (page.measuredPx !== px) {
      c.font = page.font(px);
      page.measuredPx = px;
    }
    return c.measureText(text).width;
  },

  // Painting one frame, item by item, as web_renderer.cpp asks.
  // When the first frame was drawn, in milliseconds from the navigation:
  // the benchmarks read it.
  firstFrameMs: 0,

  // A frame paints the whole canvas, or only the areas (boxes of whole
  // pixels) where it differs from the last: everything outside them stays.
  begin: function (paper, areas) {
    var page = SpellSpinPage;
    if (!page.firstFrameMs) {
      page.firstFrameMs = performance.now();
      // The rest of the game, and the audio context the first frame's
      // sounds asked for, come once this frame is on its way.
      setTimeout(SpellSpinLater.fetch, 0);
      if (page.audioWanted) setTimeout(page.resumeAudio, 0);
    }
    var c = page.ctx;
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.globalAlpha = 1;
    c.save();
    if (areas) {
      c.beginPath();
      areas.forEach(function (a) { c.rect(a[0], a[1], a[2], a[3]); });
      c.clip();
    }
    c.fillStyle = '#' + paper.toString(16).padStart(6, '0');
    c.fillRect(0, 0, page.canvas.width, page.canvas.height);
    c.save();
  },

  // Tinted pictures no item used are let go after a whole frame; a frame
  // that painted a part did not ask for the others, unless pictures of
  // passing sizes (a tile growing) have piled up.
  tintedKept: 300,

  end: function (whole) {
    var page = SpellSpinPage;
    page.ctx.restore();
    page.ctx.restore();
    page.ctx.setTransform(1, 0, 0, 1, 0, 0);
    if (whole || page.tinted.size > page.tintedKept) {
      page.tinted.forEach(function (_, key) {
        if (!page.tintedUsed.has(key)) page.tinted.delete(key);
      });
      page.tintedUsed.clear();
    }
  },

  // A tile turning about its vertical axis shows narrower about its middle.
  item: function (clip, squeeze, pivotX) {
    var c = SpellSpinPage.ctx;
    c.restore();
    c.save();
    c.beginPath();
    c.rect(clip[0], clip[1], clip[2], clip[3]);
    c.clip();
    c.setTransform(squeeze, 0, 0, 1, pivotX * (1 - squeeze), 0);
  },

  drawImage: function (sprite, x, y, w, h, r, g, b, a) {
    var page = SpellSpinPage;
    var entry = page.image(sprite);
    if (!entry || a <= 0) return;
    var box = page.fitted(entry, x, y, w, h);
    var picture = page.tintedPicture(entry, sprite, Math.round(box[2]), Math.round(box[3]), r, g, b);
    page.ctx.globalAlpha = a;
    page.ctx.drawImage(picture, box[0], box[1], box[2], box[3]);
    page.ctx.globalAlpha = 1;
  },

  // Part of the picture drawn w x h (tinted) over a box: a piece of art
  // that bleeds past its box, or a tile of a material.
  drawImagePart: function (sprite, w, h, source, target, r, g, b, a) {
    var page = SpellSpinPage;
    var entry = page.image(sprite);
    if (!entry || !entry.ready || a <= 0) return;
    var picture = page.tintedPicture(entry, sprite, w, h, r, g, b);
    page.ctx.globalAlpha = a;
    page.ctx.drawImage(picture, source[0], source[1], source[2], source[3], target[0], target[1], target[2], target[3]);
    page.ctx.globalAlpha = 1;
  },

  // A picture's own width and height, once it has arrived.
  naturalSize: function (sprite) {
    var entry = SpellSpinPage.image(sprite);
    if (!entry || !entry.ready || !entry.image.naturalWidth || !entry.image.naturalHeight) return null;
    return [entry.image.naturalWidth, entry.image.naturalHeight];
  },

  drawText: function (text, x, y, px, align, r, g, b, a) {
    var c = SpellSpinPage.ctx;
    c.font = SpellSpinPage.font(px);
    c.textAlign = ['left', 'center', 'right'][align];
    c.textBaseline = 'middle';
    c.fillStyle = 'rgba(' + r + ',' + g + ',' + b + ',' + a + ')';
    c.fillText(text, x, y);
  },

  // A solid rectangle: the caret, or high contrast's plates and outlines.
  drawFill: function (x, y, w, h, r, g, b, a) {
    var c = SpellSpinPage.ctx;
    c.fillStyle = 'rgba(' + r + ',' + g + ',' + b + ',' + a + ')';
    c.fillRect(x, y, w, h);
  },

  // Sound starts only after the player's first touch, as browsers ask.
  resumeAudio: function () {
    var page = SpellSpinPage;
    if (!page.audio) {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      page.audio = new Context();
    }
    if (page.audio.state === 'suspended') page.audio.resume();
  },

  // Before the player's first touch or key the page makes no audio context:
  // it could not sound yet, and making one holds up the first frame (about
  // 90 ms in Chromium). Nor does it before the first frame, for a page opened
  // with the player's activation: it is made once that frame is drawn. The
  // game's sounds until then are silent, as they were.
  audioWanted: false,

  audioRate: function () {
    var page = SpellSpinPage;
    var activated = !navigator.userActivation || navigator.userActivation.hasBeenActive;
    if (activated && page.firstFrameMs) page.resumeAudio();
    else if (activated) page.audioWanted = true;
    return page.audio ? page.audio.sampleRate : 0;
  },

  addClip: function (id, samples, rate) {
    var page = SpellSpinPage;
    if (!page.audio || samples.length === 0) return;
    var buffer = page.audio.createBuffer(1, samples.length, rate);
    buffer.copyToChannel(samples, 0);
    page.clips[id] = buffer;
  },

  hasClip: function (id) { return id in SpellSpinPage.clips; },

  // One source node per sound player: a player's new clip ends its last.
  play: function (player, id) {
    var page = SpellSpinPage;
    page.stop(player);
    var buffer = page.clips[id];
    if (!page.audio || !buffer || page.audio.state !== 'running') return;
    var source = page.audio.createBufferSource();
    source.buffer = buffer;
    source.connect(page.audio.destination);
    source.onended = function () {
      if (page.voices.get(player) === source) page.voices.delete(player);
    };
    page.voices.set(player, source);
    source.start();
  },

  stop: function (player) {
    var page = SpellSpinPage;
    var source = page.voices.get(player);
    if (!source) return;
    page.voices.delete(player);
    source.onended = null;
    source.stop();
  }
};
