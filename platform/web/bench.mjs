// Measures the browser build on this machine, served locally, in headless Chromium as a phone:
// the time from navigation to the title's first picture (first visit and second, from the
// offline copy), and the cost of a frame of the shop (the browser's own count of the time its
// main thread was busy, over a few seconds of the shop, per frame the game ran).
//   node platform/web/bench.mjs            (after ./scripts/build-web.sh)
import * as phone from './tests/phone.mjs';

const SHOP_SECONDS = 5;
const FRAMES_PER_SECOND = 24;

async function titleTime(page, url) {
  const started = Date.now();
  await page.goto(url);
  await phone.waitUntil('the title', async () =>
    page.evaluate(() => !!(window.Module && Module.calledRun && (window.__yugemiDraws || 0) > 0 &&
      Module.callGame('yugemi_probe_tree').includes('TitleLayer'))), 30000, 10);
  // The page's own clock, from navigation to now: the title has been drawn.
  const sincePage = await page.evaluate(() => performance.now());
  return { sincePage, sinceCall: Date.now() - started };
}

async function busyMilliseconds(cdp) {
  const { metrics } = await cdp.send('Performance.getMetrics');
  return metrics.find((m) => m.name === 'TaskDuration').value * 1000;
}

const { server, url } = await phone.startServer();
const profile = phone.newProfile();
const { context, page } = await phone.launchPhone(profile);
try {
  const first = await titleTime(page, url);
  const second = await titleTime(page, url);
  console.log(`title, first visit:  ${first.sincePage.toFixed(0)} ms after navigation (limit 1500)`);
  console.log(`title, second visit: ${second.sincePage.toFixed(0)} ms after navigation, from the offline copy`);

  await phone.touchAt(page, { x: 160, y: 120 });
  await phone.waitForNode(page, '"main_btn_shop_on.png"', 30000);
  await new Promise((r) => setTimeout(r, 2000));
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const before = await busyMilliseconds(cdp);
  const drawsBefore = await page.evaluate(() => window.__yugemiDraws || 0);
  await new Promise((r) => setTimeout(r, SHOP_SECONDS * 1000));
  const busy = (await busyMilliseconds(cdp)) - before;
  const draws = (await page.evaluate(() => window.__yugemiDraws || 0)) - drawsBefore;
  const frames = SHOP_SECONDS * FRAMES_PER_SECOND;
  console.log(`shop: ${(busy / frames).toFixed(2)} ms of the main thread per frame (limit 4), ` +
    `${draws} draw calls in ${SHOP_SECONDS} s`);
} finally {
  await context.close();
  await phone.stopServer(server);
  phone.removeProfile(profile);
}
