// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser build's figures: in each engine (Chromium, Firefox, WebKitGTK), globina's
// first frame against the minimal window's (the floor of any Qt program on the page)
// in the same engine, the median of several cold loads each; each program's wasm raw,
// with gzip -9 and with brotli, side by side; and, in Chromium, the bytes of everything
// a pupil's browser downloads for the page, as the server sends them (precompressed
// where the folder has the copies). It reports; it never fails on a figure. Run it on two
// cores as the goals are set: taskset -c 0,1 node bench/web/figures.mjs
// Options: --runs N (9), --engines chromium,firefox,webkit (all three),
// GLOBINA_WEB_BUILD (the browser build's folder, build-web).
import { readFileSync } from 'node:fs';
import { join, normalize } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { Engines, launchEngine } from '../../tests/web/lib/engines.mjs';
import { decodePng } from '../../tests/web/lib/png.mjs';
import { serve } from '../../tests/web/lib/server.mjs';
import { checkFolders, shippedFolder, webBuildDir } from '../../tests/web/lib/session.mjs';

const runsAt = process.argv.indexOf('--runs');
const runs = runsAt > 0 ? Number(process.argv[runsAt + 1]) : 9;
const enginesAt = process.argv.indexOf('--engines');
const engines = enginesAt > 0 ? process.argv[enginesAt + 1].split(',') : Object.keys(Engines);
const dir = webBuildDir();

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// Milliseconds from the navigation's start to the first screenshot in which the canvas
// is no longer blank, in a tab of its own: nothing cached. Screenshots are what every
// engine's driver takes alike; a WebGL canvas cannot be read from the page.
async function firstFrame(browser, url) {
  const tab = await browser.newTab({ width: 640, height: 480 });
  try {
    await tab.goto(url, { waitUntil: 'domcontentloaded' });
    const origin = await tab.evaluate(() => performance.timeOrigin);
    const deadline = Date.now() + 60000;
    while (Date.now() < deadline) {
      const asked = Date.now();
      const box = await tab.evaluate(() => {
        const canvas = document.querySelector('canvas');
        if (!canvas) return null;
        const r = canvas.getBoundingClientRect();
        return r.width > 0 ? { x: Math.round(r.x), y: Math.round(r.y), width: Math.floor(r.width), height: Math.floor(r.height) } : null;
      });
      if (box) {
        const image = decodePng(await tab.shot());
        const first = image.at(box.x, box.y).join();
        let differing = 0;
        for (let y = 0; y < box.height; y += 2)
          for (let x = 0; x < box.width; x += 2) if (image.at(box.x + x, box.y + y).join() !== first) ++differing;
        if (differing > 50) return asked - origin;
      }
      await new Promise((resolve) => setTimeout(resolve, 10));
    }
    throw new Error(`${url}: no frame within a minute`);
  } finally {
    await tab.closeTab();
  }
}

// The bytes the server sent for every file the page fetched, and how they came.
function downloadSize(served) {
  let bytes = 0;
  const files = [];
  for (const [path, sent] of served) {
    bytes += sent.bytes;
    files.push(`${path} ${(sent.bytes / 1e6).toFixed(3)} MB${sent.encoding ? ` ${sent.encoding}` : ''}`);
  }
  return { bytes, files };
}

// A program's wasm raw, with gzip -9 and with brotli at its best, in bytes.
function wasmSizes(program) {
  const wasm = readFileSync(join(dir, program === 'globina' ? 'app' : 'bench/web', `${program}.wasm`));
  const brotli = brotliCompressSync(wasm, {
    params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_LGWIN]: 24,
              [constants.BROTLI_PARAM_SIZE_HINT]: wasm.length },
  });
  return { raw: wasm.length, gzip: gzipSync(wasm, { level: 9 }).length, brotli: brotli.length };
}

// The first frames on the checks' page, which loads either program alike.
const shipped = shippedFolder(dir);
const server = await serve(checkFolders(dir));
const mark = (ok) => (ok ? 'within the goal' : 'OVER the goal');
try {
  for (const name of engines) {
    const { title } = Engines[name];
    let launched;
    try {
      launched = await launchEngine({ lang: 'sk-SK', name });
      const times = { globina: [], minimal_window: [] };
      for (let run = 0; run < runs; ++run)
        for (const program of run % 2 ? ['minimal_window', 'globina'] : ['globina', 'minimal_window'])
          times[program].push(await firstFrame(launched.browser, `${server.url}?program=${program}`));
      const globina = median(times.globina);
      const floor = median(times.minimal_window);
      console.log(`${title}: first frame (median of ${runs} cold loads): globina ${globina.toFixed(0)} ms ` +
        `[${times.globina.map((t) => t.toFixed(0)).join(' ')}], minimal window ${floor.toFixed(0)} ms ` +
        `[${times.minimal_window.map((t) => t.toFixed(0)).join(' ')}]`);
      console.log(`${title}: first frame ratio: ${(globina / floor).toFixed(2)}× the minimal window (goal ≤ 1.2×: ${mark(globina / floor <= 1.2)})`);
      console.log(`${title}: first frame: ${(globina / 1000).toFixed(2)} s (goal < 1.5 s on two cores: ${mark(globina < 1500)})`);
    } catch (error) {
      console.log(`${title}: no first-frame figures: ${error.message}`);
    } finally {
      await launched?.close();
    }
  }

  // What a pupil downloads: the shipped page's requests where it is built, else the
  // check page's and the program's.
  const folders = shipped ? [shipped] : checkFolders(dir);
  const downloads = shipped ? await serve(folders) : server;
  downloads.served.clear();
  // The first load is what the page itself requests; the service worker then fetches the
  // rest of the folder for the offline copy, which the page's requests do not show.
  const pagePaths = new Set();
  const chromium = await launchEngine({ lang: 'sk-SK', name: 'chromium' });
  try {
    const tab = await chromium.browser.newTab();
    tab.on('request', (request) => pagePaths.add(normalize(decodeURIComponent(new URL(request.url()).pathname))));
    await tab.goto(shipped ? downloads.url : `${downloads.url}?program=globina`, { timeout: 120000 });
    await tab.waitForNetworkIdle({ idleTime: 2000, timeout: 120000 });
    await tab.closeTab();
  } finally {
    await chromium.close();
    if (downloads !== server) await downloads.close();
  }
  const download = downloadSize(downloads.served);
  const firstLoad = downloadSize(new Map([...downloads.served].filter(([path]) => pagePaths.has(path))));
  const mb = (bytes) => `${(bytes / 1e6).toFixed(3)} MB`;
  const sizes = { globina: wasmSizes('globina'), minimal_window: wasmSizes('minimal_window') };
  for (const [program, size] of Object.entries(sizes))
    console.log(`${program}.wasm: ${mb(size.raw)} raw, ${mb(size.gzip)} gzip -9, ${mb(size.brotli)} brotli`);
  const cost = sizes.globina.brotli / sizes.minimal_window.brotli - 1;
  console.log(`globina.wasm with brotli: goal ≤ 2.5 MB: ${mark(sizes.globina.brotli <= 2.5e6)}; ` +
    `${(100 * cost).toFixed(1)} % over the minimal window's (goal < 5 %: ${mark(cost < 0.05)})`);
  console.log(`first load as served, the page's own requests: ${mb(firstLoad.bytes)} ` +
    `(goal ≤ 2.8 MB: ${mark(firstLoad.bytes <= 2.8e6)}), ` +
    `${shipped ? 'the shipped page' : 'the check page (no shipped folder built)'}: ${firstLoad.files.join(', ')}`);
  console.log(`with the offline copy the service worker then fetches: ${mb(download.bytes)}`);
} finally {
  await server.close();
}
