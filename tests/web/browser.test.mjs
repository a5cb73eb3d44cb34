// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser build's program in the engine of the run (tests/web/lib/engines.mjs):
// its window, the quiz answered by clicks and keys, the settings, the information page
// by every kind of input, the decimal separator of the browser's language, the error
// box, the page's live region (in Chromium as its accessibility tree holds it), and the
// shipped page offline. Any error in a page's console fails the check it came in.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { lacks } from './lib/engines.mjs';
import { openProgram, WindowHeight, WindowWidth } from './lib/program.mjs';
import { answerButtons, clGreen, clSkyBlue, isVerdict, judge, names, startQuestion, table } from './lib/quiz.mjs';
import { checksSession, shippedFolder, startSession } from './lib/session.mjs';
import { questionOf } from './lib/spoken.mjs';

// The run's browser, started when a check first needs it: a group whose checks bring
// their own starts none.
const { shared: sharedSession, warnings, withProgram } = checksSession();

const sameColour = (actual, expected, what) =>
  assert.ok(actual.every((c, i) => Math.abs(c - expected[i]) <= 2), `${what}: ${actual} is not ${expected}`);

describe('the window', () => {
  for (const scale of [1, 2]) {
    test(`is 392 × 266 CSS pixels, green with the sky-blue credit line, sharp at ${scale}× the density`,
      { skip: scale !== 1 && lacks('density') }, async () => {
        await withProgram({ scale }, async (program) => {
          const canvas = program.canvas;
          assert.equal(canvas.width, WindowWidth);
          assert.equal(canvas.height, WindowHeight);
          assert.deepEqual(canvas.backing, [WindowWidth * scale, WindowHeight * scale], 'the canvas backing');
          const pixels = await program.pixels();
          const at = (x, y) => pixels.at(Math.round(x * scale), Math.round(y * scale));
          // The band above the pages, and the credit line's ends, clear of its text.
          for (const [x, y] of [[4, 3], [196, 2], [388, 5]]) sameColour(at(x, y), clGreen, `the green band at ${x}, ${y}`);
          for (const [x, y] of [[3, 259], [388, 262]]) sameColour(at(x, y), clSkyBlue, `the credit line at ${x}, ${y}`);
        });
      });
  }
});

describe('the quiz', () => {
  test('twenty answers by click and by keys, each verdict and figure as the table has it', async () => {
    await withProgram({}, async (program) => {
      let question = startQuestion(await program.said());
      const buttons = await answerButtons(program);
      let focused = 0; // the answer button with the keyboard focus, 0 for neither
      for (let round = 0; round < 20; ++round) {
        const choice = 1 + ((round * 7) % 3 === 1 ? 1 : round % 2);
        const count = (await program.said()).length;
        if (round % 2 === 0) {
          await program.click(buttons[choice - 1].x, buttons[choice - 1].y);
          focused = choice; // a click focuses the button
        } else {
          // The buttons are named after the states they answer with, as they are written.
          const captions = question.names.map((name) => `${name}, button`);
          for (let presses = 0; focused !== choice; ++presses) {
            assert.ok(presses < 4, `Tab did not reach button ${choice}: ${JSON.stringify((await program.said()).slice(-6))}`);
            const before = (await program.said()).length;
            if (focused === 2 && choice === 1) await program.press('Tab', ['Shift']);
            else await program.press('Tab');
            const heard = await program.nextNotice(before, (text) => text.endsWith(', button') || text.endsWith(', tab'), 'focus');
            focused = captions.indexOf(heard) + 1;
          }
          await program.press(round % 4 === 1 ? 'Space' : 'Enter');
        }
        const notice = await program.heard(count, isVerdict, 'verdict');
        question = judge(notice, question, choice);
      }
    });
  });

  test('the settings page sets the kind of the next question', async () => {
    await withProgram({}, async (program) => {
      const buttons = await answerButtons(program);
      // The radio column: Rozloha, Počet obyvateľov, Náhodný výber (checked at start).
      for (const [item, kind, moves] of [['Rozloha', 'area', ['ArrowUp', 'ArrowUp']],
        ['Počet obyvateľov', 'population', ['ArrowDown']]]) {
        await turnPage(program, 'ArrowRight', 'Nastavenia');
        await pressUntil(program, 'Tab', (text) => text.includes(', radio'), 'the radio column');
        for (const key of moves) {
          const count = (await program.said()).length;
          await program.press(key);
          await program.nextNotice(count, (text) => text.includes(', radio'), `the item after ${key}`);
        }
        await program.press('Space');
        const said = await program.said();
        assert.ok(said.at(-1).startsWith(`${item}, radio`), `${item} has not the focus: ${JSON.stringify(said.slice(-3))}`);
        await turnPage(program, 'ArrowLeft', 'Porovnaj štáty');
        // The question on screen was posed before; the one after the next answer is of the new kind.
        for (const choice of [1, 2]) {
          const count = (await program.said()).length;
          await program.click(buttons[choice - 1].x, buttons[choice - 1].y);
          const notice = await program.heard(count, isVerdict, 'verdict');
          assert.equal(questionOf(notice, names).kind, kind, `after choosing ${item}: "${notice}"`);
        }
      }
    });
  });
});

describe('the information page', () => {
  test('states chosen by arrows and typed letters', async () => {
    await withProgram({}, async (program) => {
      await openStateList(program);
      for (const [keys, state] of [[['ArrowDown'], 'Afganistan'], [['End'], 'Zimbabwe'],
        ['slov', 'Slovensko'], [['Home'], 'Afganistan'], [['ArrowDown'], 'Albánsko']]) {
        const count = (await program.said()).length;
        if (typeof keys === 'string') await program.type(keys);
        else for (const key of keys) await program.press(key);
        const heard = await program.heard(count, (text) => text.startsWith(`${state}.`), `${state}'s notice`);
        assert.ok(heard.startsWith(`${state}. `), `the live region after ${[keys].flat().join('')}: "${heard}"`);
        checkProfile(heard, state);
        // The next letters begin a new search.
        await new Promise((resolve) => setTimeout(resolve, 1000));
      }
    });
  });

  test('a state chosen by an on-screen keyboard\'s text', { skip: lacks('insertText') }, async () => {
    await withProgram({}, async (program) => {
      await openStateList(program);
      // An on-screen keyboard's or an input method's text comes as input events alone.
      const count = (await program.said()).length;
      await program.insertText('čí');
      const heard = await program.heard(count, (text) => text.startsWith('Čína.'), 'Čína\'s notice');
      assert.ok(heard.startsWith('Čína. '), `the live region after the inserted "čí": "${heard}"`);
      checkProfile(heard, 'Čína');
    });
  });

  test('a tap opens the state list and a tap on an item chooses it', { skip: lacks('touch') }, async () => {
    await withProgram({ touch: true }, async (program) => {
      const buttons = await answerButtons(program);
      const pageTop = buttons[0].y - 60; // the first button's middle is 60 pixels down its page
      await turnPage(program, 'ArrowRight', 'Nastavenia');
      await turnPage(program, 'ArrowRight', 'Informácie o štátoch');
      let count = (await program.said()).length;
      await program.tap(200, pageTop + 26);
      await program.nextNotice(count, () => true, 'anything after the tap on the list');
      // The open list's rows are 13 pixels high, the first below the list's box or over it.
      await new Promise((resolve) => setTimeout(resolve, 500));
      count = (await program.said()).length;
      await program.tap(200, pageTop + 26 + 13 * 3);
      const heard = await program.heard(count, (text) => names.has(text.split('. ')[0]), 'a state\'s notice');
      const state = names.get(heard.split('. ')[0]);
      checkProfile(heard, state);
    });
  });
});

// The information page, with the focus on its state list.
async function openStateList(program) {
  await turnPage(program, 'ArrowRight', 'Nastavenia');
  await turnPage(program, 'ArrowRight', 'Informácie o štátoch');
  await pressUntil(program, 'Tab', (text) => text.includes(', zoznam'), 'the state list');
}

// A state's notice: its name, then its area as the table has it.
function checkProfile(notice, state) {
  const row = table.get(state);
  assert.ok(row, `no state ${state}`);
  assert.ok(notice.includes(` ${row.area} kilomet`), `${state}'s area, ${row.area}, in "${notice}"`);
}


// Presses KEY until a notice that PREDICATE accepts comes, a few times at most.
async function pressUntil(program, key, predicate, what, modifiers = []) {
  for (let attempt = 0; attempt < 8; ++attempt) {
    const count = (await program.said()).length;
    await program.press(key, [...modifiers]);
    try {
      await program.nextNotice(count, () => true, what);
      await new Promise((resolve) => setTimeout(resolve, 100));
      const said = (await program.said()).slice(count);
      const found = said.find(predicate);
      if (found) return found;
    } catch (error) {
      if (attempt === 7) throw error;
    }
  }
  throw new Error(`${key} never brought ${what}: ${JSON.stringify((await program.said()).slice(-8))}`);
}

// Ctrl+Shift+Right or Left, to the page TITLE, told by its notice.
async function turnPage(program, arrow, title) {
  const count = (await program.said()).length;
  await program.press(arrow, ['Control', 'Shift']);
  // With the focus left on the tabs, the notice says what the page holds, not its name.
  return program.nextNotice(count, () => true, `the page ${title}'s notice`);
}

// The result line of an answered state whose figure has tenths, read off the screen:
// its separator is a comma when the glyph before the closing parenthesis reaches below
// the baseline but starts low, a full stop stays on the baseline, and the opening
// parenthesis, the glyph there without tenths, reaches the top. Resolves to ',' or '.'.
async function separatorOnScreen(program) {
  const buttons = await answerButtons(program);
  const pageTop = buttons[0].y - 60;
  for (let round = 0; round < 30; ++round) {
    const count = (await program.said()).length;
    await program.click(buttons[0].x, buttons[0].y);
    const sentences = (await program.heard(count, isVerdict, 'verdict')).split('. ');
    const line = [2, 3].findIndex((i) => / cel/.test(sentences[i]));
    if (line < 0) continue;
    await new Promise((resolve) => setTimeout(resolve, 300));
    return glyphBeforeParenthesis(await program.pixels(), pageTop + 176 + 16 * line);
  }
  throw new Error('thirty answers without a figure in tenths');
}

function glyphBeforeParenthesis(pixels, top) {
  const s = pixels.scale;
  const ink = (x, y) => pixels.at(x, y).every((c) => c < 60); // black text on green
  const rows = [Math.round((top - 2) * s), Math.round((top + 15) * s)];
  const columns = [];
  for (let x = Math.round(200 * s); x < Math.round(392 * s); ++x) {
    let first = -1;
    let last = -1;
    for (let y = rows[0]; y < rows[1]; ++y) {
      if (!ink(x, y)) continue;
      if (first < 0) first = y;
      last = y;
    }
    columns.push({ x, first, last });
  }
  const inked = columns.filter((c) => c.first >= 0);
  assert.ok(inked.length > 0, 'no result line on the screen');
  // The baseline: the bottom most columns of ink share.
  const bottoms = new Map();
  for (const c of inked) bottoms.set(c.last, (bottoms.get(c.last) ?? 0) + 1);
  const baseline = [...bottoms].sort((a, b) => b[1] - a[1])[0][0];
  const capTop = Math.min(...inked.map((c) => c.first));
  // Glyphs that reach below the baseline, as runs of columns.
  const below = [];
  for (const c of columns) {
    const descends = c.first >= 0 && c.last > baseline;
    const run = below.at(-1);
    if (descends && run && run.end === c.x - 1) {
      run.end = c.x;
      run.top = Math.min(run.top, c.first);
    } else if (descends) below.push({ start: c.x, end: c.x, top: c.first });
  }
  assert.ok(below.length >= 2, `no parentheses found in the result line (${JSON.stringify(below)})`);
  return below.at(-2).top > capTop + (baseline - capTop) / 2 ? ',' : '.';
}

describe('the decimal separator', () => {
  for (const [lang, separator] of [['sk-SK', ','], ['en-US', '.']]) {
    test(`is "${separator}" in the result lines under --lang=${lang}`, { skip: lacks('separatorGlyphs') }, async () => {
      // The run's browser reads Slovak; another language needs a browser of its own.
      const where = lang === 'sk-SK' ? await sharedSession() : await startSession({ lang });
      try {
        await withProgram({ scale: 2 }, async (program) => {
          const language = await program.page.evaluate(() => navigator.language);
          console.log(`# --lang=${lang}: navigator.language is ${language}`);
          assert.equal(language, lang, 'the browser\'s language');
          assert.equal(await separatorOnScreen(program), separator);
        }, where);
      } finally {
        if (lang !== 'sk-SK') await where.close();
      }
    });
  }
});

describe('the error box', () => {
  test('a conversion error\'s box is heard, Enter closes it, and the quiz carries on', async () => {
    await withProgram({ program: 'globina_conversion_error' }, async (program) => {
      const heard = await program.heard(0, (text) => text.includes('is not a valid integer value'), 'the error box');
      assert.match(heard, /^'542O000' is not a valid integer value\. OK, tlačidlo$/);
      const count = (await program.said()).length;
      await program.press('Enter');
      await program.nextNotice(count, () => true, 'the window\'s focus again');
      await new Promise((resolve) => setTimeout(resolve, 300));
      const buttons = await answerButtons(program);
      const before = (await program.said()).length;
      await program.click(buttons[1].x, buttons[1].y);
      const verdict = await program.heard(before, isVerdict, 'a verdict after the box');
      judge(verdict, startQuestion(await program.said()), 2);
    });
  });
});

describe('offline', () => {
  const shipped = shippedFolder();
  test('the shipped page runs again from its service worker once the server has stopped',
    { skip: shipped ? false : 'no shipped folder (build-web/packaging/web/globina-VERSION-web) with its page and service worker' }, async () => {
      const where = await startSession({ folders: [shipped] });
      try {
        const program = await openProgram(where.browser, where.url, {});
        try {
          await program.page.waitForFunction(async () => {
            const registration = await navigator.serviceWorker?.getRegistration();
            return registration?.active?.state === 'activated';
          }, { timeout: 60000 });
          if (!(await program.page.evaluate(() => navigator.serviceWorker.controller !== null)))
            await program.page.reload({ waitUntil: 'load' });
          await program.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
          // The page reloaded under the worker loads the program before the server stops:
          // a download cut short is an error in its console.
          await program.page.waitForFunction(() => window.globinaSaid.length > 0, { timeout: 60000 });
          await where.server.close();
          await program.page.reload({ waitUntil: 'load' });
          await program.page.waitForFunction(() => window.globinaSaid.length > 0, { timeout: 60000 });
          await program.locate();
          const buttons = await answerButtons(program);
          const question = startQuestion(await program.said());
          const count = (await program.said()).length;
          await program.click(buttons[0].x, buttons[0].y);
          judge(await program.heard(count, isVerdict, 'a verdict offline'), question, 1);
          assert.deepEqual(program.log.errors, [], 'errors in the browser console');
        } finally {
          warnings.push(...program.log.warnings);
          await program.close();
        }
      } finally {
        await where.close();
      }
    });
});
