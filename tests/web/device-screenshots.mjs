// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saves the shipped page as a phone and a tablet show it, in Chromium's device emulation,
// as FOLDER/web-phone.png and FOLDER/web-tablet.png (docs/web.md shows them). Each is at
// the device's CSS pixels: the device's own pixels would make a large file for a page.
// Usage: node device-screenshots.mjs FOLDER
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { openProgram } from './lib/program.mjs';
import { startSession } from './lib/session.mjs';

const folder = process.argv[2];
if (!folder) {
  console.error('usage: node device-screenshots.mjs FOLDER');
  process.exit(2);
}
const shots = [
  ['web-phone.png', { width: 390, height: 844, deviceScaleFactor: 3 }],
  ['web-tablet.png', { width: 1024, height: 768, deviceScaleFactor: 2 }],
];
const session = await startSession();
try {
  for (const [name, size] of shots) {
    const viewport = { ...size, isMobile: true, hasTouch: true, isLandscape: size.width > size.height };
    const program = await openProgram(session.browser, session.url, { viewport, touch: true });
    try {
      // The first frame drawn at the page's scale.
      await new Promise((resolve) => setTimeout(resolve, 1000));
      const clip = { x: 0, y: 0, width: size.width, height: size.height, scale: 1 / size.deviceScaleFactor };
      const { data } = await program.cdp.send('Page.captureScreenshot', { format: 'png', clip });
      writeFileSync(join(folder, name), Buffer.from(data, 'base64'));
      console.log(`${join(folder, name)}: ${size.width} × ${size.height}`);
    } finally {
      await program.close();
    }
  }
} finally {
  await session.close();
}
