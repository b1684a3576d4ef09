// The save in the browser: the official SQLite WebAssembly build with its database in local
// storage (kvvfs), on the page's main thread, so every call is synchronous. The table is the
// desktop's: one row per key, an integer or a text value. Keys and texts cross to the game as
// bytes (platform/web/WebPrefStore.cpp describes the format), so a text that is not valid UTF-8
// is stored and read back byte for byte, as on the desktop.

const OP_INT = 0, OP_TEXT = 1, OP_DELETE = 2, OP_CLEAR = 3;

// How a save reaches local storage, and why it is still safe with less work than SQLite's defaults.
// kvvfs hands every page write to localStorage.setItem at once, and the browser keeps what a page
// has set even when the tab closes right after; so a save is kept once write() returns.
// - locking_mode EXCLUSIVE: only one tab runs the game (boot.js holds a Web Lock), so nothing else
//   writes these entries and SQLite may keep its page cache between saves instead of reading page 1
//   and the size entry again before each one.
// - journal_mode TRUNCATE: the rollback journal is still stored before the first page changes, and
//   a crash midway is rolled back from it; at commit it is removed. (Exclusive mode would otherwise
//   keep it with its header cleared, and kvvfs then fails the next open with an I/O error.)
// - synchronous NORMAL: FULL writes the journal twice so that a disk cannot store its record count
//   before its records; kvvfs stores the whole journal as one entry, which is there whole or not at
//   all, so once is enough.
// What remains per save is the journal, the changed pages, the size entry and the journal's
// removal: four local storage calls for a one-key save, where the defaults made six writes and
// five reads.
const SAVE_SETTINGS = 'PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = TRUNCATE; PRAGMA synchronous = NORMAL';
const SQLITE_FULL = 13;

function errorCode(e) {
  return (e && typeof e.resultCode === 'number') ? (e.resultCode & 0xff) : 0;
}

export class BrowserStore {
  // which: 'local' (the save, kept) or 'session' (a throwaway one, gone with the tab).
  constructor(sqlite3, which = 'local') {
    this.sqlite3 = sqlite3;
    this.which = which;
    this.db = null;
    this.lastError = '';
  }

  // 0 open, 1 damaged, 2 no storage at all.
  open() {
    try {
      localStorage.setItem('starshop-probe', '1');
      localStorage.removeItem('starshop-probe');
    } catch (e) {
      this.lastError = 'local storage refused: ' + e;
      return 2;
    }
    if (this.sizeLost()) {
      this.lastError = `the stored pages have no readable size (${this.prefix()}sz)`;
      return 1;
    }
    try {
      this.db = new this.sqlite3.oo1.JsStorageDb(this.which);
      this.db.exec(SAVE_SETTINGS);
      const check = this.db.selectValue('PRAGMA quick_check');
      if (check !== 'ok') {
        this.lastError = 'quick_check: ' + check;
        return 1;
      }
      this.db.exec('CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)');
      // The rolling backups (platform/web/WebBackupShelf.cpp): transfer files by name, beside the
      // save in the same database but never among its keys.
      this.db.exec('CREATE TABLE IF NOT EXISTS backups (name TEXT PRIMARY KEY NOT NULL, text TEXT NOT NULL)');
      this.prepare();
      return 0;
    } catch (e) {
      // Storage itself works (the probe above): a database that does not open or read is damaged.
      this.lastError = String(e && e.message || e);
      return 1;
    }
  }

  prefix() {
    return `kvvfs-${this.which}-`;
  }

  storage() {
    return this.which === 'local' ? localStorage : sessionStorage;
  }

  // kvvfs keeps the database's length in an entry of its own and reads pages without one as an
  // empty database: the first save would then write a new one over the player's. So stored pages
  // with that entry missing or not one kvvfs writes (a whole number of 512-byte units) are a
  // damaged save, not a new player.
  sizeLost() {
    const storage = this.storage(), prefix = this.prefix();
    let pages = false;
    for (let i = 0; i < storage.length && !pages; ++i) {
      const k = storage.key(i);
      pages = k.startsWith(prefix) && /^[0-9]+$/.test(k.slice(prefix.length));
    }
    if (!pages) return false;
    const size = storage.getItem(prefix + 'sz');
    return size === null || !/^[1-9][0-9]*$/.test(size) || Number(size) % 512 !== 0;
  }

  prepare() {
    this.begin = this.db.prepare('BEGIN IMMEDIATE');
    this.commit = this.db.prepare('COMMIT');
    this.upsert = this.db.prepare(
      'INSERT INTO prefs (key, value) VALUES (?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value');
    this.remove = this.db.prepare('DELETE FROM prefs WHERE key = ?');
  }

  // Every row in the record format, or null (lastError says why).
  rows() {
    const capi = this.sqlite3.capi, wasm = this.sqlite3.wasm;
    const parts = [];
    let stmt;
    try {
      stmt = this.db.prepare('SELECT key, value FROM prefs');
      while (stmt.step()) {
        const p = stmt.pointer;
        const key = columnBytes(capi, wasm, p, 0);
        if (capi.sqlite3_column_type(p, 1) === capi.SQLITE_INTEGER) {
          parts.push(record(OP_INT, key, capi.sqlite3_column_double(p, 1)));
        } else {
          parts.push(record(OP_TEXT, key, columnBytes(capi, wasm, p, 1)));
        }
      }
    } catch (e) {
      this.lastError = String(e && e.message || e);
      return null;
    } finally {
      if (stmt) stmt.finalize();
    }
    return concat(parts);
  }

  // The stored pages are gone while the database is open (the site's data cleared in the
  // browser's settings, or by a script): SQLite still holds its page cache and would write only
  // the pages a save changes, leaving a database of two entries that reads as nothing.
  vanished() {
    return !!this.db && this.storage().getItem(this.prefix() + 'sz') === null;
  }

  // Runs the records in one transaction: 0 done, 2 storage full, 1 another failure, 3 the stored
  // pages vanished (nothing written: the game writes everything it holds into a new database).
  // After a failure nothing of them is stored.
  write(bytes) {
    if (!this.db || !this.begin) {
      this.lastError = 'no database';
      return 1;
    }
    if (this.vanished()) {
      this.lastError = `the stored pages are gone (${this.prefix()}sz)`;
      return 3;
    }
    try {
      this.begin.step();
      this.begin.reset();
      for (const r of parseRecords(bytes)) {
        if (r.op === OP_CLEAR) {
          this.db.exec('DELETE FROM prefs');
        } else if (r.op === OP_DELETE) {
          this.run(this.remove, r.key, null);
        } else {
          this.run(this.upsert, r.key, r.value);
        }
      }
      this.commit.step();
      this.commit.reset();
      return 0;
    } catch (e) {
      this.lastError = String(e && e.message || e);
      for (const stmt of [this.begin, this.commit]) stmt.reset();
      try { this.db.exec('ROLLBACK'); } catch (_) { /* no transaction left open */ }
      const code = errorCode(e);
      return code === SQLITE_FULL || /quota/i.test(this.lastError) ? 2 : 1;
    }
  }

  run(stmt, key, value) {
    const capi = this.sqlite3.capi, p = stmt.pointer;
    stmt.reset(true);
    check(this.db, bindBytes(this.sqlite3, p, 1, key));
    if (typeof value === 'number') {
      check(this.db, capi.sqlite3_bind_int(p, 2, value));
    } else if (value) {
      check(this.db, bindBytes(this.sqlite3, p, 2, value));
    }
    stmt.step();
    stmt.reset(true);
  }

  // The backups' names, one a line, in byte order.
  backupNames() {
    if (!this.db) return '';
    return this.db.selectValues('SELECT name FROM backups ORDER BY name').join('\n');
  }

  // A backup's text, or null.
  backupRead(name) {
    if (!this.db) return null;
    const text = this.db.selectValue('SELECT text FROM backups WHERE name = ?', [name]);
    return text === undefined ? null : text;
  }

  // 0 stored (whole, in one transaction), 2 storage full, 1 another failure.
  backupWrite(name, text) {
    try {
      this.db.exec({ sql: 'INSERT OR REPLACE INTO backups (name, text) VALUES (?, ?)', bind: [name, text] });
      return 0;
    } catch (e) {
      this.lastError = String(e && e.message || e);
      return errorCode(e) === SQLITE_FULL || /quota/i.test(this.lastError) ? 2 : 1;
    }
  }

  backupRemove(name) {
    try {
      this.db.exec({ sql: 'DELETE FROM backups WHERE name = ?', bind: [name] });
      return 0;
    } catch (e) {
      this.lastError = String(e && e.message || e);
      return 1;
    }
  }

  // Copies the damaged database's stored pages aside under a numbered name; that name for the
  // player, or '' when local storage has no room for the copy.
  setAside() {
    const storage = this.storage();
    let n = 1;
    while (storage.getItem(`starshop-damaged-${n}`) !== null) ++n;
    const keys = [];
    for (let i = 0; i < storage.length; ++i) {
      const k = storage.key(i);
      if (k.startsWith(`kvvfs-${this.which}-`)) keys.push(k);
    }
    try {
      for (const k of keys) storage.setItem(`starshop-damaged-${n}/${k}`, storage.getItem(k));
      storage.setItem(`starshop-damaged-${n}`, String(Date.now()));
      return `瀏覽器存檔副本 ${n}`;
    } catch (e) {
      for (const k of keys) storage.removeItem(`starshop-damaged-${n}/${k}`);
      this.lastError = String(e);
      return '';
    }
  }

  // An empty database in place of the stored one: 0 done, 1 failed.
  startOver() {
    try {
      if (this.db) {
        for (const stmt of [this.begin, this.commit, this.upsert, this.remove]) if (stmt) stmt.finalize();
        this.begin = this.commit = this.upsert = this.remove = null;
        this.db.close();
      }
      this.db = null;
      this.sqlite3.capi.sqlite3_js_kvvfs_clear(this.which);
      return this.open() === 0 ? 0 : 1;
    } catch (e) {
      this.lastError = String(e && e.message || e);
      return 1;
    }
  }
}

// Text bound as the very bytes: an ArrayBuffer is copied in as it is, where a string would be
// re-encoded. An empty text goes as a pointer to no bytes (a null pointer would bind NULL, and this
// SQLite build's binding of '' fails).
function bindBytes(sqlite3, stmtPtr, col, bytes) {
  const capi = sqlite3.capi;
  if (bytes.length) return capi.sqlite3_bind_text(stmtPtr, col, bytes.slice().buffer, bytes.length, capi.SQLITE_TRANSIENT);
  const p = sqlite3.wasm.alloc(1);
  return capi.sqlite3_bind_text(stmtPtr, col, p, 0, capi.SQLITE_WASM_DEALLOC);
}

function check(db, rc) {
  if (rc !== 0) db.checkRc(rc);
}

function columnBytes(capi, wasm, stmtPtr, col) {
  const ptr = capi.sqlite3_column_blob(stmtPtr, col);
  const n = capi.sqlite3_column_bytes(stmtPtr, col);
  return n ? wasm.heap8u().slice(ptr, ptr + n) : new Uint8Array(0);
}

function record(op, key, value) {
  const size = 5 + key.length + (op === OP_INT ? 8 : op === OP_TEXT ? 4 + value.length : 0);
  const out = new Uint8Array(size);
  const view = new DataView(out.buffer);
  out[0] = op;
  view.setUint32(1, key.length, true);
  out.set(key, 5);
  const at = 5 + key.length;
  if (op === OP_INT) view.setFloat64(at, value, true);
  if (op === OP_TEXT) {
    view.setUint32(at, value.length, true);
    out.set(value, at + 4);
  }
  return out;
}

function parseRecords(bytes) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const out = [];
  let at = 0;
  const take = (n) => {
    if (at + n > bytes.length) throw new Error('record cut short');
    const s = bytes.subarray(at, at + n);
    at += n;
    return s;
  };
  while (at < bytes.length) {
    const op = bytes[at++];
    const key = take(view.getUint32(at, true) + 4).subarray(4);
    let value = null;
    if (op === OP_INT) {
      value = view.getFloat64(at, true);
      at += 8;
    } else if (op === OP_TEXT) {
      value = take(view.getUint32(at, true) + 4).subarray(4);
    }
    out.push({ op, key, value });
  }
  return out;
}

function concat(parts) {
  let n = 0;
  for (const p of parts) n += p.length;
  const out = new Uint8Array(n);
  let at = 0;
  for (const p of parts) {
    out.set(p, at);
    at += p.length;
  }
  return out;
}
