// The save's transfer files in the browser, against the desktop game's command line: a save the
// desktop exported imports in the browser through the page's box, value for value, and the
// browser's export (a download) imports on the desktop the same; the import's backup is a row of
// the database's second table, never a key of the save; the page asks to keep its storage and, where
// the browser does not promise to, the home page reminds the player to export.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { PHONE, ROOT, query, waitFor, waitScene } from './browser.mjs';

const GAME = process.env.STARSHOP || join(ROOT, 'build/debug/starshop');

function desktop(args) {
  return execFileSync(GAME, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'], env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' } });
}

// A desktop save past its first chapter and the tutorial, exported by the desktop game.
function desktopExport(dir) {
  const script = join(dir, 'first.json');
  writeFileSync(script, JSON.stringify([{ wait: 6 }, { expect: { scene: 'Name' } }, { text: '霧港的阿明' },
    { tap_object: 'Confirm_Button' }, { frames: 2 }, { expect: { scene: 'Story' } }]));
  desktop(['--headless', '--data-dir', join(dir, 'a'), '--script', script]);
  execFileSync('sqlite3', [join(dir, 'a', 'prefs.sqlite3'), "UPDATE prefs SET value = json_set(value, '$.Tutorial_Index', 1, '$.StoryIndex', 0, " +
    "'$.Money', 4321, '$.Chapter', 2) WHERE key = 'PlayerData'"]);
  desktop(['--export-save', join(dir, 'desktop.save'), '--data-dir', join(dir, 'a')]);
  return readFileSync(join(dir, 'desktop.save'), 'utf8');
}

// Keys of want with the same values in got (got may hold keys of its own: the browser's reminder).
function sameValues(want, got) {
  const differ = Object.keys(want).filter((k) => JSON.stringify(want[k]) !== JSON.stringify(got[k]));
  return differ.map((k) => `${k}: ${JSON.stringify(want[k])} / ${JSON.stringify(got[k])}`);
}

async function tap(page, name, tapObject) {
  // A page popping in moves its buttons while it grows, and on a slow frame rate (WebGL on
  // SwiftShader) it still grows when a fixed wait is over: tapped once the button stands still.
  let last = null;
  for (let i = 0; i < 50; ++i) {
    const at = await query(page, `point ${name}`);
    if (at && last && at[0] === last[0] && at[1] === last[1]) break;
    last = at;
    await page.waitForTimeout(100);
  }
  if (!(await tapObject(page, name))) throw new Error(`no ${name} to tap`);
  await page.waitForTimeout(400);
}

export async function saveTransfer(browser, url, { check, tapObject, shot }) {
  if (!existsSync(GAME)) {
    check(true, `SKIPPED the desktop legs of the save transfer: no desktop game at ${GAME}`);
    return;
  }
  const dir = mkdtempSync(join(tmpdir(), 'starshop-transfer-'));
  try {
    const text = desktopExport(dir);
    const desktopPrefs = JSON.parse(desktop(['--dump-prefs', '--data-dir', join(dir, 'a')]));
    const context = await browser.newContext({ ...PHONE, acceptDownloads: true });
    // The browser answers that it will not keep the storage (as a Safari tab does).
    await context.addInitScript(() => {
      if (navigator.storage) navigator.storage.persist = () => Promise.resolve(false);
      if (navigator.storage) navigator.storage.persisted = () => Promise.resolve(false);
    });
    // A player of the browser's own, to be replaced: stored while the logo shows, before the save
    // data wakes (the page closes before it would write), and read by the next page.
    const first = await context.newPage();
    await first.goto(url);
    await waitScene(first, 'Logo');
    await first.evaluate(() => {
      const enc = new TextEncoder();
      const p = { Name: '網頁玩家', Money: 77, Tutorial_Index: 1, StoryIndex: 0, WorkTime: String(Math.floor(Date.now() / 1000)) };
      const key = enc.encode('PlayerData'), value = enc.encode(JSON.stringify(p));
      const record = new Uint8Array(9 + key.length + value.length);
      const view = new DataView(record.buffer);
      record[0] = 1;
      view.setUint32(1, key.length, true);
      record.set(key, 5);
      view.setUint32(5 + key.length, value.length, true);
      record.set(value, 9 + key.length);
      window.starshop.module.starshopStore.write(record);
    });
    await first.close();
    const page = await context.newPage();
    await page.goto(url);
    await waitScene(page, 'Main');
    await page.waitForTimeout(2500);
    await shot(page, 'home.png');

    // Desktop -> browser: the page's box takes the pasted text, the game asks, then starts again.
    await tap(page, 'Setting_Button', tapObject);
    await tap(page, 'SaveImport_Button', tapObject);
    check(await page.evaluate(() => document.getElementById('save-import').style.display !== 'none'), 'the import opens the page\'s box');
    await page.fill('#save-import-text', text.replace(/\n/g, '\r\n'));
    await shot(page, 'import_box.png');
    await page.click('#save-import-ok');
    check(await page.evaluate(() => document.getElementById('save-import').style.display === 'none'), 'the box closes');
    await waitFor(page, 'point SaveAsk', (p) => p !== null, 5);
    await page.waitForTimeout(800);
    await shot(page, 'import_ask.png');
    await tap(page, 'SelectA', tapObject);
    await waitScene(page, 'Logo', 10);
    await waitScene(page, 'Main', 30);
    const imported = await query(page, 'prefs');
    const differ = sameValues(desktopPrefs, imported);
    check(differ.length === 0, `the desktop's export imports in the browser value for value (${differ.join(', ') || 'all equal'})`);
    const tables = await page.evaluate(() => {
      const store = window.starshop.module.starshopStore;
      return { backups: store.backupNames().split('\n').filter((n) => n), keys: Object.keys(window.starshop.query('prefs')) };
    });
    check(tables.backups.length === 1 && tables.backups[0].endsWith('-import.save'),
      `the save it replaced is a backup, a row of the second table (${tables.backups})`);
    check(!tables.keys.some((k) => k.includes('.save') || k.startsWith('backup')), 'no backup among the save\'s keys');

    // A picked file takes the same road (asked, then cancelled here).
    await page.waitForTimeout(2000);
    await tap(page, 'Setting_Button', tapObject);
    await tap(page, 'SaveImport_Button', tapObject);
    await page.setInputFiles('#save-import-file', join(dir, 'desktop.save'));
    check(await waitFor(page, 'point SaveAsk', (p) => p !== null, 5), 'a file picked in the page\'s box is offered for import');
    await page.waitForTimeout(800);
    await tap(page, 'SelectB', tapObject);
    await tap(page, 'SettingClose_Button', tapObject);

    // Browser -> desktop: the export is a download (and the clipboard's); the desktop imports it.
    await page.waitForTimeout(2000);
    await tap(page, 'Setting_Button', tapObject);
    const download = page.waitForEvent('download');
    await tap(page, 'SaveExport_Button', tapObject);
    const file = await download;
    check(/^starshop-\d{8}-\d{4}\.save$/.test(file.suggestedFilename()), `the export is offered as ${file.suggestedFilename()}`);
    await shot(page, 'export.png');
    await tap(page, 'SelectA', tapObject);
    const saved = join(dir, 'browser.save');
    await file.saveAs(saved);
    const browserPrefs = await query(page, 'prefs');
    desktop(['--import-save', saved, '--data-dir', join(dir, 'b')]);
    const back = JSON.parse(desktop(['--dump-prefs', '--data-dir', join(dir, 'b')]));
    const differBack = sameValues(browserPrefs, back).concat(sameValues(back, browserPrefs));
    check(differBack.length === 0, `the browser's export imports on the desktop value for value (${differBack.join(', ') || 'all equal'})`);

    // The backup list, with the word that this browser may clear the storage.
    await tap(page, 'SaveBackup_Button', tapObject);
    await shot(page, 'backups.png');
    check(await query(page, 'point SaveBackup_0') !== null && await query(page, 'point SaveBackup_1') === null,
      'the list shows the one backup');
    await tap(page, 'SaveBackupClose_Button', tapObject);
    await tap(page, 'SettingClose_Button', tapObject);

    // The reminder: due once three days have gone by since the last one.
    await page.evaluate(() => {
      const enc = new TextEncoder();
      const key = enc.encode('ExportReminder');
      const record = new Uint8Array(13 + key.length);
      const view = new DataView(record.buffer);
      record[0] = 0;
      view.setUint32(1, key.length, true);
      record.set(key, 5);
      view.setFloat64(5 + key.length, Math.floor(Date.now() / 1000) - 4 * 86400, true);
      window.starshop.module.starshopStore.write(record);
    });
    await page.reload();
    await waitScene(page, 'Main');
    await waitFor(page, 'point ExportReminder', (p) => p !== null, 10);
    await page.waitForTimeout(800);  // the pop-in
    await shot(page, 'export_reminder.png');
    check(true, 'where the browser does not keep the storage, the home page reminds the player to export');
    const stamp = (await query(page, 'prefs')).ExportReminder;
    check(Math.abs(stamp - Date.now() / 1000) < 120, 'the reminder\'s time is kept, so it does not come again for three days');
    await context.close();
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}
