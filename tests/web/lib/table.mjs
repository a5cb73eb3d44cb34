// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of states as data/CountryTable.h holds it, one row a line, read from the
// source tree: the checks judge the program's verdicts by the table's own figures.
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const TableFile = fileURLToPath(new URL('../../../data/CountryTable.h', import.meta.url));
const Row = /^\s*\{("(?:[^"\\]|\\.)*"(?:,\s*"(?:[^"\\]|\\.)*")*)\},?\s*$/;

const figure = (text) => Number(text.replace(/ /g, ''));

// name -> { name, english, area, population, capital, region }, figures as numbers.
export function readTable() {
  const states = new Map();
  for (const line of readFileSync(TableFile, 'utf8').split('\n')) {
    const match = Row.exec(line);
    if (!match) continue;
    const cells = JSON.parse(`[${match[1]}]`);
    if (cells.length !== 7) continue;
    const [name, english, area, population, capital, , region] = cells;
    states.set(name, { name, english, area: figure(area), population: figure(population), capital, region });
  }
  if (states.size === 0) throw new Error(`no rows read from ${TableFile}`);
  return states;
}
