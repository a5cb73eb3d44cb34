// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One of the browser build's programs on its page, in any engine, and what the checks
// do with it: keys, clicks and taps at the window's own coordinates, whatever the scale
// the page shows it at, the live region (as Chromium's accessibility tree has it, as the
// page has it elsewhere), and the canvas's pixels from a screenshot. page is the
// engine's tab (tests/web/lib/engines.mjs).
import assert from 'node:assert/strict';
import { harmless, lacks } from './engines.mjs';
import { decodePng } from './png.mjs';

export const WindowWidth = 392;
export const WindowHeight = 266;
const Patience = 60000;

// Opens PROGRAM's page in a tab of its own of BROWSER (startSession's, in the engine of
// the run); resolves once its first notice has come. The page's console errors and
// warnings are kept in log: { errors: [], warnings: [] }.
export async function openProgram(browser, url, {
  // url: the session's, which names each program's page
  // viewport: puppeteer's, for a device's emulation, in place of a 640 × 480 page at SCALE
  program = 'globina', scale = 1, touch = false, locale, viewport } = {}) {
  // No cache, service worker or storage of an earlier page.
  const tab = await browser.newTab({ width: 640, height: 480, scale, touch, locale, viewport });
  const program_ = new Program(tab, program);
  try {
    await tab.goto(typeof url === 'function' ? url(program) : url, { waitUntil: 'load' });
    await tab.waitForFunction(() => window.globinaSaid?.length > 0, { timeout: Patience });
    await program_.locate();
  } catch (error) {
    await program_.close();
    throw error;
  }
  return program_;
}

// Opens a program on the page of WHERE (a session) with OPTIONS as openProgram takes
// them; FN runs with it; its console's warnings go to WARNINGS, and the page's console
// must then hold no error.
export async function withProgramOn(where, options, fn, warnings) {
  const program = await openProgram(where.browser, where.url, options);
  try {
    await fn(program);
  } finally {
    warnings.push(...program.log.warnings);
    await program.close();
  }
  assert.deepEqual(program.log.errors, [], 'errors in the browser console');
}

export class Program {
  constructor(tab, name) {
    this.page = tab;
    // Where the engine has no DevTools, a check that needs them says so.
    this.cdp = tab.cdp ?? {
      send: async (method) => {
        throw new Error(`${method}: ${lacks('devtools')}; a check that needs DevTools is marked { skip: lacks('devtools') }`);
      },
    };
    this.name = name;
    this.log = { errors: [], warnings: [] };
    this.origin = { x: 0, y: 0 };
    this.scale = 1;
  }

  // Where the window's top left corner is on the page, in CSS pixels.
  async locate() {
    const box = await this.page.evaluate(() => {
      const canvas = document.querySelector('canvas');
      const r = canvas.getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height, backing: [canvas.width, canvas.height] };
    });
    this.canvas = box;
    this.origin = { x: box.x, y: box.y };
    // CSS pixels per window pixel: the shipped page enlarges the window on touch screens.
    this.scale = box.width / WindowWidth;
    return box;
  }

  async said() {
    await this.collectLog();
    return this.page.evaluate(() => window.globinaSaid.slice());
  }

  // The tab's console so far, each entry named after the program; an error that is the
  // engine's harmless answer to Qt is kept as a warning, with why.
  async collectLog() {
    await this.page.drainConsole();
    for (const entry of this.page.log.errors.splice(0)) {
      const why = harmless(entry);
      if (why) this.log.warnings.push(`${this.name}: ${entry.split('\n')[0]} (${why})`);
      else this.log.errors.push(`${this.name}: ${entry}`);
    }
    this.log.warnings.push(...this.page.log.warnings.splice(0).map((entry) => `${this.name}: ${entry}`));
  }

  // Resolves to the first notice after COUNT notices that PREDICATE accepts.
  async nextNotice(count, predicate = () => true, what = 'a notice') {
    const deadline = Date.now() + Patience;
    for (;;) {
      const said = await this.said();
      const found = said.slice(count).find(predicate);
      if (found !== undefined) return found;
      // A program that has ended says nothing more.
      const ended = this.log.errors.find((error) => error.includes('the program ended'));
      if (ended) throw new Error(`no ${what} came: ${ended}`);
      if (Date.now() > deadline)
        throw new Error(`no ${what} came; the notices after the first ${count}: ${JSON.stringify(said.slice(count))}`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }

  // The live region's texts: as Chromium's accessibility tree has them, as the page
  // has them in an engine whose driver reads no such tree.
  liveRegion() {
    return this.page.liveRegion();
  }

  // The next notice that PREDICATE accepts, once the live region has it.
  async heard(count, predicate, what) {
    const notice = await this.nextNotice(count, predicate, what);
    const deadline = Date.now() + 5000;
    for (;;) {
      const region = await this.liveRegion();
      if (region.includes(notice)) return notice;
      if (Date.now() > deadline)
        throw new Error(`the live region holds ${JSON.stringify(region)}, not the notice "${notice}"`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }

  async click(x, y) {
    await this.page.mouse.click(this.origin.x + x * this.scale, this.origin.y + y * this.scale);
  }

  async tap(x, y) {
    await this.page.tapAt(this.origin.x + x * this.scale, this.origin.y + y * this.scale);
  }

  async press(key, modifiers = []) {
    await this.page.pressKeys(key, modifiers);
  }

  // Letters typed in one go, as a pupil types a name: the state list's search takes the
  // letters that come within Qt's keyboard input interval (400 ms) as one word. WebKit's
  // driver gets them as one action, not one round trip each, which a loaded machine
  // could stretch past that interval; puppeteer sends them back to back.
  async type(text) {
    await this.page.keyboard.type(text);
  }

  // Text as an on-screen keyboard or an input method commits it, with no key.
  async insertText(text) {
    await this.page.insertText(text);
  }

  // The window's pixels, in device pixels from its top left corner; scale is the
  // device pixels of one window pixel.
  async pixels() {
    const image = decodePng(await this.page.shot());
    const ratio = await this.page.evaluate(() => window.devicePixelRatio);
    const ox = Math.round(this.origin.x * ratio);
    const oy = Math.round(this.origin.y * ratio);
    return { scale: ratio * this.scale, at: (x, y) => image.at(ox + x, oy + y), width: image.width, height: image.height };
  }

  async close() {
    await this.collectLog().catch(() => {});
    await this.page.closeTab();
  }
}
