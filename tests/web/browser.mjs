// What the browser test and the browser benchmark share: the site served on a free loopback port,
// Debian's Chromium started through playwright-core, and a look into the running game.
import { chromium } from 'playwright-core';
import { spawn, execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// The folder of the build the site's page runs (its <base>, b/ID/), inside the site.
export function buildDir(site) {
  const base = readFileSync(join(site, 'index.html'), 'utf8').match(/<base href="([^"]+)"/);
  return base ? join(site, base[1]) : site;
}

// Resolves to the server process and the address it serves on.
export function serve(site, more = []) {
  const server = spawn('/usr/bin/python3', [join(ROOT, 'tools/web/serve.py'), site, '--port', '0', ...more],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((ok, fail) => {
    server.stdout.once('data', (d) => ok({ server, url: String(d).trim() }));
    server.once('exit', (code) => fail(new Error(`the server stopped (${code})`)));
  });
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  try {
    return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  } catch {
    return '';
  }
}

// { browser } or { why } it could not start.
export async function launch() {
  const executablePath = findChromium();
  if (!executablePath) return { why: 'no chromium on PATH' };
  try {
    // Without these, Chromium keeps calling home, which this machine's closed network refuses.
    // WebGL 2 without a graphics card: Chromium's SwiftShader, which it uses only when told to.
    const args = ['--disable-gpu', '--enable-unsafe-swiftshader', '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run', '--disable-quic'];
    return { browser: await chromium.launch({ executablePath, args }) };
  } catch (e) {
    return { why: String(e.message || e).split('\n')[0] };
  }
}

export const query = (page, what) => page.evaluate((w) => window.starshop && window.starshop.query(w), what);

export async function waitFor(page, what, test, seconds) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const value = await query(page, what);
    if (test(value)) return value;
    if (Date.now() > until) throw new Error(`waited ${seconds} s for ${what}; last: ${JSON.stringify(value)}`);
    await page.waitForTimeout(100);
  }
}

export const waitScene = (page, name, seconds = 20) => waitFor(page, 'scene', (s) => s === name, seconds);
