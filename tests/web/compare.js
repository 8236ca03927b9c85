// What the browser test holds the page's run to, against the desktop's run of the same tour.
// Each function returns checks: [{ok, what}].
'use strict';

const path = require('path');
const png = require('./png');

// Every event of the log, every field, the time included: both runs step the same fixed
// clock through the same runner, so the page's log is the desktop's line for line. Nothing is
// left out: the platforms' own log lines (a file that cannot be read, a device that fails)
// are faults the test should show.
function events(text) {
  return text.split('\n').filter((l) => l.trim() !== '').map((l) => JSON.parse(l));
}

// Field by field in a fixed order, so that two runs that wrote their fields in another
// order still compare equal.
function canonical(event) {
  return JSON.stringify(Object.keys(event).sort().reduce((o, k) => ((o[k] = event[k]), o), {}));
}

// `whole`: the tour, which must be a long one (a shorter run is held to its events alone).
function logs(desktopText, webText, whole = true) {
  const desktop = events(desktopText).map(canonical);
  const web = events(webText).map(canonical);
  const checks = [];
  const kinds = new Map();
  for (const e of desktop) kinds.set(JSON.parse(e).event, (kinds.get(JSON.parse(e).event) || 0) + 1);
  if (whole) {
    checks.push({ok: desktop.length > 100 && kinds.get('scene') >= 10, what: `the desktop tour logged ${desktop.length} events in ${kinds.get('scene')} scenes`});
  }
  const n = Math.min(desktop.length, web.length);
  let first = -1;
  for (let i = 0; i < n && first < 0; i++) if (desktop[i] !== web[i]) first = i;
  if (first < 0 && desktop.length !== web.length) first = n;
  if (first < 0) {
    checks.push({ok: true, what: `the page's log matches the desktop's event for event (${[...kinds].map(([k, c]) => `${c} ${k}`).join(', ')})`});
  } else {
    const around = (list) => list.slice(Math.max(0, first - 2), first + 3).join('\n      ');
    checks.push({
      ok: false,
      what: `the logs part at event ${first}:\n  desktop:\n      ${around(desktop)}\n  web:\n      ${around(web)}`,
    });
  }
  return checks;
}

// A pixel differs when one of its channels is off by more than PIXEL_TOLERANCE; a picture
// passes while at most MAX_SHARE of its pixels differ. Measured on the tour at 640x1136:
// swiftshader and llvmpipe round blending and filtering apart by 1 or 2 levels on up to a
// fifth of the pixels and by more than 8 on 0.1 % (edges); the browser's canvas text and
// SDL_ttf part by up to about 40 on 0.03 % (the labels' glyph edges); nothing else is off
// by more than 32. A quarter of a percent is ten times that, and a tenth of the faults this
// test has met: particles drawn without their pictures (3.5 %), bats flying elsewhere (1 %).
const PIXEL_TOLERANCE = 32;
const MAX_SHARE = 0.0025;

function comparePixels(a, b) {
  const diff = {width: a.width, height: a.height, rgba: new Uint8Array(a.rgba.length)};
  let differing = 0;
  for (let p = 0; p < a.width * a.height; p++) {
    const i = p * 4;
    let worst = 0;
    for (let c = 0; c < 4; c++) worst = Math.max(worst, Math.abs(a.rgba[i + c] - b.rgba[i + c]));
    const grey = (a.rgba[i] + a.rgba[i + 1] + a.rgba[i + 2]) / 12;
    if (worst > PIXEL_TOLERANCE) {
      differing++;
      diff.rgba.set([255, 0, 0, 255], i);
    } else {
      diff.rgba.set([grey, grey, grey, 255], i);
    }
  }
  return {share: differing / (a.width * a.height), diff};
}

function pictures(desktopFiles, webFiles) {
  const results = [];
  for (const name of Object.keys(desktopFiles).filter((n) => n.endsWith('.png')).sort()) {
    const r = {name, desktop: desktopFiles[name], web: webFiles[name], ok: false};
    results.push(r);
    if (!r.web) {
      r.what = `${name}: the page took no such shot`;
      continue;
    }
    let a, b;
    try {
      a = png.decode(r.desktop);
      b = png.decode(r.web);
    } catch (e) {
      r.what = `${name}: ${e.message}`;
      continue;
    }
    if (a.width !== b.width || a.height !== b.height) {
      r.what = `${name}: ${b.width}x${b.height} in the page, ${a.width}x${a.height} on the desktop`;
      continue;
    }
    const {share, diff} = comparePixels(a, b);
    r.diff = diff;
    r.ok = share <= MAX_SHARE;
    r.what = `${name}: ${(share * 100).toFixed(3)} % of the pixels differ (at most ${MAX_SHARE * 100} %)`;
  }
  if (results.length === 0) results.push({ok: false, what: 'the desktop tour took no shots'});
  return results;
}

// What the page's game played (its log's `effect` and `music` events) reached Web Audio, in
// order: the log says what the game asked for, the calls what the browser was handed.
function sounds(webLogText, audio) {
  const all = events(webLogText);
  const checks = [];
  for (const [kind, call] of [['effect', 'playEffect'], ['music', 'playMusic']]) {
    const wanted = all.filter((e) => e.event === kind).map((e) => e.file);
    const got = audio.filter((c) => c.call === call).map((c) => path.basename(c.path));
    let first = wanted.findIndex((f, i) => f !== got[i]);
    if (first < 0 && got.length !== wanted.length) first = wanted.length;
    checks.push({
      ok: first < 0 && wanted.length > 0,
      what: first < 0 ? `every ${kind} of the tour (${wanted.length}) reached Web Audio as ${call}`
                      : `${kind} ${first}: the game played ${wanted[first] || 'nothing more'}, Web Audio saw ` +
                            `${call} ${got[first] || 'nothing more'} (${wanted.length} played, ${got.length} seen)`,
    });
  }
  return checks;
}

// The page's sound ends in the master limiter, and that limiter, rendered offline in the
// browser, passes a quiet tone as it is and holds twelve full-scale tones at once under its
// ceiling; its stand-in (where a page may run no worklet) holds them under it too.
function limiter(end) {
  if (!end) return [{ok: false, what: 'the page opened no sound, so its limiter could not be looked at'}];
  const db = (x) => (20 * Math.log10(x)).toFixed(2);
  const {limiter: worklet, standIn, ceiling} = end;
  return [
    {ok: end.graph === 'worklet', what: `the page's sound ends in the limiter worklet (it ends in: ${end.graph})`},
    {ok: worklet.kind === 'worklet' && worklet.loudPeak <= ceiling * 1.0001 && worklet.loudPeak > ceiling * 0.5,
     what: `twelve full-scale tones through the limiter peak at ${db(worklet.loudPeak)} dBFS (ceiling ${db(ceiling)})`},
    {ok: Math.abs(worklet.quietPeak - 0.25) < 0.0025,
     what: `a tone at a quarter of full scale comes through the limiter at ${worklet.quietPeak.toFixed(4)}`},
    {ok: standIn.kind === 'compressor' && standIn.loudPeak <= ceiling * 1.0001,
     what: `through the limiter's stand-in they peak at ${db(standIn.loudPeak)} dBFS`},
  ];
}

// The share offered the picture as a real PNG download, the size of the desktop's.
function download(offered, desktopShared) {
  if (!offered) return [{ok: false, what: 'the share offered no download'}];
  const checks = [{ok: offered.name === 'Image_Save.png', what: `the download is named ${offered.name}`}];
  try {
    const h = png.header(offered.bytes);
    const picture = png.decode(offered.bytes);
    const desktop = desktopShared ? png.decode(desktopShared) : null;
    const sameSize = desktop && h.width === desktop.width && h.height === desktop.height;
    checks.push({
      ok: Boolean(sameSize) && picture.rgba.length === h.width * h.height * 4,
      what: `the download is a PNG of ${h.width}x${h.height} that decodes` +
                (desktop ? ` (the desktop's: ${desktop.width}x${desktop.height})` : ' (the desktop shared none)'),
    });
    if (sameSize) {
      const {share} = comparePixels(desktop, picture);
      checks.push({ok: share <= MAX_SHARE, what: `the shared picture: ${(share * 100).toFixed(3)} % of the pixels differ`});
    }
  } catch (e) {
    checks.push({ok: false, what: `the download is no good PNG: ${e.message}`});
  }
  return checks;
}

module.exports = {logs, pictures, sounds, limiter, download, PIXEL_TOLERANCE, MAX_SHARE};
