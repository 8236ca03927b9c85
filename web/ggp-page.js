// The page around the game: loads the game's fonts as web fonts, sizes the canvas, and calls
// into the game (engine/platform/web/BrowserLoop) on every animation frame and for every
// pointer, key, visibility change and lost or restored WebGL context.
'use strict';

var GGPPage = {
  kAssets: '/assets',
  canvas: null,
  started: false,
  running: false,
  calls: Promise.resolve(),
  fingers: new Map(),  // pointerId -> the game's finger id
  fingerAt: new Map(),  // pointerId -> where it was last, in canvas pixels
  lastFrame: 0,

  // Every call into the game may suspend while the browser decodes a picture: they go one
  // at a time, in order. `call` is a function returning a value or a promise.
  enter: function (call) {
    const next = GGPPage.calls.then(call);
    GGPPage.calls = next.catch(function (e) {
      console.error('game: ' + (e && e.stack || e));
    });
    return next;
  },

  call: function (name, types, args) {
    return GGPPage.enter(function () {
      return Module.ccall(name, 'number', types || [], args || [], {async: true});
    });
  },

  // Every font file of the assets under a family of its own.
  loadFonts: function () {
    const fonts = Module.ggpFonts = {};
    const loads = [];
    for (const name of Module.FS.readdir(GGPPage.kAssets)) {
      if (!/\.(ttf|otf)$/i.test(name)) continue;
      const path = GGPPage.kAssets + '/' + name;
      const family = 'ggp-font-' + loads.length;
      const refused = function (e) {
        console.warn('font ' + path + ' cannot be used: ' + e);
      };
      try {
        const face = new FontFace(family, Module.FS.readFile(path));
        loads.push(face.load().then(function (loaded) {
          document.fonts.add(loaded);
          fonts[path] = family;
        }, refused));
      } catch (e) {
        refused(e);
      }
    }
    return Promise.all(loads);
  },

  // The canvas takes the whole visible viewport at the screen's own pixel density: the game
  // fits its design area into it by the smaller scale, never stretched, and draws its scene
  // all round it. What the page knows of the screen, in canvas pixels.
  layout: function () {
    const canvas = GGPPage.canvas;
    const view = GGPPage.viewport();
    canvas.style.width = view.width + 'px';
    canvas.style.height = view.height + 'px';
    canvas.style.left = view.left + 'px';
    canvas.style.top = view.top + 'px';
    const ratio = window.devicePixelRatio || 1;
    const insets = GGPPage.safeInsets();
    return {
      width: Math.max(1, Math.round(view.width * ratio)),
      height: Math.max(1, Math.round(view.height * ratio)),
      insets: insets.map(function (v) { return Math.round(v * ratio); }),
    };
  },

  // The visual viewport (what shows of the page, the on-screen keyboard and browser bars
  // aside) in CSS pixels, else the window.
  viewport: function () {
    const v = window.visualViewport;
    if (v) {
      return {width: Math.round(v.width), height: Math.round(v.height), left: Math.round(v.offsetLeft),
              top: Math.round(v.offsetTop)};
    }
    return {width: window.innerWidth, height: window.innerHeight, left: 0, top: 0};
  },

  // env(safe-area-inset-*) (a notch, a home bar, a rounded corner) in CSS pixels: left, top,
  // right, bottom, read through an element padded by them.
  safeInsets: function () {
    let probe = document.getElementById('ggp-safe-area');
    if (!probe) {
      probe = document.createElement('div');
      probe.id = 'ggp-safe-area';
      probe.style.cssText = 'position:fixed;visibility:hidden;pointer-events:none;left:0;top:0;' +
          'padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) ' +
          'env(safe-area-inset-left);';
      document.body.appendChild(probe);
    }
    const style = getComputedStyle(probe);
    return ['paddingLeft', 'paddingTop', 'paddingRight', 'paddingBottom'].map(function (side) {
      const v = parseFloat(style[side]);
      return isFinite(v) && v > 0 ? v : 0;
    });
  },

  // Tells the game the screen's safe area before it starts (its size comes with the start).
  tellScreen: function (size) {
    GGPPage.call('ggp_safe_insets', ['number', 'number', 'number', 'number'], size.insets);
  },

  // Tells the game of every new viewport, its size and safe area together (a rotation, the
  // browser's bars, a split screen): it lays the scene out again as it stands.
  followViewport: function () {
    const changed = function () {
      if (!GGPPage.running) return;
      const size = GGPPage.layout();
      GGPPage.call('ggp_screen', ['number', 'number', 'number', 'number', 'number', 'number'],
                   [size.width, size.height].concat(size.insets));
    };
    window.addEventListener('resize', changed);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', changed);
  },

  start: function () {
    const size = GGPPage.layout();
    const language = (navigator.language || 'en').slice(0, 2).toLowerCase();
    GGPPage.tellScreen(size);
    return GGPPage.call('ggp_start', ['number', 'number', 'string'], [size.width, size.height, language])
        .then(function (started) {
          if (!started) {
            document.getElementById('loading').textContent = 'This browser cannot show the game (no WebGL).';
            return;
          }
          GGPPage.started = GGPPage.running = true;
          GGPPage.listen();
          GGPPage.lastFrame = performance.now();
          requestAnimationFrame(GGPPage.frame);
        });
  },

  frame: function (now) {
    if (!GGPPage.running) return;
    const seconds = Math.max(0, (now - GGPPage.lastFrame) / 1000);
    GGPPage.lastFrame = now;
    const began = performance.now();
    GGPPage.call('ggp_frame', ['number'], [seconds]).then(function () {
      // What the frames cost the page, for whoever measures it.
      const stats = window.ggpFrameStats = window.ggpFrameStats || {frames: 0, busyMs: 0, longestMs: 0};
      const busy = performance.now() - began;
      stats.frames += 1;
      stats.busyMs += busy;
      stats.longestMs = Math.max(stats.longestMs, busy);
      if (window.ggpFirstFrameMs === undefined) {
        window.ggpFirstFrameMs = performance.now();
        console.log('game: first frame ' + Math.round(window.ggpFirstFrameMs) + ' ms after the page began');
        document.getElementById('loading').style.display = 'none';
      }
      if (GGPPage.running) requestAnimationFrame(GGPPage.frame);
    });
  },

  // Stops the game's own frames and input (a scripted run takes the page over).
  stop: function () {
    GGPPage.running = false;
  },

  pixel: function (event) {
    const rect = GGPPage.canvas.getBoundingClientRect();
    return {
      x: (event.clientX - rect.left) * GGPPage.canvas.width / Math.max(1, rect.width),
      y: (event.clientY - rect.top) * GGPPage.canvas.height / Math.max(1, rect.height),
    };
  },

  // A mouse is finger 0; touches take the lowest free finger ids.
  fingerFor: function (event) {
    if (GGPPage.fingers.has(event.pointerId)) return GGPPage.fingers.get(event.pointerId);
    if (event.pointerType === 'mouse') return 0;
    const used = new Set(GGPPage.fingers.values());
    let id = 0;
    while (used.has(id)) ++id;
    return id;
  },

  pointer: function (phase, event) {
    if (!GGPPage.running) return;
    event.preventDefault();
    const down = GGPPage.fingers.has(event.pointerId);
    if (phase === 0 && down) return;
    if (phase !== 0 && !down) return;
    const finger = GGPPage.fingerFor(event);
    const firstOfGesture = phase === 0 && GGPPage.fingers.size === 0;
    if (phase === 0) {
      GGPPage.fingers.set(event.pointerId, finger);
      GGPPage.canvas.setPointerCapture(event.pointerId);
      GGPPage.canvas.focus();
    } else if (phase >= 2) {
      GGPPage.fingers.delete(event.pointerId);
    }
    const at = GGPPage.pixel(event);
    GGPPage.fingerAt.set(event.pointerId, at);
    GGPPage.call('ggp_touch', ['number', 'number', 'number', 'number', 'number'],
                 [phase, finger, at.x, at.y, firstOfGesture ? 1 : 0]);
  },

  // Every finger on the game is lifted as cancelled where it was (the parental gate opens
  // over the game and takes every event from then on).
  cancelFingers: function () {
    for (const [pointerId, finger] of GGPPage.fingers) {
      const at = GGPPage.fingerAt.get(pointerId) || {x: 0, y: 0};
      if (GGPPage.canvas.hasPointerCapture(pointerId)) GGPPage.canvas.releasePointerCapture(pointerId);
      GGPPage.call('ggp_touch', ['number', 'number', 'number', 'number', 'number'], [3, finger, at.x, at.y, 0]);
    }
    GGPPage.fingers.clear();
  },

  listen: function () {
    const canvas = GGPPage.canvas;
    canvas.addEventListener('pointerdown', function (e) { GGPPage.pointer(0, e); });
    canvas.addEventListener('pointermove', function (e) { GGPPage.pointer(1, e); });
    canvas.addEventListener('pointerup', function (e) { GGPPage.pointer(2, e); });
    canvas.addEventListener('pointercancel', function (e) { GGPPage.pointer(3, e); });
    canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    window.addEventListener('keydown', function (e) {
      if (!GGPPage.running || (e.key !== 'Escape' && e.key !== 'Backspace') || e.repeat) return;
      e.preventDefault();
      GGPPage.call('ggp_back_key');
    });
    document.addEventListener('visibilitychange', function () {
      if (!GGPPage.running) return;
      GGPPage.call('ggp_visibility', ['number'], [document.hidden ? 0 : 1]);
    });
    GGPPage.followViewport();
    canvas.addEventListener('webglcontextlost', function (e) {
      // Asking for the context back: the game makes every GL object anew when it returns.
      e.preventDefault();
      GGPPage.call('ggp_context', ['number'], [0]);
    });
    canvas.addEventListener('webglcontextrestored', function () {
      GGPPage.call('ggp_context', ['number'], [1]);
    });
  },
};

var Module = {
  canvas: document.getElementById('canvas'),
  ggpTest: false,
  onAbort: function (what) {
    GGPPage.stop();
    const note = document.getElementById('loading');
    note.textContent = 'The game stopped. Reload the page to play again.';
    note.style.display = 'flex';
    console.error('game: stopped: ' + what);
  },
  onRuntimeInitialized: function () {
    GGPPage.loadFonts().then(GGPPage.start).then(function () {
      window.ggpReady = true;
    });
  },
};
GGPPage.canvas = Module.canvas;
