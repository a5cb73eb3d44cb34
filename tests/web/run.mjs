// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the browser checks whose names match the pattern given (all without one), as
// node's own terminal reporter prints them. Exits 0 when they passed, 1 when one failed, and
// 77 when every one was skipped, which CTest reports as skipped, never as passed.
// Usage: node run.mjs [NAME_PATTERN]
import { run } from 'node:test';
import * as reporters from 'node:test/reporters';
import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

if (!existsSync(fileURLToPath(new URL('node_modules/puppeteer-core', import.meta.url)))) {
  console.error('error: puppeteer-core is not installed: npm ci --prefix tests/web');
  process.exit(1);
}

const file = fileURLToPath(new URL('browser.test.mjs', import.meta.url));
const pattern = process.argv[2];
const counts = { passed: 0, skipped: 0, failed: 0 };
const stream = run({ files: [file], timeout: 600000, ...(pattern ? { testNamePatterns: [pattern] } : {}) });
stream.on('test:pass', (event) => {
  if (event.details?.type !== 'suite') ++counts[event.skip ? 'skipped' : 'passed'];
});
stream.on('test:fail', (event) => {
  if (event.details?.type !== 'suite') ++counts.failed;
});
stream.on('end', () => {
  process.exitCode = counts.failed > 0 ? 1 : counts.passed === 0 ? 77 : 0;
});
// TAP: a line per check, readable in the stage's log and by any TAP tool.
stream.compose(reporters.tap).pipe(process.stdout);
