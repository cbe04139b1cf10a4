// The site as a host serves it: what a first visit transfers, the home-screen manifest, and a
// browser without WebAssembly.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';

import * as phone from './phone.mjs';

const FIRST_LOAD_LIMIT = 6 * 1024 * 1024;

let server;
let url;

describe('the site', () => {
  before(async () => {
    ({ server, url } = await phone.startServer());
  });
  after(() => phone.stopServer(server));

  it('sends a first visit in at most 6 MB, compressed', async () => {
    const profile = phone.newProfile();
    const { context, page } = await phone.launchPhone(profile);
    try {
      let bytes = 0;
      const files = [];
      page.on('response', async (response) => {
        // Only what the page itself fetched; the offline copy's own fetches come after.
        if (response.request().serviceWorker()) return;
        const body = await response.body().catch(() => Buffer.alloc(0));
        const encoded = Number((await response.allHeaders())['content-length'] || body.length);
        bytes += encoded;
        files.push(new URL(response.url()).pathname);
      });
      await phone.openGame(page, url);
      assert.ok(files.includes('/yugemi.wasm') && files.includes('/yugemi.data'), files.join(' '));
      assert.ok(bytes <= FIRST_LOAD_LIMIT, `${bytes} bytes`);
    } finally {
      await context.close();
      phone.removeProfile(profile);
    }
  });

  it('describes the app for the home screen', () => {
    const manifest = JSON.parse(readFileSync(join(phone.SITE, 'manifest.webmanifest'), 'utf8'));
    assert.equal(manifest.name, 'ゆげみ屋');
    assert.equal(manifest.display, 'standalone');
    assert.equal(manifest.orientation, 'portrait');
    for (const size of [192, 512]) {
      const icon = manifest.icons.find((i) => i.sizes === `${size}x${size}`);
      const png = readFileSync(join(phone.SITE, icon.src));
      // The PNG's own width and height (IHDR) are the size the manifest says.
      assert.equal(png.readUInt32BE(16), size);
      assert.equal(png.readUInt32BE(20), size);
    }
    const worker = readFileSync(join(phone.SITE, 'sw.js'), 'utf8');
    for (const file of ['yugemi.wasm', 'yugemi.data', 'yugemi.js', 'index.html', 'icons/yugemi-512.png'])
      assert.ok(worker.includes(`"${file}"`), `the offline copy holds ${file}`);
  });

  // Browsers of old: no WebAssembly at all, or WebAssembly without its vector instructions.
  for (const [what, lacking, said] of [
    ['WebAssembly', () => delete window.WebAssembly, /WebAssembly に対応/],
    ['vector instructions', () => (WebAssembly.validate = () => false), /SIMD/],
  ]) {
    it(`tells a browser without ${what} what is missing`, async () => {
      const profile = phone.newProfile();
      const { context, page } = await phone.launchPhone(profile);
      try {
        await page.addInitScript(lacking);
        await page.goto(url);
        await page.waitForSelector('#stop:not([hidden])');
        assert.match(await page.textContent('#stop'), said);
        assert.equal(await page.evaluate(() => !!window.Module), false, 'the game was not loaded');
      } finally {
        await context.close();
        phone.removeProfile(profile);
      }
    });
  }
});
