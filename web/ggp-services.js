// The browser's services to the engine (linked with --js-library): label text on a canvas
// in the game's own fonts, sound through Web Audio, settings in localStorage, the share as
// a download. The engine's side is engine/render/web, engine/audio/web, engine/platform/web.

mergeInto(LibraryManager.library, {
  $GGP: {
    textCanvas: null,
    audio: null,
    // The master limiter's shape, as the engine's (engine/audio/Limiter.h) gives it at open:
    // its ceiling in dBFS, look-ahead and release in seconds.
    limiterShape: {ceilingDb: -1.5, lookAhead: 64 / 44100, release: 0.08},
    limiterUrl: null,
    storageWarned: false,

    note: function (call, path) {
      if (Module.ggpTest) window.ggpAudioCalls.push({call: call, path: path || ''});
    },

    textContext: function (path, pixelSize) {
      // The families the page loaded the font files under, before the game started.
      const family = (Module.ggpFonts || {})[path];
      if (!family) return null;
      if (!GGP.textCanvas) GGP.textCanvas = new OffscreenCanvas(1, 1);
      const context = GGP.textCanvas.getContext('2d', {willReadFrequently: true});
      context.font = pixelSize + 'px "' + family + '"';
      return context;
    },

    // Lines as the desktop's text engine makes them: a paragraph a line, broken between
    // words (or inside a word longer than the line) when `wrap` pixels are given.
    lines: function (context, text, wrap) {
      const out = [];
      for (const paragraph of text.split('\n')) {
        if (wrap <= 0) {
          out.push(paragraph);
          continue;
        }
        let line = '';
        for (const word of paragraph.split(' ')) {
          const tried = line === '' ? word : line + ' ' + word;
          if (context.measureText(tried).width <= wrap || line === '' && word.length <= 1) {
            line = tried;
            continue;
          }
          if (line !== '') out.push(line);
          line = word;
          // A word longer than the line is cut where it no longer fits.
          while (line.length > 1 && context.measureText(line).width > wrap) {
            let cut = line.length - 1;
            while (cut > 1 && context.measureText(line.slice(0, cut)).width > wrap) --cut;
            out.push(line.slice(0, cut));
            line = line.slice(cut);
          }
        }
        out.push(line);
      }
      return out;
    },

    lineSkip: function (context) {
      const m = context.measureText('Hg');
      return Math.max(1, Math.ceil(m.fontBoundingBoxAscent + m.fontBoundingBoxDescent));
    },

    sound: function () {
      if (GGP.audio) return GGP.audio;
      const Context = window.AudioContext || window.webkitAudioContext;
      let context;
      try {
        context = new Context();
      } catch (e) {
        return null;  // no Web Audio, or the browser gives the page no more contexts
      }
      // Every sound meets the others in the master limiter, the last node before the speakers.
      const end = GGP.masterEnd(context, GGP.limiterShape);
      const effects = context.createGain();
      effects.connect(end.input);
      const musicGain = context.createGain();
      musicGain.connect(end.input);
      GGP.audio = {
        context: context,
        end: end,
        effects: effects,
        buffers: {},  // path -> Promise of an AudioBuffer (null when it cannot be decoded)
        channels: [],
        music: {gain: musicGain, path: '', buffer: null, source: null, loop: false, playing: false,
                paused: false, offset: 0, startedAt: 0, serial: 0},
      };
      for (let i = 0; i < 32; ++i) GGP.audio.channels.push({source: null, playing: false, serial: 0});
      // Browsers open a page's sound only on a touch or a key; a hidden page is silent.
      const unlock = function () {
        if (context.state === 'suspended' && !document.hidden) context.resume().catch(function () {});
      };
      ['pointerdown', 'pointerup', 'mousedown', 'touchend', 'keydown'].forEach(function (type) {
        document.addEventListener(type, unlock, true);
      });
      document.addEventListener('visibilitychange', function () {
        const change = document.hidden ? context.suspend() : GGP.audio.unlocked ? context.resume() : null;
        if (change) change.catch(function () {});
      });
      context.onstatechange = function () {
        if (context.state === 'running') GGP.audio.unlocked = true;
      };
      return GGP.audio;
    },

    // The master limiter at the end of a graph, the desktop mixer's own: a look-ahead peak
    // limiter whose gain has come down before a peak leaves its delay, so that no sample, nor
    // the waveform between two (by a cubic estimate), passes the ceiling. It runs as an
    // AudioWorklet; until the worklet has loaded, and where a page may not run one (no secure
    // context), a compressor set as a limiter stands in, with a hard ceiling after it.
    // Returns {input, kind ('compressor' or 'worklet'), ready (a promise of the end once it is
    // the worklet, or sure to stay the stand-in)}; `standIn` asks for the stand-in alone.
    masterEnd: function (context, shape, standIn) {
      const input = context.createGain();
      const end = {input: input, kind: 'compressor', ready: null};
      const ceiling = Math.pow(10, shape.ceilingDb / 20);
      const compressor = context.createDynamicsCompressor();
      compressor.threshold.value = shape.ceilingDb - 3;
      compressor.knee.value = 0;
      compressor.ratio.value = 20;
      compressor.attack.value = 0;
      compressor.release.value = shape.release;
      const clip = context.createWaveShaper();
      const curve = new Float32Array(4097);
      for (let i = 0; i < curve.length; ++i) curve[i] = Math.max(-ceiling, Math.min(ceiling, 2 * i / (curve.length - 1) - 1));
      clip.curve = curve;
      input.connect(compressor);
      compressor.connect(clip);
      clip.connect(context.destination);
      if (standIn || !context.audioWorklet || typeof AudioWorkletNode !== 'function') {
        end.ready = Promise.resolve(end);
        return end;
      }
      if (!GGP.limiterUrl) {
        const code = '(' + GGP.limiterProcessor.toString() + ')();';
        GGP.limiterUrl = URL.createObjectURL(new Blob([code], {type: 'text/javascript'}));
      }
      end.ready = context.audioWorklet.addModule(GGP.limiterUrl).then(function () {
        const limiter = new AudioWorkletNode(context, 'ggp-limiter', {
          numberOfInputs: 1, numberOfOutputs: 1, outputChannelCount: [2], channelCount: 2,
          channelCountMode: 'explicit', channelInterpretation: 'speakers', processorOptions: shape,
        });
        limiter.connect(context.destination);
        input.connect(limiter);
        input.disconnect(compressor);
        clip.disconnect();
        end.kind = 'worklet';
        return end;
      }).catch(function (e) {
        console.warn('sound: no limiter worklet, a compressor limits the sound instead: ' + e);
        return end;
      });
      return end;
    },

    // The limiter's processor, run in the worklet's own scope (where sampleRate is the
    // context's): the engine's Limiter, frame by frame.
    limiterProcessor: function () {
      const kEstimateAhead = 2;
      const kBetween = [0.25, 0.5, 0.75];  // where the waveform is estimated between two frames
      class Limiter extends AudioWorkletProcessor {
        constructor(options) {
          super();
          const shape = options.processorOptions;
          this.ceiling = Math.pow(10, shape.ceilingDb / 20);
          this.lookAhead = Math.max(1, Math.round(shape.lookAhead * sampleRate));
          this.releaseStep = 1 - Math.exp(-1 / (shape.release * sampleRate));
          this.size = this.lookAhead + kEstimateAhead + 4;
          this.ring = [new Float32Array(this.size), new Float32Array(this.size)];
          this.at = 0;  // where the next frame in goes
          // The gains the peaks ask for within the look-ahead, a queue whose front is the least.
          this.queueFrame = new Float64Array(this.lookAhead + 2);
          this.queueGain = new Float32Array(this.lookAhead + 2);
          this.front = 0;
          this.queued = 0;
          this.smoothing = new Float32Array(this.lookAhead + 1).fill(1);
          this.smoothAt = 0;
          this.smoothSum = this.lookAhead + 1;
          this.held = 1;
          this.count = 0;
        }
        history(back, c) {
          return this.ring[c][(this.at + this.size - 1 - back) % this.size];
        }
        // The highest of the judged frame's samples and of the waveform up to the next.
        peakOfJudgedFrame() {
          let peak = 0;
          for (let c = 0; c < 2; ++c) {
            const p0 = this.history(3, c), p1 = this.history(2, c), p2 = this.history(1, c), p3 = this.history(0, c);
            peak = Math.max(peak, Math.abs(p1));
            for (const t of kBetween) {
              const v = 0.5 * (2 * p1 + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t +
                               (-p0 + 3 * p1 - 3 * p2 + p3) * t * t * t);
              peak = Math.max(peak, Math.abs(v));
            }
          }
          return peak;
        }
        process(inputs, outputs) {
          const input = inputs[0] || [];
          const output = outputs[0];
          const slots = this.queueGain.length;
          for (let i = 0; i < output[0].length; ++i, ++this.count) {
            for (let c = 0; c < 2; ++c) {
              const channel = input[Math.min(c, input.length - 1)];
              this.ring[c][this.at] = channel ? channel[i] : 0;
            }
            this.at = (this.at + 1) % this.size;

            const peak = this.peakOfJudgedFrame();
            const wanted = peak > this.ceiling ? this.ceiling / peak : 1;
            while (this.queued > 0 && this.queueGain[(this.front + this.queued - 1) % slots] >= wanted) --this.queued;
            const back = (this.front + this.queued) % slots;
            this.queueFrame[back] = this.count;
            this.queueGain[back] = wanted;
            ++this.queued;
            while (this.queueFrame[this.front] + this.lookAhead < this.count) {
              this.front = (this.front + 1) % slots;
              --this.queued;
            }
            const least = this.queueGain[this.front];

            // Back up slowly, down at once; the attack spreads each fall over the look-ahead.
            this.held = Math.min(least, this.held + (1 - this.held) * this.releaseStep);
            this.smoothSum += this.held - this.smoothing[this.smoothAt];
            this.smoothing[this.smoothAt] = this.held;
            this.smoothAt = (this.smoothAt + 1) % this.smoothing.length;
            const gain = Math.min(1, this.smoothSum / this.smoothing.length);
            for (let c = 0; c < output.length; ++c) {
              output[c][i] = this.history(this.lookAhead + kEstimateAhead, Math.min(c, 1)) * gain;
            }
          }
          return true;
        }
      }
      registerProcessor('ggp-limiter', Limiter);
    },

    // The test build's look at the end of the graph: what the page's own graph ends in, and
    // what the same end (and its stand-in) makes, rendered offline, of a quiet tone (0 to
    // 0.5 s) and then of twelve full-scale tones at once.
    checkEnd: function () {
      const own = GGP.audio ? GGP.audio.end.ready : Promise.resolve(null);
      return Promise.all([own, GGP.renderThroughEnd(false), GGP.renderThroughEnd(true)]).then(function (ends) {
        return {graph: GGP.audio ? GGP.audio.end.kind : 'none', ceiling: Math.pow(10, GGP.limiterShape.ceilingDb / 20),
                limiter: ends[1], standIn: ends[2]};
      });
    },

    renderThroughEnd: function (standIn) {
      const rate = 44100;
      const offline = new OfflineAudioContext(2, rate, rate);
      const end = GGP.masterEnd(offline, GGP.limiterShape, standIn);
      return end.ready.then(function () {
        const quiet = offline.createOscillator();
        const level = offline.createGain();
        level.gain.value = 0.25;
        quiet.connect(level);
        level.connect(end.input);
        quiet.start(0);
        quiet.stop(0.5);
        for (let k = 0; k < 12; ++k) {
          const loud = offline.createOscillator();
          loud.type = 'square';
          loud.frequency.value = 220 * (1 + k / 7);
          loud.connect(end.input);
          loud.start(0.5);
        }
        return offline.startRendering();
      }).then(function (rendered) {
        const peak = function (from, to) {
          let p = 0;
          for (let c = 0; c < rendered.numberOfChannels; ++c) {
            const data = rendered.getChannelData(c);
            for (let i = Math.floor(from * rate); i < Math.floor(to * rate); ++i) p = Math.max(p, Math.abs(data[i]));
          }
          return p;
        };
        return {kind: end.kind, quietPeak: peak(0.05, 0.45), loudPeak: peak(0.5, 1)};
      });
    },

    buffer: function (path) {
      const audio = GGP.sound();
      if (!audio) return null;
      if (audio.buffers[path]) return audio.buffers[path];
      let bytes;
      try {
        bytes = FS.readFile(path);
      } catch (e) {
        return null;
      }
      const copy = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
      audio.buffers[path] = audio.context.decodeAudioData(copy).catch(function () { return null; });
      return audio.buffers[path];
    },

    // A sound that cannot be heard yet (no touch has opened the page's sound) still ends
    // when it would have, so that what waits for it goes on.
    start: function (audio, buffer, loop, destination, offset, ended) {
      if (audio.context.state !== 'running') {
        if (!loop) setTimeout(ended, buffer.duration * 1000);
        return null;
      }
      const source = audio.context.createBufferSource();
      source.buffer = buffer;
      source.loop = loop;
      source.connect(destination);
      source.onended = ended;
      source.start(0, offset);
      return source;
    },

    stopSource: function (source) {
      if (!source) return;
      source.onended = null;
      try {
        source.stop();
      } catch (e) {
      }
    },

    startMusic: function (audio) {
      const music = audio.music;
      const serial = ++music.serial;
      Promise.resolve(music.buffer).then(function (buffer) {
        if (serial !== music.serial || !buffer || !music.playing || music.paused) return;
        const offset = music.offset % buffer.duration;
        music.startedAt = audio.context.currentTime - offset;
        music.source = GGP.start(audio, buffer, music.loop, music.gain, offset, function () {
          if (serial === music.serial && !music.loop) music.playing = false;
        });
      });
    },
  },

  ggp_text_opens__deps: ['$GGP'],
  ggp_text_opens: function (path) {
    return (Module.ggpFonts || {})[UTF8ToString(path)] ? 1 : 0;
  },

  ggp_text_measure__deps: ['$GGP'],
  ggp_text_measure: function (path, pixelSize, text, width, lineSkip) {
    const context = GGP.textContext(UTF8ToString(path), pixelSize);
    if (!context) return 0;
    HEAP32[width >> 2] = Math.ceil(context.measureText(UTF8ToString(text)).width);
    HEAP32[lineSkip >> 2] = GGP.lineSkip(context);
    return 1;
  },

  ggp_text_render__deps: ['$GGP', 'malloc'],
  ggp_text_render: function (path, pixelSize, text, wrap, align, rightToLeft, width, height) {
    let context = GGP.textContext(UTF8ToString(path), pixelSize);
    if (!context) return 0;
    const lines = GGP.lines(context, UTF8ToString(text), wrap);
    const widths = lines.map(function (line) { return Math.ceil(context.measureText(line).width); });
    const w = Math.max.apply(null, widths);
    const skip = GGP.lineSkip(context);
    const h = skip * lines.length;
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return 0;
    GGP.textCanvas.width = w;
    GGP.textCanvas.height = h;
    // Sizing the canvas resets its state.
    context = GGP.textContext(UTF8ToString(path), pixelSize);
    context.clearRect(0, 0, w, h);
    context.fillStyle = '#ffffff';
    context.textBaseline = 'alphabetic';
    context.textAlign = 'left';
    context.direction = rightToLeft ? 'rtl' : 'ltr';
    const ascent = Math.ceil(context.measureText('Hg').fontBoundingBoxAscent);
    lines.forEach(function (line, i) {
      const x = align === 0 ? 0 : align === 2 ? w - widths[i] : Math.floor((w - widths[i]) / 2);
      context.fillText(line, x, i * skip + ascent);
    });
    const data = context.getImageData(0, 0, w, h).data;
    const out = _malloc(data.length);
    if (!out) return 0;
    HEAPU8.set(data, out);
    HEAP32[width >> 2] = w;
    HEAP32[height >> 2] = h;
    return out;
  },

  ggp_audio_open__deps: ['$GGP'],
  ggp_audio_open: function (ceilingDb, lookAhead, release) {
    GGP.limiterShape = {ceilingDb: ceilingDb, lookAhead: lookAhead, release: release};
    if (Module.ggpTest) window.ggpAudioEnd = GGP.checkEnd;
    return GGP.sound() ? 1 : 0;
  },

  ggp_audio_close__deps: ['$GGP'],
  ggp_audio_close: function () {
    const audio = GGP.audio;
    if (!audio) return;
    audio.channels.forEach(function (channel) {
      GGP.stopSource(channel.source);
      channel.source = null;
      channel.playing = false;
    });
    GGP.stopSource(audio.music.source);
    audio.music.source = null;
    audio.music.playing = false;
    audio.buffers = {};
  },

  ggp_audio_load_effect__deps: ['$GGP'],
  ggp_audio_load_effect: function (path) {
    path = UTF8ToString(path);
    GGP.note('loadEffect', path);
    return GGP.buffer(path) ? 1 : 0;
  },

  ggp_audio_play_effect__deps: ['$GGP'],
  ggp_audio_play_effect: function (path, loop) {
    path = UTF8ToString(path);
    const audio = GGP.sound();
    const pending = GGP.buffer(path);
    if (!audio || !pending) return -1;
    const index = audio.channels.findIndex(function (channel) { return !channel.playing; });
    if (index < 0) return -1;
    GGP.note('playEffect', path);
    const channel = audio.channels[index];
    const serial = ++channel.serial;
    channel.playing = true;
    pending.then(function (buffer) {
      if (serial !== channel.serial || !channel.playing) return;
      if (!buffer) {
        channel.playing = false;
        return;
      }
      channel.source = GGP.start(audio, buffer, loop !== 0, audio.effects, 0, function () {
        if (serial === channel.serial) channel.playing = false;
      });
    });
    return index;
  },

  ggp_audio_channel_playing__deps: ['$GGP'],
  ggp_audio_channel_playing: function (index) {
    const channel = GGP.audio && GGP.audio.channels[index];
    return channel && channel.playing ? 1 : 0;
  },

  ggp_audio_stop_channel__deps: ['$GGP'],
  ggp_audio_stop_channel: function (index) {
    const channel = GGP.audio && GGP.audio.channels[index];
    if (!channel) return;
    GGP.note('stopChannel', '');
    ++channel.serial;
    GGP.stopSource(channel.source);
    channel.source = null;
    channel.playing = false;
  },

  ggp_audio_stop_all__deps: ['$GGP'],
  ggp_audio_stop_all: function () {
    if (!GGP.audio) return;
    GGP.note('stopAllEffects', '');
    GGP.audio.channels.forEach(function (channel) {
      ++channel.serial;
      GGP.stopSource(channel.source);
      channel.source = null;
      channel.playing = false;
    });
  },

  ggp_audio_effects_volume__deps: ['$GGP'],
  ggp_audio_effects_volume: function (volume) {
    if (GGP.audio) GGP.audio.effects.gain.value = Math.min(1, Math.max(0, volume));
  },

  ggp_audio_load_music__deps: ['$GGP'],
  ggp_audio_load_music: function (path) {
    path = UTF8ToString(path);
    const audio = GGP.sound();
    const pending = GGP.buffer(path);
    if (!audio || !pending) return 0;
    GGP.note('loadMusic', path);
    const music = audio.music;
    ++music.serial;
    GGP.stopSource(music.source);
    music.source = null;
    music.playing = false;
    music.paused = false;
    music.path = path;
    music.buffer = pending;
    return 1;
  },

  ggp_audio_play_music__deps: ['$GGP'],
  ggp_audio_play_music: function (loop) {
    const audio = GGP.audio;
    if (!audio || !audio.music.buffer) return;
    const music = audio.music;
    GGP.note('playMusic', music.path);
    GGP.stopSource(music.source);
    music.source = null;
    music.loop = loop !== 0;
    music.playing = true;
    music.paused = false;
    music.offset = 0;
    GGP.startMusic(audio);
  },

  ggp_audio_stop_music__deps: ['$GGP'],
  ggp_audio_stop_music: function () {
    const audio = GGP.audio;
    if (!audio) return;
    GGP.note('stopMusic', audio.music.path);
    ++audio.music.serial;
    GGP.stopSource(audio.music.source);
    audio.music.source = null;
    audio.music.playing = false;
    audio.music.paused = false;
  },

  ggp_audio_pause_music__deps: ['$GGP'],
  ggp_audio_pause_music: function () {
    const audio = GGP.audio;
    if (!audio || !audio.music.playing || audio.music.paused) return;
    const music = audio.music;
    GGP.note('pauseMusic', music.path);
    ++music.serial;
    if (music.source) music.offset = audio.context.currentTime - music.startedAt;
    GGP.stopSource(music.source);
    music.source = null;
    music.paused = true;
  },

  ggp_audio_resume_music__deps: ['$GGP'],
  ggp_audio_resume_music: function () {
    const audio = GGP.audio;
    if (!audio || !audio.music.playing || !audio.music.paused) return;
    GGP.note('resumeMusic', audio.music.path);
    audio.music.paused = false;
    GGP.startMusic(audio);
  },

  ggp_audio_music_playing__deps: ['$GGP'],
  ggp_audio_music_playing: function () {
    const music = GGP.audio && GGP.audio.music;
    return music && music.playing && !music.paused ? 1 : 0;
  },

  ggp_audio_music_volume__deps: ['$GGP'],
  ggp_audio_music_volume: function (volume) {
    if (GGP.audio) GGP.audio.music.gain.gain.value = Math.min(1, Math.max(0, volume));
  },

  ggp_storage_write__deps: ['$GGP'],
  ggp_storage_write: function (key, json) {
    try {
      localStorage.setItem(UTF8ToString(key), UTF8ToString(json));
    } catch (e) {
      if (!GGP.storageWarned) console.warn('settings: localStorage refused a value: ' + e);
      GGP.storageWarned = true;
    }
  },

  ggp_storage_read_all__deps: ['$GGP', 'malloc'],
  ggp_storage_read_all: function () {
    let entries = '';
    let count = 0;
    const escape = function (text) {
      return String(text).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
    };
    try {
      for (let i = 0; i < localStorage.length; ++i) {
        const key = localStorage.key(i);
        const text = localStorage.getItem(key);
        let element = '<unreadable/>';
        try {
          const value = JSON.parse(text);
          if (typeof value === 'boolean') element = value ? '<true/>' : '<false/>';
          else if (typeof value === 'string') element = '<string>' + escape(value) + '</string>';
          else if (typeof value === 'number' && /^-?\d+$/.test(text.trim())) element = '<integer>' + text.trim() + '</integer>';
          else if (typeof value === 'number' && isFinite(value)) element = '<real>' + value + '</real>';
        } catch (e) {
        }
        entries += '<key>' + escape(key) + '</key>' + element + '\n';
        ++count;
      }
    } catch (e) {
      return 0;
    }
    if (count === 0) return 0;
    const plist = '<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n<dict>\n' + entries +
                  '</dict>\n</plist>\n';
    const size = lengthBytesUTF8(plist) + 1;
    const out = _malloc(size);
    if (!out) return 0;
    stringToUTF8(plist, out, size);
    return out;
  },

  // The picture leaves the game only past the parental gate, as on Android.
  ggp_offer_download: function (name, bytes, size) {
    name = UTF8ToString(name);
    const copy = HEAPU8.slice(bytes, bytes + size);
    const offer = function () {
      if (Module.ggpTest) window.ggpLastDownload = {name: name, bytes: copy};
      const file = typeof File === 'function' ? new File([copy], name, {type: 'image/png'}) : null;
      if (file && navigator.canShare && navigator.canShare({files: [file]})) {
        navigator.share({files: [file]}).catch(function () {});
        return;
      }
      const url = URL.createObjectURL(new Blob([copy], {type: 'image/png'}));
      const link = document.createElement('a');
      link.href = url;
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
    };
    window.ggpGate.ask(offer);
  },
});
