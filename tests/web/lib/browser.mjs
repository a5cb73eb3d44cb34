// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Headless Chromium for the browser checks and bench/web's figures: the machine's own
// browser (never one downloaded), software WebGL, an empty profile of its own, and
// the language the page's program is to read.
import { accessSync, constants, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';
import puppeteer from 'puppeteer-core';

// GLOBINA_CHROMIUM names the browser; otherwise the first Chromium on PATH.
export function findChromium() {
  if (process.env.GLOBINA_CHROMIUM) return process.env.GLOBINA_CHROMIUM;
  for (const folder of (process.env.PATH ?? '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = join(folder, name);
      try {
        accessSync(file, constants.X_OK);
        return file;
      } catch {
        // not here
      }
    }
  }
  throw new Error('no Chromium on PATH (install Debian\'s chromium, or name it in GLOBINA_CHROMIUM)');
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
