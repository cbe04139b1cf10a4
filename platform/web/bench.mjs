// Measures the browser build on this machine, served locally, in headless Chromium as a phone:
// the time from navigation to the title's first picture (first visit and second, from the
// offline copy), and the cost of a frame of the shop (the browser's own count of the time its
// main thread was busy, over a few seconds of the shop, per frame the game ran).
//   node platform/web/bench.mjs [SITE...]     (after ./scripts/build-web.sh)
// With several sites (an older build kept aside, say) each is measured in turn, twice over, in
// the same run: the machine is shared and its load moves, so only figures of one run compare.
import { resolve } from 'node:path';

import * as phone from './tests/phone.mjs';

const SHOP_SECONDS = 5;
const FRAMES_PER_SECOND = 24;
const ROUNDS = 2;

async function titleTime(page, url) {
  await page.goto(url);
  await phone.waitUntil('the title', async () =>
    page.evaluate(() => !!(window.Module && Module.calledRun && (window.__yugemiDraws || 0) > 0 &&
      Module.callGame('yugemi_probe_tree').includes('TitleLayer'))), 30000, 10);
  // The page's own clock, from navigation to now: the title has been drawn.
  return page.evaluate(() => performance.now());
}

async function busyMilliseconds(cdp) {
  const { metrics } = await cdp.send('Performance.getMetrics');
  return metrics.find((m) => m.name === 'TaskDuration').value * 1000;
}

async function measure(site) {
  const { server, url } = await phone.startServer(site);
  const profile = phone.newProfile();
  const { context, page } = await phone.launchPhone(profile);
  try {
    const first = await titleTime(page, url);
    const second = await titleTime(page, url);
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
    return { first, second, frame: busy / (SHOP_SECONDS * FRAMES_PER_SECOND), draws };
  } finally {
    await context.close();
    await phone.stopServer(server);
    phone.removeProfile(profile);
  }
}

const sites = process.argv.length > 2 ? process.argv.slice(2).map((s) => resolve(s)) : [phone.SITE];
const results = new Map(sites.map((s) => [s, []]));
for (let round = 0; round < ROUNDS; round++) for (const site of sites) results.get(site).push(await measure(site));

const ms = (values) => values.map((v) => v.toFixed(sites.length > 1 ? 1 : 0)).join(' / ');
for (const site of sites) {
  const runs = results.get(site);
  const name = sites.length > 1 ? `${site}: ` : '';
  console.log(`${name}title, first visit:  ${ms(runs.map((r) => r.first))} ms after navigation (limit 1500)`);
  console.log(`${name}title, second visit: ${ms(runs.map((r) => r.second))} ms after navigation, from the offline copy`);
  console.log(`${name}shop: ${runs.map((r) => r.frame.toFixed(2)).join(' / ')} ms of the main thread per frame (limit 4), ` +
    `${runs.map((r) => r.draws).join(' / ')} pictures put in ${SHOP_SECONDS} s`);
}
