// A lost WebGL context in the page, mid-salon and mid-stroke in the spa: the script is played
// twice in headless Chromium, as it stands (each lose-context loses the canvas's context through
// WEBGL_lose_context and has it restored) and with a plain frame in place of each loss, and
// every shot of the first run must match the second's as the tour's pictures match (compare.js).
//   node lost-context.js --page DIR --script FILE --out DIR --modules DIR [--chromium PATH]
// Exit status 0 when every check holds, 1 when one fails (the pictures are then kept in
// --out), 2 when the test could not run at all.
'use strict';

const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const png = require('./png');
const compare = require('./compare');

const SIZE = '640x1136';
const RUN_LIMIT_S = 240;
const TYPES = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream'};

function options() {
  const o = {chromium: process.env.GGP_CHROMIUM || ''};
  const argv = process.argv.slice(2);
  for (let i = 0; i < argv.length; i += 2) {
    if (!argv[i].startsWith('--') || argv[i + 1] === undefined) throw new Error(`bad argument ${argv[i]}`);
    o[argv[i].slice(2)] = argv[i + 1];
  }
  for (const needed of ['page', 'script', 'out', 'modules', 'chromium']) {
    if (!o[needed]) throw new Error(`--${needed} is needed`);
  }
  return o;
}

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

// Both runs in one page, one after the other: {lost, plain}, each {status, log, files}.
async function runBoth(o, scripts, consoleLines) {
  const puppeteer = require(path.join(path.resolve(o.modules), 'puppeteer-core'));
  const server = await serve(o.page);
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'ggp-chromium-'));
  const args = [
    '--headless', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run', `--user-data-dir=${userDataDir}`,
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: o.chromium, headless: 'shell', args,
                                          protocolTimeout: RUN_LIMIT_S * 2 * 1000});
  try {
    const page = await browser.newPage();
    page.on('console', (m) => consoleLines.push(`${m.type()}: ${m.text()}`));
    page.on('pageerror', (e) => consoleLines.push(`pageerror: ${e.message}`));
    const [width, height] = SIZE.split('x').map(Number);
    await page.setViewport({width, height});
    await page.goto(`http://127.0.0.1:${server.address().port}/`, {waitUntil: 'load'});
    await page.waitForFunction('window.ggpReady === true', {timeout: 120000, polling: 200});
    const runs = page.evaluate(async (lost, plain, size) => {
      const base64 = (bytes) => {
        let s = '';
        for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        return btoa(s);
      };
      const run = async (script) => {
        const result = await window.ggpRunScript(script, {size, lang: 'en', seed: 1, start: 'LevelSelection', girl: 1});
        const files = {};
        for (const [name, bytes] of Object.entries(result.files || {})) files[name] = base64(bytes);
        return {status: result.status, log: result.log, files};
      };
      return {lost: await run(lost), plain: await run(plain)};
    }, scripts.lost, scripts.plain, SIZE);
    let timer;
    const stalled = new Promise((resolve, reject) => {
      timer = setTimeout(() => reject(new Error(`the page's runs did not end within ${RUN_LIMIT_S} s`)), RUN_LIMIT_S * 1000);
    });
    try {
      return await Promise.race([runs, stalled]);
    } finally {
      clearTimeout(timer);
    }
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(userDataDir, {recursive: true, force: true});
  }
}

function decodedFiles(run) {
  const files = {};
  for (const [name, b64] of Object.entries(run.files)) files[name] = Buffer.from(b64, 'base64');
  return files;
}

async function main() {
  const o = options();
  fs.rmSync(o.out, {recursive: true, force: true});
  fs.mkdirSync(o.out, {recursive: true});
  const lost = fs.readFileSync(o.script, 'utf8');
  const plain = lost.replace(/^lose-context\s*$/mg, 'wait 0.0166667');
  const losses = (lost.match(/^lose-context\s*$/mg) || []).length;
  const consoleLines = [];
  let runs;
  const started = Date.now();
  try {
    if (losses === 0) throw new Error(`${o.script} loses no context`);
    runs = await runBoth(o, {lost, plain}, consoleLines);
    console.log(`lost-context: both runs ${((Date.now() - started) / 1000).toFixed(1)} s`);
  } catch (e) {
    fs.writeFileSync(path.join(o.out, 'browser-console.txt'), consoleLines.join('\n') + '\n');
    console.error(`lost-context: could not run: ${e.stack || e}`);
    return 2;
  }
  fs.writeFileSync(path.join(o.out, 'browser-console.txt'), consoleLines.join('\n') + '\n');
  fs.writeFileSync(path.join(o.out, 'lost.jsonl'), runs.lost.log);
  fs.writeFileSync(path.join(o.out, 'plain.jsonl'), runs.plain.log);

  const failures = [];
  const check = (ok, what) => {
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
    if (!ok) failures.push(what);
  };
  check(runs.lost.status === 0, `the run with ${losses} lost context(s) ended with status ${runs.lost.status}`);
  check(runs.plain.status === 0, `the run without ended with status ${runs.plain.status}`);
  const uncaught = consoleLines.filter((l) => l.startsWith('pageerror:'));
  check(uncaught.length === 0, `the page raised ${uncaught.length} uncaught error(s)${uncaught.length ? ': ' + uncaught[0] : ''}`);
  const given = runs.lost.log.split('\n').filter((l) => l.includes('pixels were lost'));
  check(given.length === 0, `nothing drawn offscreen was given up${given.length ? ': ' + given[0] : ''}`);
  const plainFiles = decodedFiles(runs.plain), lostFiles = decodedFiles(runs.lost);
  const pictures = compare.pictures(plainFiles, lostFiles);
  for (const p of pictures) check(p.ok, `${p.what.replace(/^([^:]+):/, '$1 with the loss against without:')}`);
  if (failures.length > 0) {
    for (const p of pictures) {
      if (p.web) fs.writeFileSync(path.join(o.out, `lost-${p.name}`), p.web);
      if (p.desktop) fs.writeFileSync(path.join(o.out, `plain-${p.name}`), p.desktop);
      if (p.diff) fs.writeFileSync(path.join(o.out, `diff-${p.name}`), png.encode(p.diff));
    }
    console.log(`lost-context: ${failures.length} check(s) failed; the pictures and logs are in ${o.out}`);
    return 1;
  }
  console.log('lost-context: every check holds');
  return 0;
}

main().then((status) => process.exit(status), (e) => {
  console.error(e.stack || String(e));
  process.exit(2);
});
