// What the page does around the game, each in a fresh profile: the game's language at a first
// start following the browser's, the permission for notifications asked right after the touch
// that turns the bell on, a new version of the site taking over from the offline copy at the
// next start, and a damaged save refused with its message and left as it was.
import assert from 'node:assert/strict';
import { cpSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';

import * as phone from './phone.mjs';

const TITLE = '"title_taptostart.png"';
const BELL = '11/23';

let server;
let url;
const opened = [];

async function freshPhone(options) {
  const profile = phone.newProfile();
  const browser = await phone.launchPhone(profile, options);
  opened.push({ profile, browser });
  return browser;
}

async function openTitle(page) {
  await phone.openGame(page, url);
  await phone.waitForNode(page, TITLE);
}

// The browser has never been asked for notifications; the page's requests are counted (in
// window.__asked) and left unanswered.
function countPermissionRequests(context) {
  return context.addInitScript(() => {
    window.__asked = 0;
    Object.defineProperty(Notification, 'permission', { configurable: true, get: () => 'default' });
    Notification.requestPermission = () => {
      window.__asked++;
      return Promise.resolve('default');
    };
  });
}

// The save record as the page keeps it in IndexedDB: its file's bytes, or null.
function storedSave(page) {
  return page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const open = indexedDB.open('yugemi', 1);
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const get = open.result.transaction('files', 'readonly').objectStore('files').get('save');
          get.onerror = () => reject(get.error);
          get.onsuccess = () => {
            open.result.close();
            resolve(get.result && get.result.db ? Array.from(get.result.db) : null);
          };
        };
      }),
  );
}

describe('the page around the game', () => {
  before(async () => {
    ({ server, url } = await phone.startServer());
  });
  after(async () => {
    for (const { profile, browser } of opened) {
      await browser.context.close().catch(() => {});
      phone.removeProfile(profile);
    }
    if (server) await phone.stopServer(server);
  });

  for (const [locale, tag, firstBalloon, exportButton] of [
    ['en-US', 'en', 'Congratulations on your opening!', 'Export save'],
    ['ja-JP', 'ja', '開店おめでとう！', 'セーブを書き出す'],
  ]) {
    it(`follows a browser in ${locale} at the first start: the title, the page's bar and the balloons`, async () => {
      const { page } = await freshPhone({ locale });
      await openTitle(page);
      assert.equal(await phone.probeStore(page, 'Yugemi_Language'), tag, 'the choice is kept');
      assert.ok((await phone.probeNode(page, `"title_icon_language_${tag}.png"`))?.shown, 'the title\'s switch');
      await phone.waitUntil('the bar in the game\'s language', async () =>
        (await page.textContent('#export')) === exportButton, 5000);
      await phone.touchAt(page, { x: 160, y: 120 });
      await phone.waitUntil('the first balloon', async () => (await phone.probeTree(page)).includes(firstBalloon), 30000);
    });
  }

  it('asks for notifications right after the touch that turns the bell on, and only then', async () => {
    const { context, page } = await freshPhone();
    await countPermissionRequests(context);
    await openTitle(page);
    const asked = () => page.evaluate(() => window.__asked);
    // The bell starts on: the first touch turns it off, which asks nothing.
    assert.equal(await phone.probeStore(page, 'Yugemi_Notification'), '<absent>');
    assert.ok(await phone.tap(page, BELL));
    await phone.waitUntil('the bell off', async () => (await phone.probeStore(page, 'Yugemi_Notification')) === 'false');
    await new Promise((r) => setTimeout(r, 600));
    assert.equal(await asked(), 0, 'asked while turning the bell off');
    assert.ok(await phone.tap(page, BELL));
    await phone.waitUntil('the permission asked', async () => (await asked()) > 0, 5000);
    assert.equal(await phone.probeStore(page, 'Yugemi_Notification'), 'true');
    // Asked once and not answered: a touch elsewhere (it starts the game) does not ask again,
    // nor the first touch of the next start.
    await phone.touchAt(page, { x: 40, y: 470 });
    await new Promise((r) => setTimeout(r, 600));
    assert.equal(await asked(), 1);
    await page.reload();
    await openTitle(page);
    await phone.touchAt(page, { x: 40, y: 470 });
    await new Promise((r) => setTimeout(r, 600));
    assert.equal(await asked(), 0, 'asked again at the next start');
  });

  it('asks at the first touch of a game whose bell is on from the start', async () => {
    const { context, page } = await freshPhone();
    await countPermissionRequests(context);
    await openTitle(page);
    // The first touch: it starts the game.
    await phone.touchAt(page, { x: 40, y: 470 });
    await phone.waitUntil('the permission asked', () => page.evaluate(() => window.__asked === 1), 5000);
  });

  it('starts a new version of the site at the next start, from the offline copy', async () => {
    // The site as a host has it, which the test then replaces by a new version.
    const folder = join(tmpdir(), `yugemi-web-site-${process.pid}`);
    rmSync(folder, { recursive: true, force: true });
    cpSync(phone.SITE, folder, { recursive: true });
    const own = await phone.startServer(folder);
    try {
      const { page } = await freshPhone();
      await phone.openGame(page, own.url);
      await phone.waitForNode(page, TITLE);
      // A look into a page that may be replacing itself (the take-over reloads it) may never
      // answer: each look gives up after a second.
      const look = (fn, otherwise) => Promise.race([
        page.evaluate(fn).catch(() => otherwise),
        new Promise((r) => setTimeout(() => r(otherwise), 1000)),
      ]);
      const worker = () => look(async () => {
        const r = await navigator.serviceWorker.getRegistration();
        return { active: !!r?.active, waiting: !!r?.waiting, caches: await caches.keys() };
      }, {});
      await phone.waitUntil('the offline copy', async () => (await worker()).active);
      const first = (await worker()).caches;
      assert.equal(first.length, 1);
      assert.ok(await phone.tap(page, '11/19'), 'the sound switch');
      await phone.waitUntil('the sound off', async () => (await phone.probeStore(page, 'Yugemi_Sound')) === 'false');
      await phone.waitUntil('the save to be stored', () => page.evaluate(() => Module.saveStorage.pending === 0));

      // The new version: a changed page and the worker's list with its new version.
      const index = join(folder, 'index.html');
      writeFileSync(index, readFileSync(index, 'utf8').replace('<body>', '<body data-version="new">'));
      const sw = join(folder, 'sw.js');
      writeFileSync(sw, readFileSync(sw, 'utf8').replace(/const VERSION = '[^']*'/, "const VERSION = 'new-version'"));

      // The next start still runs the old version, which finds the new one and lets it wait.
      await phone.openGame(page, own.url);
      assert.equal(await page.evaluate(() => document.body.dataset.version), undefined);
      await phone.waitUntil('the new version found', async () => {
        const w = await worker();
        return w.waiting || (w.caches || []).includes('yugemi-new-version');
      }, 20000);

      // The start after it: the new version takes over before the game loads, and the old
      // copy is gone. The save is the same. A browser may also activate the waiting version
      // itself while the old page goes, after the old one has answered the reload: that start
      // still shows the old page whole, and the one after it the new.
      const isNew = () => look(() => document.body?.dataset.version === 'new', false);
      let arrived = false;
      for (let start = 0; start < 2 && !arrived; ++start) {
        await page.reload().catch(() => {});
        arrived = await phone.waitUntil('the new page', isNew, 20000).then(() => true, () => false);
      }
      assert.ok(arrived, 'the new page within two starts');
      // It stays: the start after that is the new version's too, with the same save.
      await phone.openGame(page, own.url);
      await phone.waitForNode(page, TITLE);
      assert.equal(await page.evaluate(() => document.body.dataset.version), 'new');
      assert.deepEqual((await worker()).caches, ['yugemi-new-version']);
      assert.equal(await phone.probeStore(page, 'Yugemi_Sound'), 'false');
    } finally {
      await phone.stopServer(own.server);
      rmSync(folder, { recursive: true, force: true });
    }
  });

  it('refuses a damaged save with its message and writes nothing over it', async () => {
    const { page } = await freshPhone();
    await openTitle(page);
    await phone.waitUntil('the save to be stored', () => page.evaluate(() => Module.saveStorage.pending === 0));
    // The save's first page and the rest of it overwritten: the header stays, the database is
    // gone (a broken storage, or a file cut short).
    const damaged = await page.evaluate(
      () =>
        new Promise((resolve, reject) => {
          const open = indexedDB.open('yugemi', 1);
          open.onsuccess = () => {
            const store = open.result.transaction('files', 'readwrite').objectStore('files');
            const get = store.get('save');
            get.onsuccess = () => {
              const record = get.result;
              const db = new Uint8Array(record.db);
              for (let i = 100; i < db.length; i++) db[i] = (i * 7) & 0xff;
              record.db = db;
              record.journals = {};
              const put = store.put(record, 'save');
              put.onsuccess = () => {
                open.result.close();
                resolve(Array.from(db));
              };
              put.onerror = () => reject(put.error);
            };
          };
          open.onerror = () => reject(open.error);
        }),
    );
    await page.reload();
    await page.waitForSelector('#stop:not([hidden])', { timeout: 30000 });
    assert.match(await page.textContent('#stop-title'), /セーブデータを開けない/);
    assert.notEqual((await page.textContent('#stop-detail')).trim(), '');
    assert.equal(await page.isHidden('#canvas'), true);
    await new Promise((r) => setTimeout(r, 1000));
    assert.deepEqual(await storedSave(page), damaged, 'the damaged save is left as it was');
  });
});
