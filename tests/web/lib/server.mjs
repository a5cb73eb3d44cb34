// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A static HTTP server on a free local port for the browser checks and figures: each
// path is looked up in the given folders in turn, .wasm served as application/wasm,
// which WebAssembly's streaming compile insists on, and a file's precompressed copy
// (FILE.br, FILE.gz) sent in its place where the browser accepts it, as the README's
// servers do; PRELUDE, where given, goes first into the head of every HTML page.
import { createServer } from 'node:http';
import { createReadStream, readFileSync, statSync } from 'node:fs';
import { extname, join, normalize } from 'node:path';

const Types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.css': 'text/css; charset=utf-8',
  '.txt': 'text/plain; charset=utf-8',
  '.woff2': 'font/woff2',
  '.ttf': 'font/ttf',
};

function find(folders, path) {
  for (const folder of folders) {
    const file = join(folder, path);
    try {
      if (statSync(file).isFile()) return file;
    } catch {
      // not in this folder
    }
  }
  return null;
}

// The copy of FILE to send for an Accept-Encoding header: FILE.br, FILE.gz or FILE.
export function pickEncoding(file, acceptEncoding = '') {
  // The encodings named, less those refused with q=0.
  const accepted = new Set(acceptEncoding.split(',').map((part) => part.split(';').map((item) => item.trim()))
    .filter(([, ...parameters]) => !parameters.some((p) => /^q=0(\.0*)?$/.test(p.replace(/ /g, ''))))
    .map(([name]) => name));
  for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
    if (!accepted.has(encoding)) continue;
    try {
      if (statSync(file + suffix).isFile()) return { path: file + suffix, encoding };
    } catch {
      // not precompressed so
    }
  }
  return { path: file, encoding: null };
}

// Resolves to { url, served, close() }; served maps each path answered to the bytes
// sent and their encoding, for the download's size. close() also ends open
// connections, so a page meets a stopped server.
export async function serve(folders, { prelude } = {}) {
  const served = new Map();
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    const file = path.includes('..') ? null : find(folders, path.endsWith('/') ? path + 'index.html' : path);
    if (!file) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
      return;
    }
    const sent = pickEncoding(file, request.headers['accept-encoding']);
    served.set(path, { bytes: statSync(sent.path).size, encoding: sent.encoding });
    response.writeHead(200, {
      'Content-Type': Types[extname(file)] ?? 'application/octet-stream',
      'Cache-Control': 'no-cache',
      Vary: 'Accept-Encoding',
      ...(sent.encoding ? { 'Content-Encoding': sent.encoding } : {}),
    });
    if (prelude && extname(file) === '.html') {
      response.end(readFileSync(file, 'utf8').replace(/<head>/i, (head) => head + prelude));
      return;
    }
    createReadStream(sent.path).pipe(response);
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', resolve);
  });
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    served,
    close: () =>
      new Promise((resolve) => {
        server.close(() => resolve());
        server.closeAllConnections();
      }),
  };
}
