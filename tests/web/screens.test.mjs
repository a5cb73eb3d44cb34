// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped page on phones, tablets and a desktop, as Chromium's device emulation
// makes them (the other engines' drivers emulate no device): the window scaled to the
// viewport by Qt itself (the canvas's backing has the device's pixels), inside the
// viewport, the page no wider than the device, the design's colours at their scaled
// places, the answer buttons answering a tap and large enough for a finger on a tablet,
// and a new fit after a rotation.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { lacks } from './lib/engines.mjs';
import { WindowHeight, WindowWidth } from './lib/program.mjs';
import { clGreen, clSkyBlue, isVerdict } from './lib/quiz.mjs';
import { checksSession } from './lib/session.mjs';

// The height that touch guidelines ask of a control, in CSS pixels (WCAG 2.5.5).
const TouchTarget = 44;
// An answer button's height in the window's own pixels (ui/Unit1QuizPage.cpp).
const ButtonHeight = 25;

// Each device as Chromium emulates it; a touch screen's window is as large as fits,
// up to three times its size, a desktop's at its own size.
const devices = [
  { name: 'phone', width: 390, height: 844, ratio: 3, touch: true },
  { name: 'phone on its side', width: 844, height: 390, ratio: 3, touch: true },
  { name: 'small tablet', width: 768, height: 1024, ratio: 2, touch: true, tablet: true },
  { name: 'small tablet on its side', width: 1024, height: 768, ratio: 2, touch: true, tablet: true },
  { name: 'large tablet', width: 1366, height: 1024, ratio: 2, touch: true, tablet: true },
  { name: 'desktop', width: 1280, height: 800, ratio: 1, touch: false },
];
const viewportOf = (device) => ({
  width: device.width, height: device.height, deviceScaleFactor: device.ratio,
  isMobile: device.touch, hasTouch: device.touch, isLandscape: device.width > device.height,
});

// An engine that emulates no device starts no browser.
const { withProgram } = checksSession();

const isGreen = (colour) => colour.every((c, i) => Math.abs(c - clGreen[i]) <= 2);
const near = (actual, expected, what) =>
  assert.ok(actual.every((c, i) => Math.abs(c - expected[i]) <= 2), `${what}: ${actual} is not ${expected}`);

// The window as the page shows it on DEVICE: its scale (CSS pixels per window pixel)
// and the checks that hold at every scale.
async function checkFit(program, device) {
  const canvas = await program.locate();
  const scale = program.scale;
  const where = `${device.name} ${device.width} × ${device.height}`;
  assert.ok(Math.abs(canvas.height - WindowHeight * scale) < 0.01, `${where}: the canvas ${canvas.width} × ${canvas.height} is not the window's proportions`);
  assert.ok(canvas.x >= 0 && canvas.y >= 0 && canvas.x + canvas.width <= device.width && canvas.y + canvas.height <= device.height,
    `${where}: the canvas ${JSON.stringify(canvas)} is not inside the viewport`);
  const pageWidth = await program.page.evaluate(() => document.documentElement.scrollWidth);
  assert.ok(pageWidth <= device.width, `${where}: the page is ${pageWidth} CSS pixels wide`);
  assert.deepEqual(canvas.backing, [Math.round(canvas.width * device.ratio), Math.round(canvas.height * device.ratio)],
    `${where}: the canvas's backing at ${scale} × ${device.ratio}`);
  // As large as the rule lets it be: one step of 1/14 more would break out of the viewport.
  const largest = device.touch ? 3 : 1;
  if (scale < largest) {
    const step = scale + 1 / 14;
    const room = await program.page.evaluate(() => {
      const main = getComputedStyle(document.querySelector('main'));
      return [innerWidth - parseFloat(main.paddingLeft) - parseFloat(main.paddingRight),
        innerHeight - parseFloat(main.paddingTop) - parseFloat(main.paddingBottom)];
    });
    assert.ok(WindowWidth * step > room[0] || WindowHeight * step > room[1],
      `${where}: at ${scale} ×, the window ${WindowWidth * step} × ${WindowHeight * step} would still fit ${room}`);
  } else {
    assert.equal(scale, largest, `${where}: the scale`);
  }
  const pixels = await program.pixels();
  const perPixel = pixels.scale;
  const at = (x, y) => pixels.at(Math.round(x * perPixel), Math.round(y * perPixel));
  for (const [x, y] of [[4, 3], [196, 2], [388, 5]]) near(at(x, y), clGreen, `${where}: the green band at ${x}, ${y}`);
  for (const [x, y] of [[3, 259], [388, 262]]) near(at(x, y), clSkyBlue, `${where}: the credit line at ${x}, ${y}`);
  // Sharp: drawn in the device's pixels, the band's lower edge turns from green to the
  // tabs' border line within one device pixel (where the window lies between device
  // pixels), and the line is then of one colour, where an enlarged picture would blend
  // the two over several pixels. Where a window pixel is a whole number of device
  // pixels, that is; at other scales Qt's own edges fall between device pixels.
  if (perPixel >= 3 && Number.isInteger(perPixel)) {
    const x = Math.round(196 * perPixel);
    let y = perPixel; // below the canvas's top edge, clear of the page's focus frame
    while (y < 20 * perPixel && isGreen(pixels.at(x, y))) ++y;
    near(pixels.at(x, y + 2), pixels.at(x, y + 1), `${where}: the line below the green band, at device pixel ${x}, ${y + 1},`);
  }
  return { scale, buttons: answerButtons(at, scale) };
}

// The two answer buttons, found down the left of the quiz page as the first two bands
// that are not the page's green: their middles in window pixels, their heights in CSS
// pixels of the page.
function answerButtons(at, scale) {
  const bands = [];
  let top = -1;
  const step = 1 / Math.max(1, Math.ceil(scale * 2));
  for (let y = 20; y < 140 && bands.length < 2; y += step) {
    const green = isGreen(at(30, y));
    if (!green && top < 0) top = y;
    if (green && top >= 0) {
      if (y - top >= 15) bands.push({ x: 192, y: (top + y) / 2, height: (y - top) * scale });
      top = -1;
    }
  }
  assert.equal(bands.length, 2, `the two answer buttons are not where the quiz page has them (${JSON.stringify(bands)})`);
  return bands;
}

async function tapEachButton(program, buttons, where) {
  for (const [i, button] of buttons.entries()) {
    const count = (await program.said()).length;
    await program.tap(button.x, button.y);
    const verdict = await program.heard(count, isVerdict, `${where}: the verdict after a tap on button ${i + 1}`);
    assert.match(verdict, /^(Správne|Nesprávne)\. /);
  }
}

const withDevice = (device, fn) => withProgram({ viewport: viewportOf(device), touch: device.touch }, fn);
const emulated = { skip: lacks('deviceEmulation') };

describe('the screens', () => {
  for (const device of devices) {
    test(`${device.name}, ${device.width} × ${device.height} at ${device.ratio} ×: the window fits, sharp, and answers a tap`, emulated, async () => {
      await withDevice(device, async (program) => {
        const { scale, buttons } = await checkFit(program, device);
        const heights = buttons.map((b) => b.height.toFixed(1));
        console.log(`# ${device.name} ${device.width} × ${device.height} at ${device.ratio} ×: scale ${scale.toFixed(3)}, answer buttons ${heights.join(' and ')} CSS px tall`);
        for (const b of buttons) {
          // Scaled with the window, not laid out anew: the design's proportions hold.
          assert.ok(Math.abs(b.height - ButtonHeight * scale) <= 1, `${device.name}: a button ${b.height} CSS px tall at ${scale} ×`);
          if (device.tablet) assert.ok(b.height >= TouchTarget, `${device.name}: a button ${b.height} CSS px tall`);
        }
        await tapEachButton(program, buttons, device.name);
      });
    });
  }

  for (const [portrait, landscape] of [[devices[0], devices[1]], [devices[2], devices[3]]]) {
    test(`a ${portrait.name} turned on its side fits the window anew`, emulated, async () => {
      await withDevice(portrait, async (program) => {
        const before = await checkFit(program, portrait);
        await program.page.setViewport(viewportOf(landscape));
        await program.page.waitForFunction((width) => document.querySelector('canvas').getBoundingClientRect().width !== width,
          { timeout: 10000 }, before.scale * WindowWidth);
        // Qt makes the window anew at its new scale and draws it within a few frames.
        let turned;
        for (const deadline = Date.now() + 10000; !turned;) {
          await new Promise((resolve) => setTimeout(resolve, 250));
          try {
            turned = await checkFit(program, landscape);
          } catch (error) {
            if (Date.now() > deadline) throw error;
          }
        }
        assert.notEqual(turned.scale, before.scale, 'the scale after the rotation');
        await tapEachButton(program, turned.buttons, landscape.name);
      });
    });
  }
});
