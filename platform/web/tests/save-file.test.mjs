// The save in the browser's storage: a full storage shows the game's save notice (naming the
// browser's storage) until a retry stores it; a save exported from one phone and imported on another (a fresh profile)
// plays on; a file that is not a save is refused and changes nothing.
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';

import * as phone from './phone.mjs';

const TITLE = '"title_taptostart.png"';
const SOUND_SWITCH = '11/19';
const RETRY = '"tmp_btn_retry.png"';

let server;
let url;
const opened = [];

async function freshPhone() {
  const profile = phone.newProfile();
  const browser = await phone.launchPhone(profile);
  opened.push({ profile, browser });
  await phone.openGame(browser.page, url);
  await phone.waitForNode(browser.page, TITLE);
  return browser;
}

async function settled(page) {
  await phone.waitUntil('the save to be stored', () => page.evaluate(() => Module.saveStorage.pending === 0));
}

async function importFile(page, file) {
  page.once('dialog', (d) => d.accept());
  await page.setInputFiles('#import-file', file);
}

describe('the save file in the browser', () => {
  before(async () => {
    ({ server, url } = await phone.startServer());
  });
  after(async () => {
    for (const { profile, browser } of opened) {
      await browser.context.close().catch(() => {});
      phone.removeProfile(profile);
    }
    await phone.stopServer(server);
  });

  it('shows the save notice while the storage is full, and plays on after a retry', async () => {
    const { page } = await freshPhone();
    // The browser's storage refuses every write as a full one does (this Chromium ignores the
    // debugging protocol's quota override, and a real quota would take gigabytes to fill).
    await page.evaluate(() => {
      const put = IDBObjectStore.prototype.put;
      window.__storageFull = true;
      IDBObjectStore.prototype.put = function (...args) {
        if (window.__storageFull) throw new DOMException('the quota is exceeded', 'QuotaExceededError');
        return put.apply(this, args);
      };
    });
    await phone.touchAt(page, { x: 160, y: 120 });
    await phone.waitForNode(page, RETRY);
    // It names the browser's storage, not a disk and a file's path.
    const notice = await phone.probeTree(page);
    assert.match(notice, /ブラウザの保存領域/);
    assert.match(notice, /保存先: このブラウザ/);
    assert.doesNotMatch(notice, /ディスク|\/save\//);
    await page.evaluate(() => {
      window.__storageFull = false;
    });
    assert.ok(await phone.tap(page, RETRY));
    await phone.waitUntil('the notice to close', async () => !(await phone.probeNode(page, RETRY)));
    await settled(page);
    assert.notEqual(await phone.probeStore(page, 'Yugemi_IsFirstBoot'), '<absent>');
  });

  it('exports a save that another phone imports and plays on', async () => {
    const first = await freshPhone();
    assert.ok(await phone.tap(first.page, SOUND_SWITCH), 'the sound switch');
    await phone.waitUntil('the sound off', async () => (await phone.probeStore(first.page, 'Yugemi_Sound')) === 'false');
    await settled(first.page);
    const download = first.page.waitForEvent('download');
    await first.page.click('#export');
    const file = join(tmpdir(), `yugemi-web-export-${process.pid}.db`);
    await (await download).saveAs(file);
    assert.equal(readFileSync(file).subarray(0, 15).toString(), 'SQLite format 3');

    const second = await freshPhone();
    assert.equal(await phone.probeStore(second.page, 'Yugemi_Sound'), '<absent>');
    const reloaded = second.page.waitForEvent('load');
    await importFile(second.page, file);
    await reloaded;
    await phone.openGame(second.page, url);
    assert.equal(await phone.probeStore(second.page, 'Yugemi_Sound'), 'false');
    // The imported game goes on: the title opens the shop.
    await phone.touchAt(second.page, { x: 160, y: 120 });
    await phone.waitForNode(second.page, '"main_btn_shop_on.png"', 30000);
  });

  it('refuses a file that is not a save and changes nothing', async () => {
    const { page } = await freshPhone();
    assert.ok(await phone.tap(page, SOUND_SWITCH));
    await phone.waitUntil('the sound off', async () => (await phone.probeStore(page, 'Yugemi_Sound')) === 'false');
    await settled(page);
    const file = join(tmpdir(), `yugemi-web-not-a-save-${process.pid}.db`);
    writeFileSync(file, 'SQLite format 3\0 but nothing after it\n');
    await importFile(page, file);
    await phone.waitUntil('the refusal', async () => (await page.textContent('#notice')).includes('読み込みませんでした'));
    assert.equal(await phone.probeStore(page, 'Yugemi_Sound'), 'false');
    await page.reload();
    await phone.openGame(page, url);
    assert.equal(await phone.probeStore(page, 'Yugemi_Sound'), 'false', 'the stored save is the old one');
  });
});
