// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The three browser engines the checks run in, one at a time, as GLOBINA_ENGINE names it
// (chromium when unset): Blink in Chromium, Gecko in Firefox ESR, WebKit in WebKitGTK.
// Each says what it cannot be checked for here, and why: a check that needs such a
// thing skips with that reason in that engine alone (run.mjs tells these skips, which
// no environment can mend, from a missing browser, which fails in CI).
import { launchChromium, launchFirefox, openTab } from './browser.mjs';
import { launchWebKit } from './webkit.mjs';

export const Engines = {
  chromium: { title: 'Chromium', launch: launchChromium, lacks: {} },
  firefox: {
    title: 'Firefox',
    launch: launchFirefox,
    lacks: {
      accessibilityTree: 'Firefox: puppeteer reads no accessibility tree over WebDriver BiDi',
      insertText: 'Firefox: WebDriver BiDi has no text committed without keys, as an on-screen keyboard commits it (DevTools\' Input.insertText)',
      devtools: 'Firefox: no DevTools protocol over WebDriver BiDi',
      deviceEmulation: 'Firefox: WebDriver BiDi emulates no phone or tablet (a mobile viewport with touch)',
    },
  },
  webkit: {
    title: 'WebKit',
    launch: launchWebKit,
    lacks: {
      accessibilityTree: 'WebKit: WebKitWebDriver reads no accessibility tree',
      insertText: 'WebKit: WebDriver has no text committed without keys, as an on-screen keyboard commits it',
      devtools: 'WebKit: WebKitWebDriver has no DevTools protocol',
      density: 'WebKit: WebKitWebDriver cannot set the device pixel ratio (MiniBrowser draws at 1)',
      // At one device pixel per window pixel the comma's tail is a pixel or two: a reading
      // of the screen that is right only most of the time.
      separatorGlyphs: 'WebKit: WebKitWebDriver cannot set the device pixel ratio, and at 1 a comma and a period of the result line are too few pixels apart to be told on the screen',
      touch: 'WebKit: WebKitWebDriver has no touch input',
      deviceEmulation: 'WebKit: WebKitWebDriver emulates no phone or tablet',
    },
    // Page errors that are the engine's answer to Qt, harmless to the program, each with why.
    pageErrors: [{
      match: /^page error: TypeError: Type error query@\[native code\]/,
      why: 'Qt 6.4\'s clipboard asks navigator.permissions about clipboard-read and clipboard-write, names WebKit refuses, and leaves the refusal unhandled; the program never reads the clipboard',
    }],
  },
};

export const engineName = process.env.GLOBINA_ENGINE ?? 'chromium';
export const engine = Engines[engineName];
if (!engine) throw new Error(`GLOBINA_ENGINE=${engineName} is none of ${Object.keys(Engines).join(', ')}`);

// Why ENTRY, a page's console error, is the engine's harmless answer to Qt, or undefined.
export const harmless = (entry) => engine.pageErrors?.find(({ match }) => match.test(entry))?.why;

// The reason the engine of this run cannot do WHAT here, or false: a check's { skip }.
export const lacks = (what) => engine.lacks[what] ?? false;

// Every reason of an engine that cannot do a thing, for run.mjs.
export const limitations = new Set(Object.values(engine.lacks));

// Resolves to { browser, close() } of the engine NAME (the run's when not given);
// browser.newTab(options) opens a tab of its own.
export async function launchEngine({ lang = 'sk-SK', name = engineName } = {}) {
  const launched = await Engines[name].launch({ lang });
  if (launched.browser.newTab) return launched;
  const puppeteerBrowser = launched.browser;
  return {
    browser: { engine: name, newTab: (options) => openTab(puppeteerBrowser, name, options) },
    close: launched.close,
  };
}
