// Plays the browser build as a player on a phone would: Debian's headless Chromium as a touch
// phone of 390 × 844 CSS pixels, a profile folder of its own (kept across browser restarts),
// real touches on the canvas. Where to touch comes from the game's node tree, read through the
// page's probe (the script runner's paths); nothing else of the game is reached from here.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

import { serve } from '../serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const SITE = process.env.YUGEMI_WEB_SITE || join(here, '..', '..', '..', 'build-web', 'site');
const CHROMIUM = process.env.YUGEMI_CHROMIUM || '/usr/bin/chromium';
const DESIGN = { width: 320, height: 480 };
export const PHONE = { width: 390, height: 844 };

export async function startServer(folder = SITE) {
  const server = await serve(folder, 0);
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

export function stopServer(server) {
  return new Promise((resolve) => {
    server.closeAllConnections?.();
    server.close(() => resolve());
  });
}

export function newProfile() {
  return mkdtempSync(join(tmpdir(), 'yugemi-web-profile-'));
}

export function removeProfile(dir) {
  rmSync(dir, { recursive: true, force: true });
}

// A browser on the profile folder, with the phone's screen and touch, in Japanese unless
// `locale` says otherwise; `permissions` are granted at once (as the player's answer).
export async function launchPhone(profile, { locale = 'ja-JP', permissions = [] } = {}) {
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM,
    headless: true,
    viewport: PHONE,
    deviceScaleFactor: 3,
    isMobile: true,
    hasTouch: true,
    locale,
    permissions,
    args: ['--no-sandbox', '--enable-unsafe-swiftshader'],
  });
  // Counts the pictures put into the game's canvas: a frame presented is a picture put in (or,
  // in builds that drew through WebGL, such as an older one measured beside this, a draw call).
  await context.addInitScript(() => {
    const count = (proto, name) => {
      const draw = proto[name];
      proto[name] = function (...args) {
        window.__yugemiDraws = (window.__yugemiDraws || 0) + 1;
        return draw.apply(this, args);
      };
    };
    count(CanvasRenderingContext2D.prototype, 'putImageData');
    for (const proto of [WebGLRenderingContext.prototype, window.WebGL2RenderingContext?.prototype].filter(Boolean))
      for (const name of ['drawArrays', 'drawElements']) count(proto, name);
  });
  // Keeps the notifications the page shows (the browser would hand them to the system).
  await context.addInitScript(() => {
    window.__notices = [];
    const keep = (title, options) => window.__notices.push({ title, body: options?.body, tag: options?.tag });
    if (window.ServiceWorkerRegistration) {
      ServiceWorkerRegistration.prototype.showNotification = async function (title, options) {
        keep(title, options);
      };
    }
    if (window.Notification) {
      const Shown = window.Notification;
      window.Notification = class extends Shown {
        constructor(title, options) {
          super(title, options);
          keep(title, options);
        }
      };
    }
  });
  const page = context.pages()[0] || (await context.newPage());
  const log = [];
  page.on('console', (m) => log.push(m.text()));
  page.on('pageerror', (e) => log.push('pageerror: ' + e.message));
  page.log = log;
  return { context, page };
}

// The browser killed at once, as a phone's system kills it: no page gets to finish anything.
export function killBrowser(profile) {
  for (const pid of readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    let cmdline;
    try {
      cmdline = readFileSync(`/proc/${pid}/cmdline`, 'utf8').split('\0');
    } catch {
      continue;
    }
    // The browser's own process: started on this profile, and not one of its helpers.
    if (cmdline.some((a) => a === `--user-data-dir=${profile}`) && !cmdline.some((a) => a.startsWith('--type='))) {
      spawnSync('kill', ['-KILL', pid]);
      return Number(pid);
    }
  }
  throw new Error('no browser running on ' + profile);
}

export async function waitUntil(what, test, timeout = 20000, every = 100) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error('timed out waiting for ' + what);
    await new Promise((r) => setTimeout(r, every));
  }
}

// Opens the site and waits until the game runs a screen.
export async function openGame(page, url) {
  await page.goto(url);
  await waitUntil('the game to start', () => page.evaluate(() => !!(window.Module && Module.calledRun)), 30000);
  await waitUntil('a screen', async () => (await probeTree(page)).length > 0);
}

export function probeTree(page) {
  return page.evaluate(() => (Module.calledRun ? Module.callGame('yugemi_probe_tree') : ''));
}

export function probeStore(page, key) {
  return page.evaluate((k) => Module.callGame('yugemi_probe_store', k), key);
}

// The node at a script runner's path: its box in design points and whether it is shown.
export async function probeNode(page, path) {
  const text = await page.evaluate((p) => Module.callGame('yugemi_probe_node', p), path);
  if (!text) return null;
  const [x, y, w, h, shown] = text.split(' ').map(Number);
  return { x, y, w, h, shown: shown === 1 };
}

// Where a design point is on the page: the picture keeps its 2:3 shape, centred in the canvas.
export async function designToPage(page, point) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  const scale = Math.min(box.width / DESIGN.width, box.height / DESIGN.height);
  const left = box.left + (box.width - DESIGN.width * scale) / 2;
  const top = box.top + (box.height - DESIGN.height * scale) / 2;
  return { x: left + point.x * scale, y: top + (DESIGN.height - point.y) * scale };
}

export async function touchAt(page, point) {
  const at = await designToPage(page, point);
  await page.touchscreen.tap(at.x, at.y);
}

// Touches the centre of the node at the path; false when it is not on the screen.
export async function tap(page, path) {
  const node = await probeNode(page, path);
  if (!node || !node.shown) return false;
  await touchAt(page, node);
  return true;
}

export async function waitForNode(page, path, timeout = 20000) {
  return waitUntil(`"${path}" on the screen`, async () => {
    const node = await probeNode(page, path);
    return node && node.shown ? node : null;
  }, timeout);
}

export async function money(page) {
  return Number(await probeStore(page, 'Yugemi_GaugeMoney'));
}

// A failing test leaves the screen and the node tree in the temporary folder.
export async function keepEvidence(page, name) {
  const stem = join(tmpdir(), 'yugemi-web-' + name);
  await page.screenshot({ path: stem + '.png' }).catch(() => {});
  writeFileSync(stem + '-tree.txt', await probeTree(page).catch(() => ''));
  console.error(`evidence kept in ${stem}.png and ${stem}-tree.txt`);
}
