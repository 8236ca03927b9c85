// The page's parental gate in a real browser: while it is open no pointer or key reaches the
// game (a finger already down is lifted as cancelled), it asks in words on a shuffled keypad,
// a wrong answer or a cancel locks it for five seconds, and an Arabic question is laid out
// right to left in its own language.
//   node browser-gate.js --page DIR --modules DIR [--chromium PATH]
// Exit status 0 when every check holds, 1 when one fails, 2 when the test could not run.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const {serve, findChromium} = require('./browser-tour');

function options() {
  const o = {chromium: process.env.GGP_CHROMIUM || ''};
  const argv = process.argv.slice(2);
  for (let i = 0; i < argv.length; i += 2) o[argv[i].replace(/^--/, '')] = argv[i + 1];
  if (!o.page || !o.modules) throw new Error('--page and --modules are needed');
  return o;
}

// A page of the game with the browser's language `language`, its calls into the game
// recorded (all but the frames), the gate's clock in the test's hand.
async function openPage(browser, address, language) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument((lang) => {
    Object.defineProperty(Navigator.prototype, 'language', {get: () => lang});
  }, language);
  await page.setViewport({width: 640, height: 1136});
  await page.goto(address, {waitUntil: 'load'});
  // Ready, and the first frame drawn: the loading note no longer covers the canvas.
  await page.waitForFunction('window.ggpReady === true && window.ggpFirstFrameMs !== undefined',
                             {timeout: 120000, polling: 200});
  await page.evaluate(() => {
    window.gameHeard = [];
    const call = GGPPage.call;
    GGPPage.call = function (name, types, args) {
      if (name !== 'ggp_frame') window.gameHeard.push([name].concat(args || []).join(' '));
      return call.apply(this, arguments);
    };
    window.gateClock = 1000;
    window.ggpGate.now = () => window.gateClock;
  });
  return page;
}

async function main() {
  const o = options();
  const puppeteer = require(path.join(path.resolve(o.modules), 'puppeteer-core'));
  const server = await serve(o.page);
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'ggp-chromium-'));
  const args = ['--headless', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
                '--disable-background-networking', `--user-data-dir=${userDataDir}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: findChromium(o.chromium), headless: 'shell', args});
  const failures = [];
  const check = (ok, what) => {
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
    if (!ok) failures.push(what);
  };
  try {
    const address = `http://127.0.0.1:${server.address().port}/`;
    const page = await openPage(browser, address, 'en-US');
    const heard = () => page.evaluate(() => window.gameHeard.splice(0));
    const ask = () => page.evaluate(() => window.ggpGate.ask(() => { window.granted = true; }));
    const clock = (ms) => page.evaluate((t) => { window.gateClock = t; }, ms);
    const shown = () => page.evaluate(() => {
      const veil = document.getElementById('ggp-gate');
      if (!veil) return null;
      return {
        question: veil.querySelector('.ggp-gate-question').textContent,
        keys: Array.from(veil.querySelectorAll('.ggp-gate-key')).map((k) => k.textContent),
        terms: window.ggpGate.question.terms,
        lang: veil.lang,
        dir: veil.dir,
        title: veil.querySelector('h2').textContent,
      };
    });
    const press = (label) => page.evaluate((l) => {
      const keys = Array.from(document.querySelectorAll('#ggp-gate button'));
      keys.find((k) => k.textContent === l || k.className === l).click();
    }, label);

    // A finger on the game, then the gate opens over it.
    await page.mouse.move(320, 700);
    await page.mouse.down();
    await page.mouse.move(330, 710);
    check((await heard()).some((c) => c.startsWith('ggp_touch 0 0')), 'the game hears a finger before the gate');
    check(await ask(), 'the gate opens');
    check((await heard()).some((c) => c.startsWith('ggp_touch 3 0')), 'the finger on the game is lifted as cancelled');
    const first = await shown();

    // Everything a child's hands can do meanwhile, on the veil, the canvas and the keys.
    await page.mouse.move(300, 600);
    await page.mouse.up();
    await page.mouse.click(20, 20);
    await page.mouse.click(320, 1100);
    await page.touchscreen.tap(600, 1000);
    await page.mouse.wheel({deltaY: 300});
    await page.keyboard.press('Backspace');
    await page.keyboard.press('ArrowLeft');
    await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      const at = {bubbles: true, clientX: 300, clientY: 500, pointerId: 9, pointerType: 'touch', isPrimary: true};
      canvas.dispatchEvent(new PointerEvent('pointerdown', at));
      canvas.dispatchEvent(new PointerEvent('pointerup', at));
      document.body.dispatchEvent(new KeyboardEvent('keydown', {key: 'Escape', bubbles: true}));
    });
    const leaked = await heard();
    check(leaked.length === 0, `no pointer or key reaches the game while the gate is open (heard: ${leaked.join(', ')})`);
    check((await shown()) === null, 'the Escape key cancels the gate');

    // The question is for a reader, its keypad shuffled; a cancel locks for five seconds.
    check(first && !/[0-9]/.test(first.question) && /^What is [a-z-]+ plus [a-z-]+\?/.test(first.question),
          `the question is in words: ${first && first.question}`);
    check(first && first.keys.length === 11 && first.keys.slice().sort().join('') === '0123456789\u232b',
          'the keypad has the ten digits and the key that takes one back');
    await clock(5999);
    check(!(await ask()), 'a cancel locks the gate');
    await clock(6000);
    check(await ask(), 'for five seconds');
    const second = await shown();
    check(second.keys.join('') !== first.keys.join('') || second.terms.join() !== first.terms.join(),
          'a new question and keypad each time');
    const sum = second.terms[0] + second.terms[1];
    await page.keyboard.type(String(sum + 1));
    await page.keyboard.press('Enter');
    check(!(await page.evaluate(() => window.granted === true)), 'a wrong answer lets nothing through');
    await clock(10999);
    check(!(await ask()), 'and locks the gate');
    await clock(11000);
    check(await ask(), 'for five seconds');
    await press('ggp-gate-cancel');
    await clock(16000);
    check(await ask(), 'the gate opens again after a cancel');
    const third = await shown();
    for (const digit of String(third.terms[0] + third.terms[1])) await press(digit);
    check(await ask(), 'one gate at a time: asked again, the open gate stands');
    check((await page.evaluate(() => document.querySelectorAll('#ggp-gate').length)) === 1, 'and no second opens');
    await press('ggp-gate-ok');
    check(await page.evaluate(() => window.granted === true), 'the right sum on the keypad lets it through');
    await page.mouse.click(320, 700);
    check((await heard()).some((c) => c.startsWith('ggp_touch 0')), 'once the gate is gone the game hears again');

    const arabic = await openPage(browser, address, 'ar-EG');
    await arabic.evaluate(() => window.ggpGate.ask(() => {}));
    const asked = await arabic.evaluate(() => {
      const veil = document.getElementById('ggp-gate');
      return {lang: veil.lang, dir: veil.dir, question: veil.querySelector('.ggp-gate-question').textContent,
              start: getComputedStyle(veil.querySelector('.ggp-gate-question')).direction};
    });
    check(asked.lang === 'ar' && asked.dir === 'rtl' && asked.start === 'rtl',
          `the Arabic gate is marked Arabic and right to left (${asked.lang}, ${asked.dir}, ${asked.start})`);
    check(asked.question.startsWith('كم يساوي') && !/[0-9]/.test(asked.question), `in Arabic words: ${asked.question}`);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(userDataDir, {recursive: true, force: true});
  }
  if (failures.length > 0) {
    console.log(`browser-gate: ${failures.length} check(s) failed`);
    return 1;
  }
  console.log('browser-gate: every check holds');
  return 0;
}

main().then((status) => process.exit(status), (e) => {
  console.error(e.stack || String(e));
  process.exit(2);
});
