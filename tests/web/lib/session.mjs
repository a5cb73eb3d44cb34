// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a run of the browser checks shares: the build's folder served, Chromium, and
// the console messages of every page opened, checked and listed at the end.
import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { join, resolve } from 'node:path';
import { launchChromium } from './browser.mjs';
import { serve } from './server.mjs';

const SourceDir = fileURLToPath(new URL('../../..', import.meta.url));

// The browser build's folder: GLOBINA_WEB_BUILD, or build-web beside the sources.
export function webBuildDir() {
  const dir = resolve(process.env.GLOBINA_WEB_BUILD ?? join(SourceDir, 'build-web'));
  if (!existsSync(join(dir, 'app', 'globina.wasm')))
    throw new Error(`${dir} holds no browser build (cmake --preset web && cmake --build --preset web)`);
  return dir;
}

// The folders a check's page is served from: the checks' page, then the programs.
export function checkFolders(dir = webBuildDir()) {
  return [
    fileURLToPath(new URL('../page', import.meta.url)),
    join(dir, 'app'),
    dir,
    join(dir, 'tests', 'web'),
    join(dir, 'bench', 'web'),
  ];
}

// The shipped folder (packaging/web's page and the program), where it has been made.
export function shippedFolder(dir = webBuildDir()) {
  const folder = join(dir, 'web');
  return existsSync(join(folder, 'index.html')) ? folder : null;
}

export async function startSession({ lang = 'sk-SK', folders = checkFolders() } = {}) {
  const server = await serve(folders);
  let chromium;
  try {
    chromium = await launchChromium({ lang });
  } catch (error) {
    await server.close();
    throw error;
  }
  return {
    server,
    url: server.url,
    browser: chromium.browser,
    close: async () => {
      await chromium.close();
      await server.close();
    },
  };
}
