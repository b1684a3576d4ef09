// A first visit on a slow phone link: Chromium's network emulation at 1.6 Mbps down, 750 kbps up
// and 150 ms, a fresh profile, the browser build served as the phone test serves it. Prints how
// long the page takes to its first frame (the loading screen counts the bytes until then) and to
// the name scene. A figure, never a failure.
//
//   node bench/web_slow_link.mjs build/web/site
import { PHONE, launch, serve, waitScene } from '../tests/web/browser.mjs';

const [site] = process.argv.slice(2);
const { browser, why } = await launch();
if (!browser) {
  console.log(`figure: none, Chromium cannot start here (${why})`);
  process.exit(0);
}
const { server, url } = await serve(site);
try {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions',
    { offline: false, latency: 150, downloadThroughput: 200000, uploadThroughput: 93750 });
  const start = Date.now();
  await page.goto(url);
  await waitScene(page, 'Logo', 180);
  const first = await page.evaluate(() => window.starshop.module.firstFrameAt);
  await waitScene(page, 'Name', 180);
  console.log(`figure: a first visit at 1.6 Mbps and 150 ms: first frame ${(first / 1000).toFixed(1)} s after ` +
    `navigation, the name scene at ${((Date.now() - start) / 1000).toFixed(1)} s`);
} finally {
  await browser.close();
  server.kill();
}
