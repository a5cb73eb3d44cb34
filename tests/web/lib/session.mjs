// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a run of the browser checks shares: the build's folder served, with the notice
// recorder first in each page, and one browser of the run's engine.
import { existsSync, readdirSync } from 'node:fs';
import { after } from 'node:test';
import { fileURLToPath } from 'node:url';
import { join, resolve } from 'node:path';
import { launchEngine } from './engines.mjs';
import { noticeRecorder } from './notices.mjs';
import { withProgramOn } from './program.mjs';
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

// The shipped folder (packaging/web's page and the program, globina-VERSION-web), where
// the build has made it.
export function shippedFolder(dir = webBuildDir()) {
  const parent = join(dir, 'packaging', 'web');
  const names = existsSync(parent) ? readdirSync(parent).filter((name) => /^globina-.*-web$/.test(name)) : [];
  const found = names.map((name) => join(parent, name)).filter((folder) => existsSync(join(folder, 'index.html')));
  return found.length === 1 ? found[0] : null;
}

// Serves the checks' page and programs, and the shipped folder where it is built;
// resolves to { url(program), server, browser, close() }. globina runs on the shipped
// page where there is one, every other program on the checks' page.
export async function startSession({ lang = 'sk-SK', folders = checkFolders(), shipped = shippedFolder() } = {}) {
  const servers = [await serve(folders, { prelude: noticeRecorder })];
  let launched;
  try {
    if (shipped) servers.push(await serve([shipped], { prelude: noticeRecorder }));
    launched = await launchEngine({ lang });
  } catch (error) {
    for (const server of servers) await server.close();
    throw error;
  }
  const [checks, page] = servers;
  return {
    server: page ?? checks,
    url: (program) => (program === 'globina' && page ? page.url : `${checks.url}?program=${program}`),
    browser: launched.browser,
    close: async () => {
      await launched.close();
      for (const server of servers) await server.close();
    },
  };
}

// What a file of checks shares: the run's session, started when a check first needs it
// (a file whose checks all skip in an engine starts no browser), and closed after the
// file's checks with the pages' console warnings listed. withProgram(options, fn,
// where) opens a program on the session's page (or WHERE's) as withProgramOn does.
export function checksSession() {
  let session;
  const warnings = [];
  const shared = () => (session ??= startSession());
  after(async () => {
    await (await session?.catch(() => null))?.close();
    if (warnings.length > 0) console.log(`# the pages' console warnings:\n${warnings.map((w) => `#   ${w}`).join('\n')}`);
  });
  return {
    shared,
    warnings,
    withProgram: async (options, fn, where) => withProgramOn(where ?? (await shared()), options, fn, warnings),
  };
}
