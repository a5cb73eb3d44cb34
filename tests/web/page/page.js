// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the program's link: notices into the live region, and the text of
// on-screen keyboards (input events with no key press of their own) to the program.
'use strict';

let qtLoader;
// The last key press, so that its own input event is not given to the program twice.
let lastKey = { key: '', time: 0 };

window.globinaPage = {
  say(text) {
    document.getElementById('globina-live').textContent = text;
  },
  wantText(on) {
    const input = document.getElementById('globina-text');
    if (on) input.focus({ preventScroll: true });
    else if (document.activeElement === input) document.getElementById('globina-canvas').focus();
  },
};

function forwardInput(event) {
  const input = event.target;
  const text = event.data ?? input.value;
  input.value = '';
  if (!text || (text === lastKey.key && performance.now() - lastKey.time < 100)) return;
  const module = qtLoader && qtLoader.module();
  if (module && module.globinaInsertText) module.globinaInsertText(text);
}

function startProgram() {
  const program = new URLSearchParams(location.search).get('program') || 'globina';
  const canvas = document.getElementById('globina-canvas');
  const input = document.getElementById('globina-text');
  // The program hears keys on its canvas alone; the input, beside it, hands them on.
  for (const type of ['keydown', 'keyup']) {
    input.addEventListener(type, (event) => {
      if (type === 'keydown') lastKey = { key: event.key, time: performance.now() };
      const copy = new KeyboardEvent(type, {
        key: event.key, code: event.code, location: event.location, repeat: event.repeat,
        ctrlKey: event.ctrlKey, shiftKey: event.shiftKey, altKey: event.altKey, metaKey: event.metaKey,
        bubbles: true, cancelable: true,
      });
      if (!canvas.dispatchEvent(copy)) event.preventDefault();
    });
  }
  input.addEventListener('input', forwardInput);
  window.globinaShown = false;
  qtLoader = QtLoader({
    canvasElements: [canvas],
    showLoader() {},
    showError(text) { console.error('globina: ' + text); },
    showExit() {
      console.error(`globina: the program ended${qtLoader.crashed ? ' (crashed)' : ''}, ` +
        `code ${qtLoader.exitCode}${qtLoader.exitText ? ': ' + qtLoader.exitText : ''}`);
    },
    showCanvas() {
      window.globinaShown = performance.now();
      canvas.focus(); // the program's keys come to its canvas
    },
  });
  qtLoader.loadEmscriptenModule(program);
}
