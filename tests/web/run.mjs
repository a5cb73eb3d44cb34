// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the browser checks whose names match the pattern given (all without one), as
// node's own terminal reporter prints them. Exits 0 when they passed, 1 when one failed or
// none matched, and 77 when every one was skipped, which CTest reports as skipped, never
// as passed. A check skips only when what it needs is missing; in CI (CI=true) such a
// skip fails, as tests/support/environment.sh makes the shell checks' skips fail.
// Usage: node run.mjs [NAME_PATTERN [FILE...]], the files being every *.test.mjs here
// without one.
import { run } from 'node:test';
import * as reporters from 'node:test/reporters';
import { existsSync, readdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { resolve } from 'node:path';

if (!existsSync(fileURLToPath(new URL('node_modules/puppeteer-core', import.meta.url)))) {
  console.error('error: puppeteer-core is not installed: npm ci --prefix tests/web');
  process.exit(1);
}

// node 20 reports the checks that the pattern leaves out as skipped, with this reason.
const LEFT_OUT = 'test name does not match pattern';
const inCi = process.env.CI === 'true';

const here = fileURLToPath(new URL('.', import.meta.url));
const [pattern, ...named] = process.argv.slice(2);
const files = named.length > 0 ? named.map((file) => resolve(file))
  : readdirSync(here).filter((name) => name.endsWith('.test.mjs')).sort().map((name) => resolve(here, name));
const counts = { passed: 0, skipped: 0, failed: 0 };
const stream = run({ files, timeout: 600000, ...(pattern ? { testNamePatterns: [pattern] } : {}) });
stream.on('test:pass', (event) => {
  if (event.details?.type === 'suite' || event.skip === LEFT_OUT) return;
  if (!event.skip) {
    ++counts.passed;
  } else if (inCi) {
    ++counts.failed;
    console.error(`FAIL: ${event.name}: ${event.skip} (in CI a check whose environment cannot start fails)`);
  } else {
    ++counts.skipped;
    console.error(`SKIP: ${event.name}: ${event.skip}`);
  }
});
stream.on('test:fail', (event) => {
  if (event.details?.type !== 'suite') ++counts.failed;
});
stream.on('end', () => {
  if (counts.failed === 0 && counts.passed === 0 && counts.skipped === 0)
    console.error(`FAIL: no browser check matches ${pattern}`);
  process.exitCode = counts.failed > 0 ? 1 : counts.passed > 0 ? 0 : counts.skipped > 0 ? 77 : 1;
});
// TAP: a line per check, readable in the stage's log and by any TAP tool.
stream.compose(reporters.tap).pipe(process.stdout);
