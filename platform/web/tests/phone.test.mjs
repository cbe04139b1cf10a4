// A new player on a phone: the opening played by tapping the balloons, with the browser
// killed right after the first collection and the page reloaded in the middle; the page
// hidden during a sale (its end notified once) and shown again; the picture standing still on
// a screen where nothing moves; the mouse wheel and the back button; an item's picture shared,
// or downloaded where the browser cannot share; the second visit without a network. One
// browser profile throughout, in order, with notifications allowed.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, describe, it } from 'node:test';

import * as phone from './phone.mjs';

const BALLOON = '20001';
const BALLOON_OK = '20001/9/7';
const GIFT_OK = '10000/20001/9/7';
const RECIPE_PRESENT = '301';
// A tap-anywhere balloon is answered on an empty spot of the shop floor.
const ANYWHERE = { x: 40, y: 300 };
const OPENING_DONE = 'Yugemi_TutorialProgress_1_0';
const SALE_ENDED = 'ゆげみが売り切れました。お店で売上を回収しましょう。';
// The card of the recipe the opening researched, from the recipe book, and its share button.
const RESEARCHED_CELL = '"大根\\n20両"';
const SHARE = '"title_icon_twitter.png"';

let server;
let url;
let profile;
let browser;
let page;

// How far the page's wall clock runs ahead of the machine's: time the player spent away.
let clockAhead = 0;

function setClockAhead(ms) {
  Date.realNow = Date.realNow || Date.now;
  Date.now = () => Date.realNow() + ms;
}

async function launch() {
  browser = await phone.launchPhone(profile, { permissions: ['notifications'] });
  page = browser.page;
  await browser.context.addInitScript(setClockAhead, clockAhead);
  await phone.openGame(page, url);
}

// Moves the page's wall clock on, now and for every later load of the page.
async function moveClock(seconds) {
  clockAhead += seconds * 1000;
  await browser.context.addInitScript(setClockAhead, clockAhead);
  await page.evaluate(setClockAhead, clockAhead);
}

// Waits until every write of the save has been confirmed by the browser: from then on the
// frame that shows the change may be on the screen.
async function settled() {
  await phone.waitUntil('the save to be stored', () => page.evaluate(() => Module.saveStorage.pending === 0));
}

async function stored(key) {
  return phone.probeStore(page, key);
}

// One answer to whatever the tutorial asks now: its balloon's button, a tap anywhere, the
// pointer of a present, or the recipe present. False when nothing asks.
async function answerTutorial() {
  if (await phone.tap(page, GIFT_OK)) return true;
  if (await phone.probeNode(page, BALLOON)) {
    if (!(await phone.tap(page, BALLOON_OK))) await phone.touchAt(page, ANYWHERE);
    return true;
  }
  if (await phone.probeNode(page, RECIPE_PRESENT)) {
    await phone.touchAt(page, ANYWHERE);
    return true;
  }
  return false;
}

// Follows the tutorial until `done` holds, a touch every quarter second at most.
async function followUntil(what, done, timeout = 90000) {
  await phone.waitUntil(what, async () => {
    if (await done()) return true;
    await answerTutorial();
    await new Promise((r) => setTimeout(r, 250));
    return false;
  }, timeout, 0);
}

async function openRecipeBook() {
  await phone.waitUntil('the recipe book', async () => {
    if ((await phone.probeNode(page, RESEARCHED_CELL))?.shown) return true;
    await phone.tap(page, '"main_btn_recipe.png"');
    return false;
  }, 20000, 1000);
}

// The page as a hidden tab: headless Chromium keeps every tab shown, so the page's visibility
// is set and announced the way the browser does it.
async function setHidden(hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

describe('a new player on a phone', () => {
  before(async () => {
    ({ server, url } = await phone.startServer());
    profile = phone.newProfile();
    await launch();
  });
  after(async () => {
    await browser?.context.close().catch(() => {});
    if (server) await phone.stopServer(server);
    phone.removeProfile(profile);
  });

  it('starts from the title and puts the first set on sale', async () => {
    await phone.waitForNode(page, '"title_taptostart.png"');
    await phone.touchAt(page, { x: 160, y: 120 });
    await followUntil('the first sale', async () => Number(await stored('Yugemi_StoreOnigiriCompTime')) > 0);
  });

  it('stands still while hidden, notifies the sale\'s end once, and shows it sold out when shown', async () => {
    const end = Number(await stored('Yugemi_StoreOnigiriCompTime'));
    const leftBefore = Number(await stored('Yugemi_PreviousTime'));
    // The player leaves three seconds before the sale's end (the clock moved on to then).
    const pageNow = () => Math.floor((Date.now() + clockAhead) / 1000);
    await moveClock(Math.max(0, end - pageNow() - 3));
    await setHidden(true);
    // The game's background path: it notes the time it left and its clock stops.
    await phone.waitUntil('the background path', async () => Number(await stored('Yugemi_PreviousTime')) > leftBefore ||
      (await stored('Yugemi_PreviousTime')) !== String(leftBefore));
    const frozen = await phone.probeTree(page);
    await new Promise((r) => setTimeout(r, 1500));
    assert.equal(await phone.probeTree(page), frozen, 'nothing moved while hidden');
    // The sale ends while the page is hidden: one notification, and only one.
    const notices = () => page.evaluate(() => window.__notices);
    await phone.waitUntil('the notification', async () => (await notices()).length > 0, 10000);
    await new Promise((r) => setTimeout(r, 2000));
    assert.deepEqual((await notices()).map((n) => [n.title, n.body]), [['ゆげみ屋', SALE_ENDED]]);
    await moveClock(Math.max(0, end - pageNow()) + 2);
    await setHidden(false);
    await phone.waitForNode(page, '"title_shop_6.png"');
    await new Promise((r) => setTimeout(r, 1000));
    assert.equal((await notices()).length, 1, 'no second notification once shown');
  });

  it('plays the opening up to the first collection', async () => {
    // The takings reach the money when the sale's result is closed.
    await followUntil('the first collection', async () => Number(await stored('Yugemi_SalesCount')) === 1 && (await phone.money(page)) > 0);
  });

  it('keeps the collected money when the browser is killed right after', async () => {
    await settled();
    const money = await phone.money(page);
    phone.killBrowser(profile);
    await browser.context.close().catch(() => {});
    await launch();
    assert.equal(await phone.money(page), money);
    assert.equal(await stored('Yugemi_SalesCount'), '1');
    // The game goes on from the title, where the opening takes up again.
    await phone.touchAt(page, { x: 160, y: 120 });
  });

  it('keeps its progress across a reload in the middle of the opening', async () => {
    await followUntil('a research ordered', async () => Number(await stored('Yugemi_StudyRecipeSetTime')) > 0);
    await settled();
    const before = await Promise.all(['Yugemi_StudyRecipeSetTime', 'Yugemi_GaugeMoney', 'Yugemi_SalesCount'].map(stored));
    await page.reload();
    await phone.openGame(page, url);
    const afterReload = await Promise.all(['Yugemi_StudyRecipeSetTime', 'Yugemi_GaugeMoney', 'Yugemi_SalesCount'].map(stored));
    assert.deepEqual(afterReload, before);
    await phone.touchAt(page, { x: 160, y: 120 });
  });

  it('finishes the opening with its present, once', async () => {
    await followUntil('the end of the opening', async () => (await stored(OPENING_DONE)) === '2');
    assert.equal(await stored('Yugemi_PossessRecipe_1_002'), '1', 'the researched recipe is owned');
    assert.equal(await stored('Yugemi_TutorialPresent_1_204'), '1');
  });

  it('presents no frame while nothing on the screen moves', async () => {
    await phone.waitUntil('the balloons to be gone', async () => !(await answerTutorial()), 30000, 500);
    // The recipe book, once whatever the opening left open is closed with the back key.
    await phone.waitUntil('the recipe book', async () => {
      if ((await phone.probeNode(page, '"main_btn_recipe_on.png"'))?.shown) return true;
      if (await phone.tap(page, '"main_btn_recipe.png"')) return false;
      await page.keyboard.press('Escape');
      return false;
    }, 20000, 1000).catch(async (e) => {
      await phone.keepEvidence(page, 'still-screen');
      throw e;
    });
    await new Promise((r) => setTimeout(r, 3000));
    const frames = () => page.evaluate(() => window.__yugemiDraws || 0);
    const first = await frames();
    await new Promise((r) => setTimeout(r, 2000));
    assert.equal(await frames(), first, 'frames drawn on a still screen');
  });

  it('scrolls a list with the mouse wheel and closes the task menu with the browser\'s back button', async () => {
    // The recipe book is open: one notch of the wheel over its list shows what lies below.
    const row = await phone.waitForNode(page, '"001"');
    const at = await phone.designToPage(page, { x: 160, y: row.y - 40 });
    await page.mouse.move(at.x, at.y);
    await page.mouse.wheel(0, 100);
    await phone.waitUntil('the list to scroll', async () => (await phone.probeNode(page, '"001"'))?.y > row.y);
    // The task menu hides its own button while it is open; the browser's back closes it.
    assert.ok(await phone.tap(page, '"main_gauge_menu.png"'));
    await phone.waitUntil('the task menu', async () => !(await phone.probeNode(page, '"main_gauge_menu.png"'))?.shown);
    await page.goBack();
    await phone.waitForNode(page, '"main_gauge_menu.png"');
    // The page keeps its history entry for the next back.
    assert.ok(await phone.tap(page, '"main_gauge_menu.png"'));
    await phone.waitUntil('the task menu again', async () => !(await phone.probeNode(page, '"main_gauge_menu.png"'))?.shown);
    await page.goBack();
    await phone.waitForNode(page, '"main_gauge_menu.png"');
  });

  it('shares an item\'s picture through the browser\'s share sheet', async () => {
    await page.evaluate(() => {
      window.__shared = [];
      navigator.canShare = (data) => !!data;
      navigator.share = async (data) => {
        const files = await Promise.all((data.files || []).map(async (f) =>
          ({ name: f.name, type: f.type, head: Array.from(new Uint8Array(await f.arrayBuffer()).subarray(0, 8)) })));
        window.__shared.push({ text: data.text, files });
      };
    });
    await openRecipeBook();
    assert.ok(await phone.tap(page, RESEARCHED_CELL));
    await phone.waitForNode(page, SHARE);
    assert.ok(await phone.tap(page, SHARE));
    const shared = await phone.waitUntil('the share sheet', async () => (await page.evaluate(() => window.__shared))[0]);
    assert.equal(shared.text, 'ゆげみ屋で「大根」のレシピができたよ！');
    assert.deepEqual(shared.files.map((f) => [f.name, f.type]), [['yugemi-3-2.png', 'image/png']]);
    assert.deepEqual(shared.files[0].head, [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  });

  it('downloads the picture where the browser cannot share it', async () => {
    // The next start of the game, in a browser without Web Share.
    await page.reload();
    await phone.openGame(page, url);
    await page.evaluate(() => {
      Object.defineProperty(navigator, 'share', { configurable: true, value: undefined });
    });
    await phone.touchAt(page, { x: 160, y: 120 });
    await openRecipeBook();
    const download = page.waitForEvent('download');
    assert.ok(await phone.tap(page, RESEARCHED_CELL));
    await phone.waitForNode(page, SHARE);
    assert.ok(await phone.tap(page, SHARE));
    assert.equal((await download).suggestedFilename(), 'yugemi-3-2.png');
    assert.equal(readFileSync(await (await download).path()).subarray(1, 4).toString(), 'PNG');
  });

  it('starts again from its offline copy with the server stopped', async () => {
    await settled();
    const money = await phone.money(page);
    await phone.stopServer(server);
    server = null;
    await page.reload();
    await phone.openGame(page, url);
    assert.equal(await phone.money(page), money);
  });
});
