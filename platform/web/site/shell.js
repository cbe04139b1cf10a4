// The page around the game: checks what the browser must have, installs the offline copy of
// the site, reads the save from the browser's storage into the game's file system before the
// game starts, writes it back whenever the game makes it durable, and gives the game its
// activity (share, notifications, analytics) and the page its controls (back, export, import).
'use strict';

(function () {
  const SAVE_FOLDER = '/save';
  const SAVE_PATH = '/save/save.db';
  const JOURNAL_SUFFIXES = ['-wal', '-journal'];
  const DB_NAME = 'yugemi';
  const FILES = 'files';
  const SAVE_KEY = 'save';
  const EVENTS_KEY = 'yugemi.events';
  const SCORE_KEY = 'yugemi.leaderboard';
  const MAX_EVENTS = 1000;
  const TAKE_OVER_WAIT_MS = 3000;

  const canvas = document.getElementById('canvas');
  const noticeLine = document.getElementById('notice');

  function showStop(title, detail) {
    canvas.hidden = true;
    document.getElementById('stop-title').textContent = title;
    document.getElementById('stop-detail').textContent = detail || '';
    document.getElementById('stop').hidden = false;
  }

  // The page's own texts in the game's language of the moment (the title's switch can change
  // it at any time): the game answers with its English form or the Japanese as written.
  function pageText(japanese) {
    if (!Module.calledRun || !Module._yugemi_page_text) return japanese;
    return callGame('yugemi_page_text', japanese);
  }

  const BAR_BUTTONS = { export: 'セーブを書き出す', import: 'セーブを読み込む' };
  function labelBar() {
    for (const [id, japanese] of Object.entries(BAR_BUTTONS)) {
      const button = document.getElementById(id);
      const text = pageText(japanese);
      if (button.textContent !== text) button.textContent = text;
    }
  }

  function say(text) {
    noticeLine.textContent = text;
  }

  // --- the browser's storage --------------------------------------------------------------
  function request(r) {
    return new Promise((resolve, reject) => {
      r.onsuccess = () => resolve(r.result);
      r.onerror = () => reject(r.error);
    });
  }

  function openStorage() {
    return new Promise((resolve, reject) => {
      let r;
      try {
        r = indexedDB.open(DB_NAME, 1);
      } catch (e) {
        reject(e);
        return;
      }
      r.onupgradeneeded = () => r.result.createObjectStore(FILES);
      r.onsuccess = () => resolve(r.result);
      r.onerror = () => reject(r.error || new Error('IndexedDB refused'));
      r.onblocked = () => reject(new Error('IndexedDB is blocked by another page'));
    });
  }

  // One record holds the save file and its journal, written together in one transaction that
  // completes only once the browser has made it durable.
  function putRecord(storage, record) {
    return new Promise((resolve) => {
      let t;
      try {
        t = storage.transaction(FILES, 'readwrite', { durability: 'strict' });
        t.objectStore(FILES).put(record, SAVE_KEY);
      } catch (e) {
        resolve(e && e.name === 'QuotaExceededError' ? 1 : 2);
        return;
      }
      t.oncomplete = () => resolve(0);
      const failed = () => {
        const e = t.error;
        resolve(e && e.name === 'QuotaExceededError' ? 1 : 2);
      };
      t.onerror = failed;
      t.onabort = failed;
    });
  }

  function getRecord(storage) {
    return request(storage.transaction(FILES, 'readonly').objectStore(FILES).get(SAVE_KEY));
  }

  function fileBytes(FS, path) {
    try {
      return FS.analyzePath(path).exists ? FS.readFile(path) : null;
    } catch (e) {
      return null;
    }
  }

  function makeSaveStorage(storage) {
    return {
      frozen: false,
      // Writes not yet confirmed by the browser: the game shows nothing new meanwhile.
      pending: 0,
      // Called by the game (through SQLite's sync) with the save's path: 0 stored, 1 storage
      // full, 2 refused.
      async write(path) {
        if (this.frozen) return new Promise(() => {});
        const FS = Module.FS;
        const record = { db: fileBytes(FS, path), journals: {}, time: Date.now() };
        for (const suffix of JOURNAL_SUFFIXES) {
          const bytes = fileBytes(FS, path + suffix);
          if (bytes) record.journals[suffix] = bytes;
        }
        this.pending++;
        try {
          return await putRecord(storage, record);
        } finally {
          this.pending--;
        }
      },
    };
  }

  function restoreSave(FS, record) {
    FS.mkdirTree(SAVE_FOLDER);
    if (!record || !record.db) return;
    FS.writeFile(SAVE_PATH, record.db);
    for (const [suffix, bytes] of Object.entries(record.journals || {})) FS.writeFile(SAVE_PATH + suffix, bytes);
  }

  // --- the activity -------------------------------------------------------------------------
  function remember(key, update) {
    try {
      localStorage.setItem(key, update(localStorage.getItem(key)));
    } catch (e) {
      // Analytics and the score are not the player's progress: losing one is no harm.
    }
  }

  const pendingNotices = new Map();

  async function showNotice(kind, text) {
    if (!document.hidden || !('Notification' in window) || Notification.permission !== 'granted') return;
    const options = { body: text, icon: 'icons/yugemi-192.png', tag: 'yugemi-' + kind };
    try {
      const registration = navigator.serviceWorker && (await navigator.serviceWorker.getRegistration());
      if (registration) await registration.showNotification('ゆげみ屋', options);
      else new Notification('ゆげみ屋', options);
    } catch (e) {
      console.warn('notification not shown:', e);
    }
  }

  function download(bytes, name, type) {
    const url = URL.createObjectURL(new Blob([bytes], { type }));
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  const activity = {
    record(kind, name) {
      const line = JSON.stringify({ time: Math.floor(Date.now() / 1000), [kind]: name, ...(kind === 'call' ? { shown: false } : {}) });
      remember(EVENTS_KEY, (old) => {
        const lines = old ? old.split('\n') : [];
        lines.push(line);
        return lines.slice(-MAX_EVENTS).join('\n');
      });
    },
    score(score, board) {
      remember(SCORE_KEY, () => JSON.stringify({ board, score }));
    },
    share(kind, value, text, picture) {
      const done = (ok) => Module._yugemi_share_done(ok ? 1 : 0);
      const bytes = picture ? fileBytes(Module.FS, picture) : null;
      const name = 'yugemi-' + kind + '-' + value + '.png';
      const file = bytes ? new File([bytes], name, { type: 'image/png' }) : null;
      const data = file ? { files: [file], text } : { text };
      if (navigator.share && (!navigator.canShare || navigator.canShare(data))) {
        navigator.share(data).then(() => done(true), () => done(false));
      } else if (bytes) {
        download(bytes, name, 'image/png');
        done(true);
      } else {
        done(false);
      }
    },
    notify(kind, seconds, text) {
      if (seconds <= 0) {
        showNotice(kind, text);
        return;
      }
      clearTimeout(pendingNotices.get(kind));
      pendingNotices.set(kind, setTimeout(() => {
        pendingNotices.delete(kind);
        showNotice(kind, text);
      }, seconds * 1000));
    },
    cancelNotices() {
      for (const timer of pendingNotices.values()) clearTimeout(timer);
      pendingNotices.clear();
    },
  };

  // --- the page's controls --------------------------------------------------------------------
  // The browser's back button or gesture is the game's back key: the page keeps one entry of
  // its own in the history and puts it back each time it is used.
  function armBackKey() {
    let armed = false;
    const arm = () => {
      if (armed) return;
      armed = true;
      history.pushState({ yugemi: true }, '');
    };
    // Browsers skip history entries made without the player's touch.
    window.addEventListener('pointerdown', arm, { once: true, capture: true });
    window.addEventListener('popstate', () => {
      armed = false;
      if (Module.calledRun) Module._yugemi_back_key();
      arm();
    });
  }

  // Turning the bell on asks for the browser's permission, while the touch still counts. The
  // bell is on from the first start, so the first touch of a game whose bell is on asks too,
  // once: a player who dismissed the question is asked again only by turning the bell on.
  function askForNotificationsWhenWanted() {
    if (!('Notification' in window)) return;
    const ASKED_KEY = 'yugemi.notifications-asked';
    const wanted = () => Module.calledRun && Module._yugemi_notifications_wanted() === 1;
    let before = false;
    canvas.addEventListener('pointerdown', () => {
      before = wanted();
    });
    canvas.addEventListener('pointerup', () => {
      setTimeout(() => {
        if (Notification.permission !== 'default' || !wanted()) return;
        let asked = false;
        try {
          asked = localStorage.getItem(ASKED_KEY) === '1';
          localStorage.setItem(ASKED_KEY, '1');
        } catch (e) {
          // Without local storage the question is asked as if for the first time.
        }
        if (before && asked) return;
        Notification.requestPermission().catch(() => {});
      }, 250);
    });
  }

  // Calls one of the game's exported functions with text arguments and a text answer. Called
  // straight, not through ccall: while the game waits for its next frame, ccall would take the
  // call for part of that wait and answer with a promise of the frame.
  function callGame(name, ...texts) {
    const pointers = texts.map((t) => Module.allocateUTF8(t));
    try {
      return Module.UTF8ToString(Module['_' + name](...pointers));
    } finally {
      pointers.forEach((p) => Module._free(p));
    }
  }

  // A save file checked and its journal folded in, by the game's own store; "" when sound.
  function checkSaveFile(path) {
    return callGame('yugemi_check_save', path);
  }

  function removeFiles(FS, path) {
    for (const p of [path, ...JOURNAL_SUFFIXES.map((s) => path + s)]) {
      try {
        FS.unlink(p);
      } catch (e) {
        // not there
      }
    }
  }

  function armSaveButtons(storage, saveStorage) {
    document.getElementById('export').addEventListener('click', async () => {
      if (!Module.calledRun) return;
      const record = await getRecord(storage);
      if (!record || !record.db) {
        say(pageText('書き出すセーブデータがまだありません。'));
        return;
      }
      const FS = Module.FS;
      const path = '/tmp/export.db';
      removeFiles(FS, path);
      FS.writeFile(path, record.db);
      for (const [suffix, bytes] of Object.entries(record.journals || {})) FS.writeFile(path + suffix, bytes);
      const error = checkSaveFile(path);
      if (error) {
        say(pageText('セーブデータを書き出せません: ') + error);
      } else {
        download(FS.readFile(path), 'yugemi-save.db', 'application/octet-stream');
        say(pageText('セーブデータを書き出しました。'));
      }
      removeFiles(FS, path);
    });
    const input = document.getElementById('import-file');
    document.getElementById('import').addEventListener('click', () => input.click());
    input.addEventListener('change', async () => {
      const file = input.files && input.files[0];
      input.value = '';
      if (!file || !Module.calledRun) return;
      const FS = Module.FS;
      const path = '/tmp/import.db';
      removeFiles(FS, path);
      FS.writeFile(path, new Uint8Array(await file.arrayBuffer()));
      const error = checkSaveFile(path);
      if (error) {
        removeFiles(FS, path);
        say(pageText('このファイルはゆげみ屋のセーブデータではないため、読み込みませんでした。'));
        console.warn('import refused:', error);
        return;
      }
      const bytes = FS.readFile(path);
      removeFiles(FS, path);
      if (!confirm(pageText('いまのセーブデータを、読み込むセーブデータで置き換えます。よろしいですか？'))) return;
      // The running game writes nothing more: the imported save replaces it whole.
      saveStorage.frozen = true;
      const result = await putRecord(storage, { db: bytes, journals: {}, time: Date.now() });
      if (result !== 0) {
        saveStorage.frozen = false;
        say(pageText('ブラウザに保存できないため、読み込めませんでした。'));
        return;
      }
      location.reload();
    });
  }

  // --- the picture ----------------------------------------------------------------------
  // The game draws its frames in its own memory and hands over what changed (x, y, w, h for
  // each rectangle): the canvas holds the frame at the size it was drawn, read straight from
  // that memory, and the page scales it to the screen.
  const picture = { context: null, image: null, buffer: null, pixels: 0 };

  // The bar follows the game's language: looked at again, outside the game's frame, whenever
  // a frame is shown (the title's switch redraws the screen), so a still game costs nothing.
  let barQueued = false;
  function queueBarLabels() {
    if (barQueued) return;
    barQueued = true;
    setTimeout(() => {
      barQueued = false;
      labelBar();
    }, 0);
  }

  function putFrame(heap, pixels, width, height, rects, whole) {
    queueBarLabels();
    let all = whole;
    if (canvas.width !== width || canvas.height !== height) {
      // SDL sizes the canvas for the screen's pixels; the frame keeps its own size.
      canvas.width = width;
      canvas.height = height;
      all = true;
    }
    if (!picture.context) picture.context = canvas.getContext('2d', { alpha: false });
    // A grown memory is a new buffer: the picture's view of it is made again.
    if (!picture.image || picture.buffer !== heap.buffer || picture.pixels !== pixels ||
        picture.image.width !== width || picture.image.height !== height) {
      picture.image = new ImageData(new Uint8ClampedArray(heap.buffer, pixels, width * height * 4), width, height);
      picture.buffer = heap.buffer;
      picture.pixels = pixels;
    }
    if (all) {
      picture.context.putImageData(picture.image, 0, 0);
      return;
    }
    for (let i = 0; i + 3 < rects.length; i += 4)
      picture.context.putImageData(picture.image, 0, 0, rects[i], rects[i + 1], rects[i + 2], rects[i + 3]);
  }

  // --- the offline copy ---------------------------------------------------------------------
  // A new version of the site waits until the next start, then replaces the old one before
  // anything of the game is loaded, so one start never mixes two versions.
  async function installOfflineCopy() {
    if (!('serviceWorker' in navigator)) return true;
    try {
      const registration = await navigator.serviceWorker.register('sw.js');
      if (registration.waiting && navigator.serviceWorker.controller) {
        // The new version says it has taken over; should that word never come (it took over
        // already, or failed), the page starts again after a moment all the same.
        await new Promise((resolve) => {
          navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true });
          setTimeout(resolve, TAKE_OVER_WAIT_MS);
          registration.waiting.postMessage('take-over');
        });
        location.reload();
        return false;
      }
    } catch (e) {
      console.warn('no offline copy:', e);
    }
    return true;
  }

  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const s = document.createElement('script');
      s.src = src;
      s.async = false;
      s.onload = resolve;
      s.onerror = () => reject(new Error('cannot load ' + src));
      document.body.appendChild(s);
    });
  }

  // The game is built with WebAssembly's vector instructions (SIMD, in every browser since
  // 2023): a module of one such instruction tells whether this one has them.
  function hasVectorInstructions() {
    const module = [0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 10, 1, 8, 0, 65, 0, 253, 15, 253, 98, 11];
    try {
      return WebAssembly.validate(new Uint8Array(module));
    } catch (e) {
      return false;
    }
  }

  async function start() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
      showStop('このブラウザでは遊べません', 'ゆげみ屋は WebAssembly で動きます。WebAssembly に対応したブラウザで開いてください。');
      return;
    }
    if (!hasVectorInstructions()) {
      showStop('このブラウザでは遊べません', 'ゆげみ屋は WebAssembly のベクトル命令（SIMD）を使います。新しいブラウザで開いてください。');
      return;
    }
    if (!window.indexedDB) {
      showStop('このブラウザでは遊べません', 'セーブデータを残すための保存領域（IndexedDB）がありません。');
      return;
    }
    let storage;
    let record;
    try {
      storage = await openStorage();
      record = await getRecord(storage);
    } catch (e) {
      showStop('このブラウザでは遊べません', 'セーブデータを残すための保存領域が使えません（' + (e && e.message ? e.message : e) + '）。');
      return;
    }
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
    if (!(await installOfflineCopy())) return;

    const saveStorage = makeSaveStorage(storage);
    window.Module = {
      canvas,
      saveStorage,
      activity,
      showStop,
      callGame,
      putFrame,
      preRun: [() => restoreSave(Module.FS, record)],
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      onAbort: (what) => showStop('ゲームが止まりました', String(what)),
    };
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
    armBackKey();
    askForNotificationsWhenWanted();
    armSaveButtons(storage, saveStorage);
    labelBar();
    try {
      await loadScript('yugemi-data.js');
      await loadScript('yugemi.js');
    } catch (e) {
      showStop('ゲームを読み込めません', e.message);
    }
  }

  start();
})();
