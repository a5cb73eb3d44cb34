// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz page as the browser checks meet it: the answer buttons found on the screen,
// and an answer's notice judged against the table of states.
import assert from 'node:assert/strict';
import { questionOf, saysFigure, spokenNames } from './spoken.mjs';
import { readTable } from './table.mjs';

export const table = readTable();
export const names = spokenNames(table);
// Each state's spoken name by its name in the table.
export const spokenOf = new Map([...names].map(([spoken, name]) => [name, spoken]));

// The design's green (logic/DesignColours.h).
export const clGreen = [0, 128, 0];

// The answer buttons' middles, in window coordinates, found on the screen: the first
// two bands of rows, down the left of the quiz page, that are not the page's green.
export async function answerButtons(program) {
  const pixels = await program.pixels();
  const s = pixels.scale;
  const x = 30;
  const bands = [];
  let top = -1;
  for (let y = 20; y < 140; ++y) {
    const green = pixels.at(x * s, y * s).every((c, i) => Math.abs(c - clGreen[i]) <= 2);
    if (!green && top < 0) top = y;
    if (green && top >= 0) {
      if (y - top >= 15) bands.push({ x: 192, y: Math.round((top + y) / 2) });
      top = -1;
    }
  }
  assert.ok(bands.length >= 2, `the two answer buttons are not where the quiz page has them (${JSON.stringify(bands)})`);
  return bands.slice(0, 2);
}

// Checks an answer's notice against the question it answers; resolves to the next question.
export function judge(notice, question, choice) {
  const [first, second] = question.names.map((name) => table.get(name)[question.kind]);
  const right = choice === 1 ? first > second : !(first > second);
  const sentences = notice.split('. ');
  assert.equal(sentences[0], right ? 'Správne' : 'Nesprávne',
    `answer ${choice} to "${question.names.join(' / ')}" (${first} / ${second}): "${notice}"`);
  assert.equal(sentences[1], question.kind === 'area' ? 'Rozloha' : 'Počet obyvateľov', notice);
  question.names.forEach((name, i) => {
    const problem = saysFigure(sentences[2 + i], spokenOf.get(name), table.get(name)[question.kind], question.kind);
    assert.equal(problem, null, problem);
  });
  return questionOf(notice, names);
}

export const isVerdict = (text) => /^(Správne|Nesprávne)\. /.test(text);
export const startQuestion = (said) => questionOf(said.find((text) => text.includes('?')), names);
