// The page as a phone's app: installable by Chromium's own checks, opened again with the network
// cut, and loaded cold over a slow link (1.6 Mb/s, 150 ms), with the bytes that crossed it.
'use strict';
const fs = require('fs');
const path = require('path');

const pause = (ms) => new Promise((done) => setTimeout(done, ms));
const status = (page) => page.evaluate(() => window.ragbrawlStatus || null);

async function waitFor(page, what, test, timeoutMs) {
    const start = Date.now();
    for (;;) {
        const now = await status(page).catch(() => null);
        if (now && test(now)) return now;
        if (Date.now() - start > timeoutMs) throw new Error(`timed out waiting for ${what}; status: ${JSON.stringify(now)}`);
        await pause(50);
    }
}

// Chromium's verdict on the manifest and the worker, once the worker controls the page.
async function installability(page) {
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
    const session = await page.createCDPSession();
    const manifest = await session.send('Page.getAppManifest');
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    await session.detach();
    return { manifestErrors: manifest.errors || [], installabilityErrors };
}

// The build kept by the worker: with the network cut the page opens the menu and Mission 1.
async function offlineReload(page, url, shotDir) {
    await page.waitForFunction(async () => {
        const names = await caches.keys();
        const cache = names.find((name) => name.startsWith('ragbrawl-'));
        return cache && (await (await caches.open(cache)).keys()).length >= 7;
    }, { timeout: 60000 });
    await page.setOfflineMode(true);
    try {
        await page.goto(url, { waitUntil: 'load' });
        const menu = await waitFor(page, 'the menu offline', (s) => s.frames > 0, 60000);
        await pause(500);
        await page.screenshot({ path: path.join(shotDir, 'offline-menu.png') });
        await page.goto(`${url}?scene=${encodeURIComponent('Mission 1')}`, { waitUntil: 'load' });
        const mission = await waitFor(page, 'Mission 1 offline', (s) => s.frames > 30 && s.hip, 60000);
        await page.screenshot({ path: path.join(shotDir, 'offline-mission.png') });
        return { ok: mission.scene === 'Mission 1', menuScene: menu.scene, missionScene: mission.scene };
    } finally {
        await page.setOfflineMode(false);
    }
}

// A first visit over a slow link in a fresh profile: the time to the game's first frame and the
// bytes transferred until the worker has kept the build.
async function throttledLoad(browser, server) {
    const url = server.url;
    const context = await browser.createBrowserContext();
    try {
        const page = await context.newPage();
        const session = await page.createCDPSession();
        await session.send('Network.enable');
        await session.send('Network.emulateNetworkConditions',
            { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 1.6e6 / 8 });
        const sentBefore = server.sent();
        const started = Date.now();
        await page.goto(url, { waitUntil: 'load', timeout: 120000 });
        await waitFor(page, 'the first frame over a slow link', (s) => s.frames > 0, 120000);
        const firstFrameMs = Date.now() - started;
        const bytesToFirstFrame = server.sent() - sentBefore;
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 120000 });
        return { firstFrameMs, bytesToFirstFrame, bytes: server.sent() - sentBefore };
    } finally {
        await context.close();
    }
}

// The size of what a host sends: each file's Brotli copy where the build made one.
function encodedSizes(buildDir) {
    const sizes = {};
    for (const name of ['index.html', 'ragbrawl.js', 'ragbrawl.wasm', 'ragbrawl.data']) {
        const file = path.join(buildDir, name);
        sizes[name] = { raw: fs.statSync(file).size,
            br: fs.existsSync(`${file}.br`) ? fs.statSync(`${file}.br`).size : null,
            gz: fs.existsSync(`${file}.gz`) ? fs.statSync(`${file}.gz`).size : null };
    }
    return sizes;
}

module.exports = { installability, offlineReload, throttledLoad, encodedSizes };
