// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// WebKitGTK, Safari's engine, for the browser checks: its MiniBrowser on an Xvfb
// display of its own, driven through WebKitWebDriver (Debian's webkit2gtk-driver) by
// selenium-webdriver, and a tab of it as tests/web/lib/browser.mjs has Chromium's and
// Firefox's: evaluate, waitForFunction, goto, reload, keys and clicks.
import { execFileSync, spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, renameSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createServer } from 'node:net';
import { Builder, Key } from 'selenium-webdriver';
import { startDisplay } from './display.mjs';
import { liveRegionInPage } from './browser.mjs';

const MiniBrowsers = ['/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
  '/usr/lib/aarch64-linux-gnu/webkit2gtk-4.1/MiniBrowser'];
const Keys = {
  ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT, ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN,
  Tab: Key.TAB, Enter: Key.ENTER, Space: ' ', Home: Key.HOME, End: Key.END, Escape: Key.ESCAPE,
  Backspace: Key.BACK_SPACE, Control: Key.CONTROL, Shift: Key.SHIFT, Alt: Key.ALT,
};

const freePort = () => new Promise((resolve, reject) => {
  const probe = createServer().listen(0, '127.0.0.1', () => {
    const { port } = probe.address();
    probe.close(() => resolve(port));
  }).once('error', reject);
});

// A folder for LOCPATH that holds LOCALE (sk_SK, en_US) in UTF-8, made once with
// localedef from Debian's locales: WebKitGTK's language is its process's locale, and
// the machine need have none generated.
function localeFolder(locale) {
  const folder = join(tmpdir(), 'globina-locales');
  const name = `${locale}.UTF-8`;
  if (existsSync(join(folder, name, 'LC_CTYPE'))) return folder;
  mkdirSync(folder, { recursive: true });
  const work = mkdtempSync(join(folder, `.${name}-`));
  try {
    execFileSync('localedef', ['-i', locale, '-f', 'UTF-8', join(work, name)], { stdio: 'ignore' });
    // Whole or not at all, should another check make it at the same time.
    renameSync(join(work, name), join(folder, name));
  } catch (error) {
    if (!existsSync(join(folder, name, 'LC_CTYPE'))) throw new Error(`localedef could not make ${name} (Debian's locales): ${error.message}`);
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
  return folder;
}

// Resolves to { browser, close() }: browser opens tabs, each a MiniBrowser of its own
// (classic WebDriver has no contexts), so that no page meets an earlier one's cache,
// service worker or storage; LANG is the language, which WebKitGTK takes from the locale.
export async function launchWebKit({ lang = 'sk-SK' } = {}) {
  const binary = process.env.GLOBINA_MINIBROWSER ?? MiniBrowsers.find((file) => existsSync(file));
  if (!binary) throw new Error('no WebKitGTK MiniBrowser (Debian\'s libwebkit2gtk-4.1-0, with webkit2gtk-driver)');
  const display = await startDisplay();
  const port = await freePort();
  const locale = lang.replace('-', '_');
  const locales = localeFolder(locale);
  const driver = spawn('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'], {
    stdio: 'ignore',
    env: { ...process.env, ...display.env, LOCPATH: locales, LANGUAGE: locale, LANG: `${locale}.UTF-8`, LC_ALL: '' },
  });
  const stopped = new Promise((resolve) => driver.once('exit', resolve));
  driver.once('error', () => {});
  const server = `http://127.0.0.1:${port}`;
  const browser = {
    engine: 'webkit',
    newTab: (options) => openWebKitTab(server, binary, options),
  };
  return {
    browser,
    close: async () => {
      if (driver.exitCode === null) driver.kill('SIGTERM');
      await stopped;
      await display.stop();
    },
  };
}

async function openWebKitTab(server, binary, { width = 640, height = 480 } = {}) {
  let session;
  for (const deadline = Date.now() + 30000; !session;) {
    try {
      session = await new Builder().usingServer(server).withCapabilities({
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': { binary, args: ['--automation', '--enable-webgl=true'] },
      }).build();
    } catch (error) {
      // The driver takes a moment to listen.
      if (Date.now() > deadline) throw new Error(`WebKitWebDriver gave no session: ${error.message}`);
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }
  const tab = new WebKitTab(session);
  await session.manage().window().setRect({ width, height: height + 100 }).catch(() => {});
  return tab;
}

class WebKitTab {
  constructor(session) {
    this.session = session;
    this.log = { errors: [], warnings: [] };
    this.mouse = { click: (x, y) => this.clickAt(x, y) };
    const key = (name) => Keys[name] ?? name;
    this.keyboard = {
      press: (name) => this.pressKeys(name),
      down: (name) => this.session.actions().keyDown(key(name)).perform(),
      up: (name) => this.session.actions().keyUp(key(name)).perform(),
      type: (text) => this.session.actions().sendKeys(text).perform(),
    };
  }

  async goto(url) {
    await this.session.get(url);
  }

  async reload() {
    await this.session.navigate().refresh();
  }

  // FN's value in the page, as puppeteer's evaluate: a function and its arguments.
  evaluate(fn, ...args) {
    return this.session.executeAsyncScript(
      `const done = arguments[arguments.length - 1];
       Promise.resolve((${fn}).apply(null, Array.prototype.slice.call(arguments, 0, -1)))
         .then((value) => done({ value }), (error) => done({ error: String(error && error.message || error) }));`,
      ...args).then((answer) => {
      if (answer?.error !== undefined) throw new Error(answer.error);
      return answer?.value;
    });
  }

  async waitForFunction(fn, { timeout = 30000, polling = 50 } = {}, ...args) {
    for (const deadline = Date.now() + timeout; ;) {
      const value = await this.evaluate(fn, ...args).catch(() => undefined);
      if (value) return value;
      if (Date.now() > deadline) throw new Error(`waited ${timeout} ms for ${String(fn).slice(0, 80)}`);
      await new Promise((resolve) => setTimeout(resolve, polling));
    }
  }

  // The page's console, as the notice recorder keeps it.
  async drainConsole() {
    const entries = await this.evaluate(() => (window.globinaConsole ?? []).splice(0)).catch(() => []);
    for (const { type, text } of entries ?? []) (type === 'error' ? this.log.errors : this.log.warnings).push(text);
  }

  async clickAt(x, y) {
    await this.session.actions().move({ x: Math.round(x), y: Math.round(y), origin: 'viewport' }).press().release().perform();
  }

  async pressKeys(key, modifiers = []) {
    const keys = [...modifiers, key].map((name) => Keys[name] ?? name);
    let actions = this.session.actions();
    for (const k of keys) actions = actions.keyDown(k);
    for (const k of keys.reverse()) actions = actions.keyUp(k);
    await actions.perform();
  }

  liveRegion() {
    return liveRegionInPage(this);
  }

  async shot() {
    return Buffer.from(await this.session.takeScreenshot(), 'base64');
  }

  async closeTab() {
    await this.session.quit().catch(() => {});
  }
}
