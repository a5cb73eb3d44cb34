// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The notices' texts taken apart: the states a question names, the verdict that opens
// an answer's notice. Names are said with their abbreviations written out, by the
// words logic/SpokenText.cpp holds, read from there.
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const SpokenTextFile = fileURLToPath(new URL('../../../logic/SpokenText.cpp', import.meta.url));

export const AreaQuestion = 'Ktorý z daných štátov má väčšiu rozlohu?';
export const PopulationQuestion = 'Ktorý z daných štátov má viac obyvateľov?';

function spokenWords() {
  const source = readFileSync(SpokenTextFile, 'utf8');
  const words = [...source.matchAll(/\{"([^"]+)", "([^"]+)"\}/g)].map((m) => [m[1], m[2]]);
  if (words.length === 0) throw new Error(`no written-out words found in ${SpokenTextFile}`);
  return new Map(words);
}

// Each state's spoken name -> the table's name.
export function spokenNames(table) {
  const words = spokenWords();
  const names = new Map();
  for (const name of table.keys())
    names.set(name.split(' ').map((word) => words.get(word) ?? word).join(' '), name);
  return names;
}

// The question a notice ends with: { kind: 'area' | 'population', names: [table names] }.
export function questionOf(notice, names) {
  for (const [question, kind] of [[AreaQuestion, 'area'], [PopulationQuestion, 'population']]) {
    const at = notice.lastIndexOf(question);
    if (at < 0) continue;
    const said = notice.slice(at + question.length).trim().replace(/\.$/, '').split('. ');
    if (said.length !== 2) throw new Error(`not two states after the question: "${notice}"`);
    return {
      kind,
      names: said.map((name) => {
        const row = names.get(name);
        if (!row) throw new Error(`no state is said "${name}" (in "${notice}")`);
        return row;
      }),
    };
  }
  throw new Error(`no question in "${notice}"`);
}

const NumeralWords = new Map([
  ['jeden', 1], ['jedna', 1], ['jedno', 1],
  ['dve', 2], ['dvaja', 2], ['traja', 3], ['štyria', 4],
]);

const numeral = (word) => (NumeralWords.has(word) ? NumeralWords.get(word) : /^\d+$/.test(word) ? Number(word) : NaN);

// The figures a notice may say for VALUE: in tenths of the unit it is scaled to, both
// roundings where the value lies on a half (the program rounds in extended precision).
export function magnitudeOf(value) {
  const [unit, scale] = value >= 1e9 ? [1e9, 'billions'] : value >= 1e6 ? [1e6, 'millions']
    : value >= 1e3 ? [1e3, 'thousands'] : [1, 'units'];
  if (unit === 1) return { scale, tenths: [value * 10] };
  const exact = (value / unit) * 10;
  const tenths = Math.abs(exact - Math.floor(exact) - 0.5) < 1e-6
    ? [Math.floor(exact), Math.ceil(exact)] : [Math.round(exact)];
  return { scale, tenths };
}

const ScaleWords = { units: null, thousands: /^tisíc/, millions: /^milión/, billions: /^miliar|^miliárd/ };

// Whether SENTENCE ("Mongolsko má jedna celá šesť ...") says VALUE of MEASURE for NAME.
export function saysFigure(sentence, spokenName, value, measure) {
  const start = [`${spokenName} má `, `${spokenName} majú `].find((s) => sentence.startsWith(s));
  if (!start) return `"${sentence}" does not begin with ${spokenName}`;
  const words = sentence.slice(start.length).split(' ');
  let whole = numeral(words[0]);
  let next = 1;
  let tenth = 0;
  if (words[1]?.startsWith('cel')) {
    tenth = numeral(words[2]);
    next = 4; // "celých" T "desatín"
  }
  const { scale, tenths } = magnitudeOf(value);
  if (!tenths.includes(whole * 10 + tenth))
    return `"${sentence}" says ${whole},${tenth} for ${value} (expected ${tenths.map((t) => t / 10).join(' or ')})`;
  const rest = words.slice(next);
  const scaleWord = ScaleWords[scale];
  if (scaleWord && !scaleWord.test(rest[0] ?? '')) return `"${sentence}" lacks the ${scale} for ${value}`;
  const unitWord = measure === 'area' ? /kilomet/ : /obyvate/;
  if (!unitWord.test(rest.join(' '))) return `"${sentence}" does not say the ${measure}'s unit`;
  return null;
}
