// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One of the browser build's programs on its page in Chromium, and what the checks do
// with it: keys, clicks and taps at the window's own coordinates, the live region as
// Chromium's accessibility tree has it, and the canvas's pixels from a screenshot.
import { decodePng } from './png.mjs';

export const WindowWidth = 392;
export const WindowHeight = 266;
const Patience = 60000;

// Opens PROGRAM's page; resolves once its first notice has come. Every console message
// and page error is kept in log: { errors: [], warnings: [] }.
export async function openProgram(browser, url, {
  // url: the session's, which names each program's page
 program = 'globina', scale = 1, touch = false, locale } = {}) {
  // A context of its own: no cache, service worker or storage of an earlier page.
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const log = { errors: [], warnings: [] };
  page.on('console', (message) => {
    const entry = `${program}: ${message.text()}`;
    if (message.type() === 'error') log.errors.push(entry);
    else if (message.type() === 'warn' || message.type() === 'warning') log.warnings.push(entry);
  });
  page.on('pageerror', (error) => log.errors.push(`${program}: page error: ${error.message}`));
  page.on('requestfailed', (request) =>
    log.errors.push(`${program}: ${request.url()} failed: ${request.failure()?.errorText}`));
  const cdp = await page.createCDPSession();
  await page.setViewport({ width: 640, height: 480, deviceScaleFactor: scale, hasTouch: touch });
  if (touch) await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
  if (locale) await cdp.send('Emulation.setLocaleOverride', { locale });
  // What a screen reader hears, in turn: every notice, beside the live region that holds
  // the last (the page's globinaPage.say, wrapped as the page sets it), and every focus
  // that a mirrored control's element takes, as "name, role" with its state or value
  // ("Mexiko, button", "Rozloha, radio, checked").
  await page.evaluateOnNewDocument(() => {
    window.globinaSaid = [];
    document.addEventListener('focusin', (event) => {
      const element = event.target;
      if (!element.closest?.('#globina-mirror')) return;
      const role = element.getAttribute('role') ?? (element.localName === 'select' ? 'combobox' : element.localName);
      const parts = [element.getAttribute('aria-label') ?? element.textContent, role];
      if (element.hasAttribute('aria-checked')) parts.push(element.getAttribute('aria-checked') === 'true' ? 'checked' : 'not checked');
      if (element.localName === 'select') parts.push(element.selectedOptions[0]?.text ?? '');
      window.globinaSaid.push(parts.join(', '));
    }, true);
    let bridge;
    Object.defineProperty(window, 'globinaPage', {
      configurable: true,
      get: () => bridge,
      set(value) {
        const say = value.say;
        bridge = Object.assign(Object.create(Object.getPrototypeOf(value)), value, {
          say(text) {
            window.globinaSaid.push(text);
            return say.call(this, text);
          },
        });
      },
    });
  });
  const program_ = new Program(page, cdp, log, context);
  await page.goto(typeof url === 'function' ? url(program) : url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.globinaSaid.length > 0, { timeout: Patience });
  await program_.locate();
  return program_;
}

export class Program {
  constructor(page, cdp, log, context) {
    this.context = context;
    this.page = page;
    this.cdp = cdp;
    this.log = log;
    this.origin = { x: 0, y: 0 };
  }

  // Where the window's top left corner is on the page, in CSS pixels.
  async locate() {
    const box = await this.page.$eval('canvas', (canvas) => {
      const r = canvas.getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height, backing: [canvas.width, canvas.height] };
    });
    this.canvas = box;
    this.origin = { x: box.x, y: box.y };
    return box;
  }

  said() {
    return this.page.evaluate(() => window.globinaSaid.slice());
  }

  // Resolves to the first notice after COUNT notices that PREDICATE accepts.
  async nextNotice(count, predicate = () => true, what = 'a notice') {
    const deadline = Date.now() + Patience;
    for (;;) {
      const said = await this.said();
      const found = said.slice(count).find(predicate);
      if (found !== undefined) return found;
      // A program that has ended says nothing more.
      const ended = this.log.errors.find((error) => error.includes('the program ended'));
      if (ended) throw new Error(`no ${what} came: ${ended}`);
      if (Date.now() > deadline)
        throw new Error(`no ${what} came; the notices after the first ${count}: ${JSON.stringify(said.slice(count))}`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }

  // The live region's text as Chromium's accessibility tree has it.
  async liveRegion() {
    const { result } = await this.cdp.send('Runtime.evaluate', { expression: "document.getElementById('globina-live')" });
    if (!result.objectId) throw new Error('the page has no live region #globina-live');
    const { node } = await this.cdp.send('DOM.describeNode', { objectId: result.objectId });
    const { nodes } = await this.cdp.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((n) => [n.nodeId, n]));
    const region = nodes.find((n) => n.backendDOMNodeId === node.backendNodeId);
    if (!region) throw new Error('the live region is not in the accessibility tree');
    const live = region.properties?.find((p) => p.name === 'live')?.value?.value;
    if (live !== 'polite' && live !== 'assertive') throw new Error(`the live region is not live (${live})`);
    // Each text of the region: a page may keep texts said together as paragraphs.
    const texts = [];
    const walk = (n) => {
      if (n.role?.value === 'StaticText' && n.name?.value) texts.push(n.name.value);
      else for (const child of n.childIds ?? []) if (byId.has(child)) walk(byId.get(child));
    };
    walk(region);
    return texts;
  }

  // The next notice that PREDICATE accepts, once Chromium's accessibility tree has it
  // in the live region.
  async heard(count, predicate, what) {
    const notice = await this.nextNotice(count, predicate, what);
    const deadline = Date.now() + 5000;
    for (;;) {
      const region = await this.liveRegion();
      if (region.includes(notice)) return notice;
      if (Date.now() > deadline)
        throw new Error(`the live region holds ${JSON.stringify(region)}, not the notice "${notice}"`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }

  async click(x, y) {
    await this.page.mouse.click(this.origin.x + x, this.origin.y + y);
  }

  async tap(x, y) {
    const point = { x: this.origin.x + x, y: this.origin.y + y, id: 0 };
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
    await new Promise((resolve) => setTimeout(resolve, 50));
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  async press(key, modifiers = []) {
    for (const modifier of modifiers) await this.page.keyboard.down(modifier);
    await this.page.keyboard.press(key);
    for (const modifier of modifiers.reverse()) await this.page.keyboard.up(modifier);
  }

  async type(text) {
    for (const letter of text) await this.page.keyboard.press(letter);
  }

  // The window's pixels, in device pixels from its top left corner.
  async pixels() {
    const png = await this.page.screenshot({ type: 'png', captureBeyondViewport: false });
    const image = decodePng(Buffer.from(png));
    const scale = await this.page.evaluate(() => window.devicePixelRatio);
    const ox = Math.round(this.origin.x * scale);
    const oy = Math.round(this.origin.y * scale);
    return { scale, at: (x, y) => image.at(ox + x, oy + y), width: image.width, height: image.height };
  }

  async close() {
    await this.context.close().catch(() => {});
  }
}
