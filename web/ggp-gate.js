// The parental gate of the page: stands before anything that leaves the game (the shared
// picture), by the same rules and in the same words as the Android host's, which both read
// from the assets' HostTexts.txt. A grown-up adds two numbers written out in words in the
// browser's language (a question for a reader: a child of 4 to 8 can neither read nor add
// it) and enters the sum on a keypad whose digits are shuffled each time. A wrong answer or a
// cancel locks the gate for a few seconds. One gate at a time; while it is open no pointer or
// key reaches the game.
'use strict';

var GGPGate = {
  kTable: '/assets/HostTexts.txt',
  table: null,
  pending: null,  // what the open gate stands for; null when none is open
  question: null,
  typed: '',
  lockedUntil: -Infinity,
  veil: null,
  // The clock and the dice, which a test may replace.
  now: function () { return performance.now(); },
  random: function () { return Math.random(); },

  // "[section]" lines open a section, "key = value" lines fill it, "#" lines are comments.
  parse: function (text) {
    const table = {};
    let section = null;
    for (const raw of String(text).split('\n')) {
      const line = raw.trim();
      if (line === '' || line.startsWith('#')) continue;
      if (line.startsWith('[') && line.endsWith(']')) {
        section = table[line.slice(1, -1)] = {};
        continue;
      }
      const equals = line.indexOf(' = ');
      if (section === null || equals < 0) throw new Error('not an entry: ' + line);
      section[line.slice(0, equals)] = line.slice(equals + 3);
    }
    return table;
  },

  // The table from the page's assets, read once; null when it cannot be read.
  load: function () {
    if (GGPGate.table === null) {
      try {
        GGPGate.table = GGPGate.parse(Module.FS.readFile(GGPGate.kTable, {encoding: 'utf8'}));
      } catch (e) {
        console.error('game: ' + GGPGate.kTable + ' cannot be read: ' + e);
        GGPGate.table = {};
      }
    }
    return GGPGate.table.rules ? GGPGate.table : null;
  },

  // The language the table has for `wanted` (the browser's): its two letters, else English.
  language: function (table, wanted) {
    const language = String(wanted || 'en').slice(0, 2).toLowerCase();
    return table[language] && language !== 'rules' ? language : 'en';
  },

  // Two numbers whose ones carry, tens from the rules' range, and the ten digits shuffled.
  makeQuestion: function (rules, random) {
    const below = function (n) { return Math.floor(random() * n); };
    const tensFrom = Number(rules['tens-from']), tensTo = Number(rules['tens-to']);
    const onesA = 2 + below(8);
    const onesB = 10 - onesA + below(onesA);
    const tensA = tensFrom + below(tensTo - tensFrom + 1);
    const tensB = tensFrom + below(tensTo - tensFrom + 1);
    const keypad = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9];
    for (let i = keypad.length - 1; i > 0; --i) {
      const j = below(i + 1);
      const digit = keypad[i];
      keypad[i] = keypad[j];
      keypad[j] = digit;
    }
    return {terms: [tensA * 10 + onesA, tensB * 10 + onesB], keypad: keypad};
  },

  // The question in the language's words; null when the table lacks a word.
  asked: function (words, terms) {
    const a = words[String(terms[0])], b = words[String(terms[1])];
    if (a === undefined || b === undefined || words.question === undefined) return null;
    return words.question.replace('{a}', a).replace('{b}', b);
  },

  isAnswer: function (terms, typed) {
    const text = String(typed);
    return /^[0-9]{1,4}$/.test(text) && Number(text) === terms[0] + terms[1];
  },

  // Runs `then` only after a right answer; true when a gate is open afterwards. Asked again
  // while a gate is open, the open gate stands for the newer request (a second share offers
  // the newer picture); while the gate is locked nothing is asked.
  ask: function (then) {
    if (GGPGate.pending) {
      GGPGate.pending = then;
      return true;
    }
    if (GGPGate.now() < GGPGate.lockedUntil) {
      console.log('game: the parental gate is locked after a wrong answer or a cancel');
      return false;
    }
    const table = GGPGate.load();
    if (!table) return false;
    const question = GGPGate.makeQuestion(table.rules, GGPGate.random);
    const language = GGPGate.language(table, navigator.language);
    const words = table[language];
    const asked = GGPGate.asked(words, question.terms);
    if (asked === null) {
      console.error('game: the parental gate lacks the words for ' + question.terms.join(' and '));
      return false;
    }
    GGPGate.pending = then;
    GGPGate.question = question;
    GGPGate.typed = '';
    GGPGate.lockMs = Number(table.rules['lock-seconds']) * 1000;
    GGPGate.longest = Number(table.rules['longest-answer']);
    GGPGate.show(language, words, asked);
    return true;
  },

  show: function (language, words, asked) {
    const element = function (tag, className, text) {
      const e = document.createElement(tag);
      if (className) e.className = className;
      if (text !== undefined) e.textContent = text;
      return e;
    };
    const veil = GGPGate.veil = element('div');
    veil.id = 'ggp-gate';
    veil.setAttribute('role', 'dialog');
    veil.setAttribute('aria-modal', 'true');
    // The words' own language and direction: an Arabic question reads right to left.
    veil.lang = language;
    veil.dir = words.dir === 'rtl' ? 'rtl' : 'ltr';
    const box = element('div', 'ggp-gate-box');
    const title = element('h2', '', words.title);
    title.id = 'ggp-gate-title';
    veil.setAttribute('aria-labelledby', title.id);
    const answer = element('div', 'ggp-gate-answer');
    answer.setAttribute('aria-live', 'polite');
    answer.dir = 'ltr';
    const keys = element('div', 'ggp-gate-keys');
    keys.dir = 'ltr';
    const show = function () { answer.textContent = GGPGate.typed; };
    for (const digit of GGPGate.question.keypad) {
      const key = element('button', 'ggp-gate-key', String(digit));
      key.type = 'button';
      key.addEventListener('click', function () { GGPGate.type(String(digit)); show(); });
      keys.append(key);
    }
    const erase = element('button', 'ggp-gate-key ggp-gate-erase', '\u232b');
    erase.type = 'button';
    erase.addEventListener('click', function () { GGPGate.erase(); show(); });
    keys.append(erase);
    const ok = element('button', 'ggp-gate-ok', words.ok);
    ok.type = 'button';
    ok.addEventListener('click', GGPGate.answered);
    const cancel = element('button', 'ggp-gate-cancel', words.cancel);
    cancel.type = 'button';
    cancel.addEventListener('click', GGPGate.cancelled);
    const buttons = element('div', 'ggp-gate-buttons');
    buttons.append(cancel, ok);
    box.append(title, element('p', 'ggp-gate-question', asked), answer, keys, buttons);
    veil.append(box);
    // What happens on the gate stops at the gate: nothing above it hears it.
    for (const kind of GGPGate.kEvents) veil.addEventListener(kind, function (e) { e.stopPropagation(); });
    GGPGate.show.refresh = show;
    // Fingers already on the game are lifted as cancelled: the gate takes every event now.
    if (window.GGPPage && GGPPage.cancelFingers) GGPPage.cancelFingers();
    for (const kind of GGPGate.kEvents) window.addEventListener(kind, GGPGate.intercept, true);
    document.body.append(veil);
    ok.focus();
  },

  // Every kind of event through which the game hears a player.
  kEvents: ['pointerdown', 'pointermove', 'pointerup', 'pointercancel', 'mousedown', 'mousemove', 'mouseup', 'click',
            'dblclick', 'contextmenu', 'wheel', 'touchstart', 'touchmove', 'touchend', 'touchcancel', 'keydown',
            'keypress', 'keyup'],

  // While the gate is open, in the capture phase at the window: an event outside the gate
  // goes no further; keys are the gate's (digits, Backspace, Enter, Escape); events on the
  // gate reach its buttons and stop there.
  intercept: function (event) {
    const inside = GGPGate.veil && GGPGate.veil.contains(event.target);
    if (event.type === 'keydown') {
      GGPGate.key(event);
    } else if (!inside) {
      event.preventDefault();
    }
    if (!inside || event.type.startsWith('key')) event.stopImmediatePropagation();
  },

  key: function (event) {
    if (event.key === 'Tab' || event.key === ' ') return;  // moving among the gate's buttons
    event.preventDefault();
    if (event.repeat) return;
    if (/^[0-9]$/.test(event.key)) {
      GGPGate.type(event.key);
    } else if (event.key === 'Backspace') {
      GGPGate.erase();
    } else if (event.key === 'Enter') {
      GGPGate.answered();
      return;
    } else if (event.key === 'Escape') {
      GGPGate.cancelled();
      return;
    }
    GGPGate.show.refresh();
  },

  type: function (digit) {
    if (GGPGate.typed.length < GGPGate.longest) GGPGate.typed += digit;
  },

  erase: function () {
    GGPGate.typed = GGPGate.typed.slice(0, -1);
  },

  answered: function () {
    if (!GGPGate.pending) return;
    const then = GGPGate.pending;
    const right = GGPGate.isAnswer(GGPGate.question.terms, GGPGate.typed);
    GGPGate.close();
    if (right) {
      then();
    } else {
      GGPGate.lockedUntil = GGPGate.now() + GGPGate.lockMs;
    }
  },

  cancelled: function () {
    if (!GGPGate.pending) return;
    GGPGate.close();
    GGPGate.lockedUntil = GGPGate.now() + GGPGate.lockMs;
  },

  close: function () {
    for (const kind of GGPGate.kEvents) window.removeEventListener(kind, GGPGate.intercept, true);
    if (GGPGate.veil) GGPGate.veil.remove();
    GGPGate.veil = null;
    GGPGate.pending = null;
    GGPGate.question = null;
    GGPGate.typed = '';
  },
};
if (typeof window !== 'undefined') window.ggpGate = GGPGate;
if (typeof module !== 'undefined') module.exports = GGPGate;
