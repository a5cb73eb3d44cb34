// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls mirrored into the page (ui/web/AccessibleMirror.cpp,
// packaging/web/globina-mirror.js), as Chromium's accessibility tree holds them, read
// over the DevTools protocol: each page's controls by role and name, a radio's and the
// state list's choice, a control worked through its accessibility node, the focus both
// ways, and the verdict heard first however an answer came.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { openProgram } from './lib/program.mjs';
import { answerButtons, isVerdict, judge, spokenOf, startQuestion, table } from './lib/quiz.mjs';
import { startSession } from './lib/session.mjs';

const Pages = ['Porovnaj štáty', 'Nastavenia', 'Informácie o štátoch'];
const Kinds = ['Rozloha', 'Počet obyvateľov', 'Náhodný výber'];
const Bars = ['Rozloha', 'Rozloha Slovenska', 'Počet obyvateľov', 'Počet obyvateľov Slovenska'];

let session;
before(async () => {
  session = await startSession();
});
after(async () => {
  await session?.close();
});

async function withProgram(options, fn) {
  const program = await openProgram(session.browser, session.url, options);
  try {
    await fn(program);
  } finally {
    await program.close();
  }
  assert.deepEqual(program.log.errors, [], 'errors in the browser console');
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The mirror's part of Chromium's accessibility tree: each node that the tree does not
// ignore, as { role, name, value, checked, selected, focused, backend, children }.
async function mirrorTree(program) {
  const { cdp } = program;
  const { result } = await cdp.send('Runtime.evaluate', { expression: "document.getElementById('globina-mirror')" });
  assert.ok(result.objectId, 'the page has no #globina-mirror');
  const { node } = await cdp.send('DOM.describeNode', { objectId: result.objectId });
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const root = nodes.find((n) => n.backendDOMNodeId === node.backendNodeId);
  assert.ok(root, 'the mirror is not in the accessibility tree');
  const property = (n, name) => n.properties?.find((p) => p.name === name)?.value?.value;
  const shape = (n) => {
    const children = [];
    for (const id of n.childIds ?? []) {
      const child = byId.get(id);
      if (!child || child.role?.value === 'InlineTextBox') continue;
      if (child.ignored) children.push(...shape(child).children);
      else children.push(shape(child));
    }
    return {
      role: n.role?.value,
      name: n.name?.value ?? '',
      value: n.value?.value,
      checked: property(n, 'checked'),
      selected: property(n, 'selected'),
      focused: property(n, 'focused') === true,
      backend: n.backendDOMNodeId,
      children,
    };
  };
  return shape(root);
}

function* nodesOf(tree) {
  yield tree;
  for (const child of tree.children) yield* nodesOf(child);
}
const all = (tree, role) => [...nodesOf(tree)].filter((n) => n.role === role);
function one(tree, role, name) {
  const found = all(tree, role).filter((n) => name === undefined || n.name === name);
  assert.equal(found.length, 1, `one ${role} "${name ?? ''}" in ${JSON.stringify(all(tree, role).map((n) => n.name))}`);
  return found[0];
}
const texts = (tree) => all(tree, 'StaticText').map((n) => n.name);

// Runs a DOM method on the element of an accessibility node, as a screen reader's
// activation or focus reaches it.
async function onElement(program, node, method) {
  const { object } = await program.cdp.send('DOM.resolveNode', { backendNodeId: node.backend });
  await program.cdp.send('Runtime.callFunctionOn', {
    objectId: object.objectId,
    functionDeclaration: `function () { this.${method}(); }`,
  });
}

// Resolves to the mirror's tree once CHECK(tree) holds, or fails with the last tree.
async function treeWhen(program, check, what) {
  const deadline = Date.now() + 10000;
  for (;;) {
    const tree = await mirrorTree(program);
    if (check(tree)) return tree;
    if (Date.now() > deadline) throw new Error(`${what}: ${JSON.stringify(tree, ['role', 'name', 'value', 'checked', 'selected', 'focused', 'children']).slice(0, 3000)}`);
    await pause(100);
  }
}

// Turns to page INDEX with Ctrl+Shift+Right, once its tab is selected.
async function turnTo(program, index) {
  await program.press('ArrowRight', ['Control', 'Shift']);
  return treeWhen(program, (tree) => all(tree, 'tab').find((tab) => tab.selected)?.name === Pages[index], `the page ${Pages[index]}`);
}

// What is heard after COUNT heard texts, once a verdict has come.
async function heardUpToVerdict(program, count) {
  const verdict = await program.heard(count, isVerdict, 'verdict');
  return { verdict, heard: (await program.said()).slice(count) };
}

describe('the mirrored controls', () => {
  test('each page\'s controls by role and name, with their states and values', async () => {
    await withProgram({}, async (program) => {
      const question = startQuestion(await program.said());
      let tree = await mirrorTree(program);
      const tablist = one(tree, 'tablist');
      assert.deepEqual(tablist.children.map((tab) => [tab.role, tab.name, tab.selected]),
        Pages.map((page, i) => ['tab', page, i === 0]), 'the tabs');
      const quiz = one(tree, 'tabpanel', Pages[0]);
      assert.deepEqual(all(tree, 'tabpanel').map((panel) => panel.name), [Pages[0]], 'the pages shown');
      assert.ok(texts(quiz).some((text) => text.endsWith('?')), `the question in ${JSON.stringify(texts(quiz))}`);
      assert.deepEqual(all(quiz, 'button').map((button) => button.name), question.names, 'the answer buttons');

      // An answer shows the result panel: the verdict line, the heading, two bars with values.
      const count = (await program.said()).length;
      await onElement(program, all(quiz, 'button')[0], 'click');
      await program.heard(count, isVerdict, 'verdict');
      tree = await treeWhen(program, (t) => all(t, 'progressbar').length === 2, 'the result bars');
      const lines = texts(one(tree, 'tabpanel', Pages[0]));
      assert.ok(lines.some((text) => /^Predchádzajúca otázka: (SPRÁVNE|NESPRÁVNE)$/.test(text)), `the verdict line in ${JSON.stringify(lines)}`);
      assert.ok(lines.includes('ROZLOHA') || lines.includes('POČET OBYVATEĽOV'), `the result heading in ${JSON.stringify(lines)}`);
      // Each result line as it is said: the state's name, then its figure in words.
      for (const name of question.names)
        assert.ok(lines.some((text) => text.startsWith(`${spokenOf.get(name)}, `)), `the result line of ${name} in ${JSON.stringify(lines)}`);
      const values = all(tree, 'progressbar').map((bar) => Number(bar.value));
      assert.ok(values.every((value) => value >= 0 && value <= 100) && values.includes(100), `the bars' values ${values}`);

      tree = await turnTo(program, 1);
      const settings = one(tree, 'tabpanel', Pages[1]);
      const group = one(settings, 'radiogroup', 'Typy otázok');
      assert.deepEqual(group.children.map((radio) => [radio.role, radio.name, radio.checked]),
        Kinds.map((kind, i) => ['radio', kind, i === 2 ? 'true' : 'false']), 'the radio items');

      tree = await turnTo(program, 2);
      const information = one(tree, 'tabpanel', Pages[2]);
      const list = one(information, 'combobox', 'Štát');
      const options = all(list, 'option').map((option) => option.name);
      assert.equal(options.length, table.size, 'the state list\'s options');
      assert.deepEqual(new Set(options), new Set(table.keys()), 'the options are the states');
      assert.ok(texts(information).includes('Štát:'), `the list's caption in ${JSON.stringify(texts(information))}`);
    });
  });

  test('a tab and a radio chosen through their nodes, and the state list\'s choice', async () => {
    await withProgram({}, async (program) => {
      // A click on a tab's node turns to its page, as a click on the tab does.
      await onElement(program, one(await mirrorTree(program), 'tab', Pages[1]), 'click');
      let tree = await treeWhen(program, (t) => one(t, 'tab', Pages[1]).selected === true
        && all(t, 'tabpanel').map((panel) => panel.name).join() === Pages[1], 'the settings page by its tab');
      await onElement(program, one(tree, 'radio', 'Rozloha'), 'click');
      tree = await treeWhen(program, (t) => one(t, 'radio', 'Rozloha').checked === 'true', 'Rozloha checked');
      assert.deepEqual(all(tree, 'radio').map((radio) => radio.checked), ['true', 'false', 'false']);

      tree = await turnTo(program, 2);
      // A choice in the element, as a screen reader makes it, chooses in the program.
      const count = (await program.said()).length;
      const list = one(tree, 'combobox', 'Štát');
      const { object } = await program.cdp.send('DOM.resolveNode', { backendNodeId: list.backend });
      await program.cdp.send('Runtime.callFunctionOn', {
        objectId: object.objectId,
        functionDeclaration: `function (state) {
          this.selectedIndex = [...this.options].findIndex((option) => option.text === state);
          this.dispatchEvent(new Event('change', { bubbles: true }));
        }`,
        arguments: [{ value: 'Slovensko' }],
      });
      const heard = await program.heard(count, (text) => text.startsWith('Slovensko.'), 'Slovensko\'s notice');
      assert.ok(heard.includes(` ${table.get('Slovensko').area} kilomet`), heard);
      tree = await treeWhen(program, (t) => one(t, 'combobox', 'Štát').value === 'Slovensko', 'Slovensko chosen');
      const bars = all(one(tree, 'tabpanel', Pages[2]), 'progressbar');
      assert.deepEqual(bars.map((bar) => bar.name), Bars, 'the information page\'s bars');
      assert.ok(bars.every((bar) => Number(bar.value) === 100), `Slovensko's bars against Slovensko: ${bars.map((bar) => bar.value)}`);

      // The program's own choice, by a key in the list, is the element's too.
      await program.press('Tab');
      await program.nextNotice(count, (text) => text.startsWith('Štát, zoznam'), 'the state list\'s focus');
      await program.press('Home');
      await treeWhen(program, (t) => one(t, 'combobox', 'Štát').value === 'Afganistan', 'Afganistan chosen by Home');
    });
  });

  test('the first answer button\'s accessibility node answers, and the verdict follows', async () => {
    await withProgram({}, async (program) => {
      const question = startQuestion(await program.said());
      const tree = await mirrorTree(program);
      const count = (await program.said()).length;
      await onElement(program, one(tree, 'button', question.names[0]), 'click');
      const { verdict, heard } = await heardUpToVerdict(program, count);
      assert.equal(heard[0], verdict, `heard before the verdict: ${JSON.stringify(heard)}`);
      judge(verdict, question, 1);
      const next = startQuestion([verdict]);
      await treeWhen(program, (t) => all(one(t, 'tabpanel', Pages[0]), 'button').map((b) => b.name).join() === next.names.join(),
        'the next question\'s buttons');
    });
  });

  test('Tab in the canvas takes the page\'s focus to the control, and a focused element takes the program\'s', async () => {
    await withProgram({}, async (program) => {
      const question = startQuestion(await program.said());
      await program.press('Tab');
      let tree = await treeWhen(program, (t) => one(t, 'button', question.names[0]).focused, 'the first button focused');
      // The page's focus on the second button's element: the program's follows, and Space answers there.
      await onElement(program, one(tree, 'button', question.names[1]), 'focus');
      tree = await treeWhen(program, (t) => one(t, 'button', question.names[1]).focused, 'the second button focused');
      const count = (await program.said()).length;
      await program.press('Space');
      const { verdict } = await heardUpToVerdict(program, count);
      judge(verdict, question, 2);
      await program.press('Tab', ['Shift']);
      const next = startQuestion([verdict]);
      await treeWhen(program, (t) => one(t, 'button', next.names[0]).focused, 'the first button focused by Shift+Tab');
    });
  });
});

describe('the verdict first', () => {
  // How each way answers with the first button, its focus coming with it.
  const ways = {
    click: async (program, button) => program.click(button.x, button.y),
    tap: async (program, button) => program.page.touchscreen.tap(program.origin.x + button.x, program.origin.y + button.y),
    keyboard: async (program, _button, question) => {
      await program.press('Tab');
      await program.nextNotice(0, (text) => text === `${question.names[0]}, button`, 'the first button\'s focus');
      return 'Space';
    },
  };
  for (const [way, answer] of Object.entries(ways)) {
    test(`after an answer by ${way}, nothing is heard before the verdict`, async () => {
      await withProgram({ touch: way === 'tap' }, async (program) => {
        const question = startQuestion(await program.said());
        const [button] = await answerButtons(program);
        const count = (await program.said()).length;
        const key = await answer(program, button, question);
        const from = key ? (await program.said()).length : count;
        if (key) await program.press(key);
        const { verdict, heard } = await heardUpToVerdict(program, from);
        assert.equal(heard[0], verdict, `heard before the verdict: ${JSON.stringify(heard)}`);
        judge(verdict, question, 1);
      });
    });
  }
});
