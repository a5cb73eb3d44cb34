// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An X display of its own for a browser that draws in a window (Firefox with WebGL,
// WebKitGTK's MiniBrowser): Xvfb on the first free display number, which it names
// itself (-displayfd), with Mesa's software GL behind GLX.
import { spawn } from 'node:child_process';

// Resolves to { display: ':N', env, stop() }; env is what the browser is started with.
export async function startDisplay() {
  const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'], {
    stdio: ['ignore', 'ignore', 'pipe', 'pipe'],
  });
  let errors = '';
  server.stderr.on('data', (data) => { errors += data; });
  const display = await new Promise((resolve, reject) => {
    let number = '';
    server.stdio[3].on('data', (data) => {
      number += data;
      if (number.includes('\n')) resolve(`:${number.trim()}`);
    });
    server.once('error', (error) => reject(new Error(`Xvfb could not start (Debian's xvfb): ${error.message}`)));
    server.once('exit', (code) => reject(new Error(`Xvfb ended with ${code}: ${errors.trim()}`)));
  });
  const ended = new Promise((resolve) => server.once('exit', resolve));
  return {
    display,
    // Mesa's llvmpipe, whatever GPU the machine may have.
    env: { DISPLAY: display, LIBGL_ALWAYS_SOFTWARE: '1', GALLIUM_DRIVER: 'llvmpipe', WAYLAND_DISPLAY: '' },
    stop: async () => {
      if (server.exitCode === null) server.kill('SIGTERM');
      await ended;
    },
  };
}
