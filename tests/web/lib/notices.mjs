// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The script the checks' server puts first in every page it serves, in every engine
// alike (classic WebDriver has no script to run before a page's own): it keeps each
// notice the program says and each focus of a mirrored control (window.globinaSaid),
// beside the live region that holds the last, and the page's console errors and warnings for an engine whose driver hears none.

// Runs in the page; its text goes into the page, so it uses nothing from here.
function recordPage() {
  window.globinaSaid = [];
  window.globinaConsole = [];
  for (const type of ['error', 'warn']) {
    const original = console[type];
    console[type] = function (...args) {
      window.globinaConsole.push({ type, text: args.map(String).join(' ') });
      return original.apply(this, args);
    };
  }
  window.addEventListener('error', (event) =>
    window.globinaConsole.push({ type: 'error', text: `page error: ${event.message} (${event.filename}:${event.lineno})` }));
  window.addEventListener('unhandledrejection', (event) =>
    window.globinaConsole.push({ type: 'error', text: `page error: ${event.reason} ${event.reason?.stack ?? ""}`.trim() }));
  // What a screen reader hears, in turn: every notice (globinaPage.say, wrapped as the
  // page sets it), and every focus that a mirrored control's element takes, as "name,
  // role" with its state or value ("Mexiko, button", "Rozloha, radio, checked").
  document.addEventListener('focusin', (event) => {
    const element = event.target;
    if (!element.closest?.('#globina-mirror')) return;
    const role = element.getAttribute('role') ?? (element.localName === 'select' ? 'combobox' : element.localName);
    const parts = [element.getAttribute('aria-label') ?? element.textContent, role];
    if (element.hasAttribute('aria-checked')) parts.push(element.getAttribute('aria-checked') === 'true' ? 'checked' : 'not checked');
    if (element.localName === 'select') parts.push(element.selectedOptions[0]?.text ?? '');
    window.globinaSaid.push(parts.join(', '));
  }, true);
  let bridge;
  Object.defineProperty(window, 'globinaPage', {
    configurable: true,
    get: () => bridge,
    set(value) {
      const say = value.say;
      bridge = Object.assign(Object.create(Object.getPrototypeOf(value)), value, {
        say(text) {
          window.globinaSaid.push(text);
          return say.call(this, text);
        },
      });
    },
  });
}

export const noticeRecorder = `<script>(${recordPage})();</script>`;
