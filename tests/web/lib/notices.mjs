// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The script the checks' server puts first in every page it serves, in every engine
// alike (classic WebDriver has no script to run before a page's own): it keeps each
// notice the program says (window.globinaSaid), beside the live region that holds the
// last, and the page's console errors and warnings for an engine whose driver hears none.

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
  // globinaPage.say, wrapped as the page sets it.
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
