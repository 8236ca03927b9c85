// What the web page's gate does by the table's rules and words, written out line for line as
// the Android gate's (tests/bridge/java/.../GateTranscript.java) writes it.
//   node gate-transcript.js HostTexts.txt
'use strict';

const fs = require('fs');
const path = require('path');
const gate = require(path.join(__dirname, '../../web/ggp-gate.js'));

const table = gate.parse(fs.readFileSync(process.argv[2], 'utf8'));
const rules = table.rules;
const out = [];
const sortedEntries = Object.keys(rules).sort().map((k) => `${k}=${rules[k]}`);
out.push(`rules {${sortedEntries.join(', ')}}`);
// The page's own dice: so many draws make every question the rules allow, whatever they fall.
const random = Math.random;
const pairs = new Set();
const keypads = new Set();
let permutations = true;
for (let i = 0; i < 200000; ++i) {
  const q = gate.makeQuestion(rules, random);
  pairs.add(q.terms[0] * 100 + q.terms[1]);
  const keys = q.keypad.join('');
  keypads.add(keys);
  permutations = permutations && q.keypad.slice().sort().join('') === '0123456789';
}
const sorted = Array.from(pairs).sort((a, b) => a - b);
out.push(`questions ${sorted.length}:` + sorted.map((p) => ` ${Math.floor(p / 100)}+${p % 100}`).join(''));
out.push(`keypads of the ten digits ${permutations}, shuffled ${keypads.size > 1000}`);
for (const language of Object.keys(table).filter((l) => l !== 'rules').sort()) {
  const words = table[language];
  out.push(`${language} ${words.dir} | ${words.title} | ${words.ok} | ${words.cancel}`);
  for (const p of sorted) {
    out.push(`${language} ${Math.floor(p / 100)}+${p % 100} ${gate.asked(words, [Math.floor(p / 100), p % 100])}`);
  }
}
for (const typed of ['92', '092', '91', '', '9 2', '\u0669\u0662', '99999', '-92', '+92', '92a']) {
  out.push(`answer '${typed}' to 34+58: ${gate.isAnswer([34, 58], typed)}`);
}
for (const wanted of ['fr', 'ar-EG', 'pt-BR', '', 'zh-Hant', 'EN-gb', 'rules', 'x']) {
  out.push(`language for '${wanted}': ${gate.language(table, wanted)}`);
}
process.stdout.write(out.join('\n') + '\n');
