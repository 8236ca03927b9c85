// The web build in a real browser: one scripted tour played by the desktop runner and by the
// test page in headless Chromium, compared event for event and picture by picture.
//   node browser-tour.js --page DIR --desktop BINARY --script FILE --out DIR --modules DIR
//                        [--chromium PATH] [--size WxH] [--tablet FILE] [--keep yes]
// The tour plays at a phone's size (--size); the --tablet script at a tablet's, 768 x 1024.
// Before either, the page's own game is checked to fill a tablet viewport and then a phone's,
// its safe area (env(safe-area-inset-*), as the browser is told to emulate) reaching the game.
// Exit status 0 when every check holds, 1 when one fails (the pictures are then kept in
// --out, as they always are with --keep), 2 when the test could not run at all.
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const png = require('./png');
const compare = require('./compare');

function options() {
  const o = {size: '640x1136', chromium: process.env.GGP_CHROMIUM || ''};
  const argv = process.argv.slice(2);
  for (let i = 0; i < argv.length; i += 2) {
    if (!argv[i].startsWith('--') || argv[i + 1] === undefined) throw new Error(`bad argument ${argv[i]}`);
    o[argv[i].slice(2)] = argv[i + 1];
  }
  for (const needed of ['page', 'desktop', 'script', 'out', 'modules']) {
    if (!o[needed]) throw new Error(`--${needed} is needed`);
  }
  return o;
}

// The browser named by --chromium or GGP_CHROMIUM, else the first on PATH.
function findChromium(named) {
  if (named) return named;
  const names = ['chromium-headless-shell', 'chromium', 'chromium-browser'];
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of names) {
      const candidate = path.join(dir, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch (e) {
        // not here
      }
    }
  }
  throw new Error('no Chromium on PATH (set GGP_CHROMIUM)');
}

const TOUR_LIMIT_S = 180;

const TYPES = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream'};

// A static server of the page folder on 127.0.0.1, on a port the system picks.
function serve(dir) {
  const root = path.resolve(dir);
  const server = http.createServer((request, response) => {
    const wanted = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = path.join(root, wanted === '/' ? 'index.html' : wanted);
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream'});
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const TABLET = '768x1024';

function runDesktop(o, work, script = o.script, size = o.size, name = 'desktop') {
  const writable = path.join(work, `${name}-writable`);
  const out = path.join(work, `${name}-out`);
  fs.mkdirSync(writable, {recursive: true});
  fs.mkdirSync(out, {recursive: true});
  const log = path.join(work, `${name}.jsonl`);
  const run = childProcess.spawnSync(
      o.desktop, ['run', '--script', script, '--out', out, '--log', log, '--size', size, '--lang', 'en', '--seed', '1',
       '--writable', writable],
      {env: Object.assign({}, process.env, {SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy'}), encoding: 'utf8'});
  if (run.status !== 0) throw new Error(`the desktop run ended with ${run.status}: ${run.stderr}`);
  const files = {};
  for (const name of fs.readdirSync(out)) files[name] = fs.readFileSync(path.join(out, name));
  const shared = path.join(writable, 'Image_Save.png');
  return {log: fs.readFileSync(log, 'utf8'), files, shared: fs.existsSync(shared) ? fs.readFileSync(shared) : null};
}

async function runBrowser(o, work, consoleLines) {
  const puppeteer = require(path.join(path.resolve(o.modules), 'puppeteer-core'));
  const server = await serve(o.page);
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'ggp-chromium-'));
  const args = [
    '--headless', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run', `--user-data-dir=${userDataDir}`,
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: findChromium(o.chromium),
    headless: 'shell',
    args,
    protocolTimeout: 10 * 60 * 1000,  // one evaluate plays the whole tour
  });
  try {
    const page = await browser.newPage();
    page.on('console', (m) => consoleLines.push(`${m.type()}: ${m.text()}`));
    page.on('pageerror', (e) => consoleLines.push(`pageerror: ${e.message}`));
    const viewports = await checkViewports(page, server);
    const script = fs.readFileSync(o.script, 'utf8');
    const tour = page.evaluate(async (scriptText, runOptions) => {
      const base64 = (bytes) => {
        let s = '';
        for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        return btoa(s);
      };
      const result = await window.ggpRunScript(scriptText, runOptions);
      const files = {};
      for (const [name, bytes] of Object.entries(result.files || {})) files[name] = base64(bytes);
      // The share waits at the parental gate: nothing is offered until a grown-up answers.
      const gateAnswer = (typed) => {
        const veil = document.getElementById('ggp-gate');
        if (!veil) return false;
        const terms = window.ggpGate.question.terms;
        const keys = Array.from(veil.querySelectorAll('.ggp-gate-key'));
        for (const digit of typed(terms[0] + terms[1])) keys.find((k) => k.textContent === digit).click();
        veil.querySelector('.ggp-gate-ok').click();
        return true;
      };
      const offeredBeforeTheGate = Boolean(window.ggpLastDownload);
      const gateAsked = gateAnswer((sum) => String(sum));
      const download = window.ggpLastDownload;
      // A wrong answer lets nothing through, and no new gate opens at once.
      let wrongLetThrough = false;
      window.ggpGate.ask(() => { wrongLetThrough = true; });
      const wrongAsked = gateAnswer((sum) => String(sum + 1));
      const reopened = window.ggpGate.ask(() => {});
      const gate = {offeredBeforeTheGate, gateAsked, wrongAsked, wrongLetThrough, reopened};
      const limiter = window.ggpAudioEnd ? await window.ggpAudioEnd() : null;
      return {
        status: result.status,
        log: result.log,
        files,
        audio: (window.ggpAudioCalls || []).map((c) => ({call: String(c.call), path: String(c.path || '')})),
        download: download ? {name: download.name, bytes: base64(download.bytes)} : null,
        gate,
        limiter,
      };
    }, script, {size: o.size, lang: 'en', seed: 1, start: '', girl: 1});
    // A page that never answers ends here, with the browser closed, well before ctest's limit.
    let timer;
    const stalled = new Promise((resolve, reject) => {
      timer = setTimeout(() => reject(new Error(`the page's run did not end within ${TOUR_LIMIT_S} s`)), TOUR_LIMIT_S * 1000);
    });
    let result;
    try {
      result = await Promise.race([tour, stalled]);
    } finally {
      clearTimeout(timer);
    }
    result.viewports = viewports;
    if (o.tablet) {
      result.tablet = await page.evaluate(async (scriptText, runOptions) => {
        const run = await window.ggpRunScript(scriptText, runOptions);
        const files = {};
        for (const [name, bytes] of Object.entries(run.files || {})) {
          let s = '';
          for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
          files[name] = btoa(s);
        }
        return {status: run.status, log: run.log, files};
      }, fs.readFileSync(o.tablet, 'utf8'), {size: TABLET, lang: 'en', seed: 1, start: '', girl: 1});
    }
    return result;
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(userDataDir, {recursive: true, force: true});
  }
}

// The page's own game in a tablet's viewport, then a phone's with a notch and a home bar:
// the canvas fills each (at the screen's density), and the game hears of each change with the
// safe area the browser reports. What each check found.
async function checkViewports(page, server) {
  const found = [];
  const screenLines = () => page.evaluate(() => window.ggpConsoleScreens || []);
  await page.evaluateOnNewDocument(() => {
    // The game's log goes to the console: its screen changes are kept for the test to read.
    window.ggpConsoleScreens = [];
    for (const level of ['log', 'warn']) {
      const write = console[level].bind(console);
      console[level] = (...args) => {
        const text = args.join(' ');
        if (text.includes('"event":"screen"')) window.ggpConsoleScreens.push(text);
        write(...args);
      };
    }
  });
  await page.setViewport({width: 768, height: 1024, deviceScaleFactor: 1});
  await page.goto(`http://127.0.0.1:${server.address().port}/`, {waitUntil: 'load'});
  await page.waitForFunction('window.ggpReady === true', {timeout: 120000, polling: 200});
  const canvasOf = () => page.evaluate(() => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return {width: c.width, height: c.height, cssWidth: r.width, cssHeight: r.height};
  });
  const tablet = await canvasOf();
  found.push({ok: tablet.width === 768 && tablet.height === 1024 && tablet.cssWidth === 768,
              what: `the canvas fills a tablet's viewport (${JSON.stringify(tablet)})`});
  // A phone 390 x 844 at 3 pixels a point, its notch 47 and home bar 34 CSS pixels deep.
  const client = await page.createCDPSession();
  let insets = true;
  try {
    await client.send('Emulation.setSafeAreaInsetsOverride', {insets: {top: 47, bottom: 34, left: 0, right: 0}});
  } catch (e) {
    insets = false;  // an older browser: the size is still checked
  }
  await page.setViewport({width: 390, height: 844, deviceScaleFactor: 3});
  await page.waitForFunction(
      (want) => (window.ggpConsoleScreens || []).some((l) => l.includes(want)), {timeout: 30000, polling: 100},
      '"width":1170,"height":2532');
  const phone = await canvasOf();
  found.push({ok: phone.width === 1170 && phone.height === 2532 && phone.cssWidth === 390,
              what: `the canvas fills a phone's viewport at its density (${JSON.stringify(phone)})`});
  const lines = await screenLines();
  const last = JSON.parse(lines[lines.length - 1].slice(lines[lines.length - 1].indexOf('{')));
  // 2532 - 3 * (47 + 34) rows are safe: fitted by its width, 1170 / 320 pixels a point, the
  // design area's 568 points sit inside them, and the safe area runs 2289 / 3.656 points tall.
  const safeHeight = (2532 - 3 * (47 + 34)) / (1170 / 320);
  found.push({ok: !insets || Math.abs(last.safe_height - safeHeight) < 0.5,
              what: insets ? `the game keeps to the safe area the browser reports (${lines[lines.length - 1]})`
                           : 'this browser cannot emulate a safe area: only the size was checked'});
  return found;
}

function sizeOf(text) {
  const [width, height] = text.split('x').map(Number);
  return {width, height};
}

async function main() {
  const o = options();
  fs.rmSync(o.out, {recursive: true, force: true});
  fs.mkdirSync(o.out, {recursive: true});
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'ggp-browser-tour-'));
  const consoleLines = [];
  const started = Date.now();
  let desktop, desktopTablet, web;
  try {
    desktop = runDesktop(o, work);
    if (o.tablet) desktopTablet = runDesktop(o, work, o.tablet, TABLET, 'desktop-tablet');
    const desktopDone = Date.now();
    web = await runBrowser(o, work, consoleLines);
    console.log(`browser-tour: desktop run ${((desktopDone - started) / 1000).toFixed(1)} s, ` +
                `browser run ${((Date.now() - desktopDone) / 1000).toFixed(1)} s`);
  } catch (e) {
    fs.writeFileSync(path.join(o.out, 'browser-console.txt'), consoleLines.join('\n') + '\n');
    console.error(`browser-tour: could not run: ${e.stack || e}`);
    return 2;
  } finally {
    fs.rmSync(work, {recursive: true, force: true});
  }
  fs.writeFileSync(path.join(o.out, 'browser-console.txt'), consoleLines.join('\n') + '\n');
  fs.writeFileSync(path.join(o.out, 'web.jsonl'), web.log);
  fs.writeFileSync(path.join(o.out, 'desktop.jsonl'), desktop.log);

  const webFiles = {};
  for (const [name, b64] of Object.entries(web.files)) webFiles[name] = Buffer.from(b64, 'base64');
  const download = web.download ? {name: web.download.name, bytes: Buffer.from(web.download.bytes, 'base64')} : null;

  const failures = [];
  const check = (ok, what) => {
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
    if (!ok) failures.push(what);
  };
  for (const v of web.viewports) check(v.ok, v.what);
  check(web.status === 0, `the page's run ended with status ${web.status}`);
  const uncaught = consoleLines.filter((l) => l.startsWith('pageerror:'));
  check(uncaught.length === 0, `the page raised ${uncaught.length} uncaught error(s)${uncaught.length ? ': ' + uncaught[0] : ''}`);
  for (const line of compare.logs(desktop.log, web.log)) check(line.ok, line.what);
  const pictures = compare.pictures(desktop.files, webFiles);
  for (const p of pictures) check(p.ok, p.what);
  for (const line of compare.sounds(web.log, web.audio)) check(line.ok, line.what);
  for (const line of compare.limiter(web.limiter)) check(line.ok, line.what);
  for (const line of compare.download(download, desktop.shared)) check(line.ok, line.what);
  const gate = web.gate;
  check(!gate.offeredBeforeTheGate && gate.gateAsked, 'the share asked the parental gate before offering anything');
  check(gate.wrongAsked && !gate.wrongLetThrough && !gate.reopened,
        'a wrong answer at the gate lets nothing through and no gate opens again at once');

  let tabletPictures = [];
  if (o.tablet) {
    const tablet = web.tablet;
    check(tablet && tablet.status === 0, `the tablet run ended with status ${tablet && tablet.status}`);
    for (const line of compare.logs(desktopTablet.log, tablet.log, false)) check(line.ok, `tablet: ${line.what}`);
    const files = {};
    for (const [name, b64] of Object.entries(tablet.files)) files[name] = Buffer.from(b64, 'base64');
    tabletPictures = compare.pictures(desktopTablet.files, files);
    for (const p of tabletPictures) check(p.ok, `tablet: ${p.what}`);
    pictures.push(...tabletPictures);
  }

  if (failures.length > 0 || o.keep === 'yes') {
    // The pictures beside the test's output, to look at.
    for (const p of pictures) {
      if (p.web) fs.writeFileSync(path.join(o.out, `web-${p.name}`), p.web);
      if (p.desktop) fs.writeFileSync(path.join(o.out, `desktop-${p.name}`), p.desktop);
      if (p.diff) fs.writeFileSync(path.join(o.out, `diff-${p.name}`), png.encode(p.diff));
    }
    if (download) fs.writeFileSync(path.join(o.out, `web-${download.name}`), download.bytes);
  }
  if (failures.length > 0) {
    console.log(`browser-tour: ${failures.length} check(s) failed; the pictures and logs are in ${o.out}`);
    return 1;
  }
  console.log('browser-tour: every check holds');
  return 0;
}

module.exports = {serve, findChromium};

if (require.main === module) {
  main().then((status) => process.exit(status), (e) => {
    console.error(e.stack || String(e));
    process.exit(2);
  });
}
