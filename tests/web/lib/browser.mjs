// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browsers that puppeteer drives, for the browser checks and bench/web's figures:
// headless Chromium over the DevTools protocol and Firefox ESR over WebDriver BiDi,
// each the machine's own (never one downloaded), with software WebGL, an empty profile
// of its own, and the language the page's program is to read.
import { accessSync, constants, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { startDisplay } from './display.mjs';

// The first of NAMES on PATH, as a path; what puppeteer wants.
function onPath(names, what) {
  for (const folder of (process.env.PATH ?? '').split(delimiter)) {
    for (const name of names) {
      const file = join(folder, name);
      try {
        accessSync(file, constants.X_OK);
        return file;
      } catch {
        // not here
      }
    }
  }
  throw new Error(`no ${what} on PATH`);
}

// GLOBINA_CHROMIUM names the browser; otherwise the first Chromium on PATH.
export function findChromium() {
  return process.env.GLOBINA_CHROMIUM
    ?? onPath(['chromium', 'chromium-browser'], 'Chromium (install Debian\'s chromium, or name it in GLOBINA_CHROMIUM)');
}

// Resolves to { browser, close() }; close() also removes the profile.
export async function launchChromium({ lang = 'sk-SK' } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'globina-chromium-'));
  const args = [
    '--enable-unsafe-swiftshader',
    '--use-angle=swiftshader',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
    '--no-default-browser-check',
    `--lang=${lang}`,
    `--accept-lang=${lang}`,
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  let browser;
  try {
    browser = await puppeteer.launch({
      executablePath: findChromium(),
      headless: true, // --headless=new
      userDataDir: profile,
      args,
      // The language as the flags give it; LANGUAGE would otherwise win on Linux.
      env: { ...process.env, LANGUAGE: lang.replace('-', '_'), LANG: 'C.UTF-8' },
      protocolTimeout: 120000,
    });
  } catch (error) {
    rmSync(profile, { recursive: true, force: true });
    throw error;
  }
  return {
    browser,
    close: async () => {
      await browser.close().catch(() => {});
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Firefox ESR in a window on an Xvfb display of its own, where Mesa gives it WebGL
// (headless Firefox has none here); resolves to { browser, close() }, which also stops
// the display. puppeteer makes and removes the profile.
export async function launchFirefox({ lang = 'sk-SK' } = {}) {
  const display = await startDisplay();
  let browser;
  try {
    browser = await puppeteer.launch({
      browser: 'firefox',
      executablePath: process.env.GLOBINA_FIREFOX
        ?? onPath(['firefox-esr', 'firefox'], 'Firefox (install Debian\'s firefox-esr, or name it in GLOBINA_FIREFOX)'),
      headless: false,
      env: { ...process.env, ...display.env },
      extraPrefsFirefox: {
        'intl.accept_languages': lang,
        'intl.locale.requested': lang,
        'intl.regional_prefs.use_os_locales': false,
        'webgl.force-enabled': true,
      },
      protocolTimeout: 120000,
    });
  } catch (error) {
    await display.stop();
    throw error;
  }
  return {
    browser,
    close: async () => {
      await browser.close().catch(() => {});
      await display.stop();
    },
  };
}

// A page of a puppeteer browser in a context of its own, as the checks use any
// engine's (tests/web/lib/webkit.mjs has WebKitGTK's): puppeteer's evaluate,
// waitForFunction, goto, reload, mouse and keyboard, and what the engine alone offers
// (insertText, tap, the accessibility tree's live region, cdp), where it has it.
// viewport: puppeteer's, for a device's emulation (Chromium's), in place of WIDTH × HEIGHT at SCALE.
export async function openTab(browser, engine, { width = 640, height = 480, scale = 1, touch = false, locale, viewport } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const log = { errors: [], warnings: [] };
  page.on('console', (message) => {
    if (message.type() === 'error') log.errors.push(message.text());
    else if (message.type() === 'warn' || message.type() === 'warning') log.warnings.push(message.text());
  });
  page.on('pageerror', (error) => log.errors.push(`page error: ${error.message}`));
  page.on('requestfailed', (request) => log.errors.push(`${request.url()} failed: ${request.failure()?.errorText}`));
  const cdp = engine === 'chromium' ? await page.createCDPSession() : undefined;
  await page.setViewport(viewport ?? { width, height, deviceScaleFactor: scale, ...(cdp ? { hasTouch: touch } : {}) });
  if (cdp && touch) await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
  if (cdp && locale) await cdp.send('Emulation.setLocaleOverride', { locale });
  return Object.assign(page, {
    log,
    cdp,
    drainConsole: async () => {},
    insertText: (text) => cdp.send('Input.insertText', { text }),
    tapAt: async (x, y) => {
      if (!cdp) return page.touchscreen.tap(x, y);
      const point = { x, y, id: 0 };
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
      await new Promise((resolve) => setTimeout(resolve, 50));
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    },
    pressKeys: async (key, modifiers = []) => {
      for (const modifier of modifiers) await page.keyboard.down(modifier);
      // WebDriver BiDi knows the space bar by its character alone.
      await page.keyboard.press(!cdp && key === 'Space' ? ' ' : key);
      for (const modifier of [...modifiers].reverse()) await page.keyboard.up(modifier);
    },
    liveRegion: () => (cdp ? liveRegionInTree(cdp) : liveRegionInPage(page)),
    shot: async () => Buffer.from(await page.screenshot({ type: 'png', captureBeyondViewport: false })),
    closeTab: () => context.close().catch(() => {}),
  });
}

// The live region's texts as Chromium's accessibility tree has them.
async function liveRegionInTree(cdp) {
  const { result } = await cdp.send('Runtime.evaluate', { expression: "document.getElementById('globina-live')" });
  if (!result.objectId) throw new Error('the page has no live region #globina-live');
  const { node } = await cdp.send('DOM.describeNode', { objectId: result.objectId });
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const region = nodes.find((n) => n.backendDOMNodeId === node.backendNodeId);
  if (!region) throw new Error('the live region is not in the accessibility tree');
  const live = region.properties?.find((p) => p.name === 'live')?.value?.value;
  if (live !== 'polite' && live !== 'assertive') throw new Error(`the live region is not live (${live})`);
  // Each text of the region: a page may keep texts said together as paragraphs.
  const texts = [];
  const walk = (n) => {
    if (n.role?.value === 'StaticText' && n.name?.value) texts.push(n.name.value);
    else for (const child of n.childIds ?? []) if (byId.has(child)) walk(byId.get(child));
  };
  walk(region);
  return texts;
}

// The live region's texts as the page holds them, for an engine whose driver reads no
// accessibility tree: its paragraphs, where it is marked live.
export function liveRegionInPage(tab) {
  return tab.evaluate(() => {
    const region = document.getElementById('globina-live');
    if (!region) throw new Error('the page has no live region #globina-live');
    const live = region.getAttribute('aria-live');
    if (live !== 'polite' && live !== 'assertive') throw new Error(`the live region is not live (${live})`);
    const paragraphs = [...region.querySelectorAll('p')];
    return (paragraphs.length ? paragraphs.map((p) => p.textContent) : [region.textContent]).filter((t) => t);
  });
}
