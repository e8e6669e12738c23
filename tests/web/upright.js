// Plays the web build held upright, as a phone at 390x844 and pixel ratio 3 with touch: the menu,
// the shop opened and closed by taps, a slow stretch forced through window.ragbrawlFrameBudget
// after which the drawing resolution comes back to the one the page started at, and Mission 1
// started by a tap. Writes screenshots (menu_upright.png, shop_upright.png, shop_closed_upright.png,
// menu_after_slow.png, mission_upright.png) and figures (upright.json).
// Usage: node upright.js [BUILD_DIR] [SHOT_DIR]
'use strict';
const fs = require('fs');
const path = require('path');
const { launchBrowser } = require('./browser');
const { serve } = require('./serve');

const root = path.resolve(__dirname, '../..');
const buildDir = path.resolve(process.argv[2] || path.join(root, 'build/web'));
const shotDir = path.resolve(process.argv[3] || path.join(root, 'build/web-test'));
const upright = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// Each frame held this long: about 25 frames a second, well under the page's slow mark.
const kSlowFrameMs = 40;

function fail(message) {
    throw new Error(message);
}

const pause = (ms) => new Promise((done) => setTimeout(done, ms));
const status = (page) => page.evaluate(() => window.ragbrawlStatus || null);
const canvasNow = (page) => page.evaluate(() => window.ragbrawlCanvas || null);

async function waitFor(page, what, read, test, timeoutMs) {
    const start = Date.now();
    for (;;) {
        const now = await read(page);
        if (now && test(now)) return now;
        if (Date.now() - start > timeoutMs) fail(`timed out waiting for ${what}: ${JSON.stringify(now)}`);
        await pause(100);
    }
}

// A tap on a point the game reports in canvas pixels from the top-left corner.
async function tapTarget(page, name) {
    const now = await status(page);
    const target = now && now.targets && now.targets[name];
    if (!target) fail(`the menu does not say where ${name} is: ${JSON.stringify(now)}`);
    const scale = await page.evaluate(() => {
        const canvas = document.querySelector('canvas');
        return canvas.width / canvas.getBoundingClientRect().width;
    });
    await page.touchscreen.tap(target.x / scale, target.y / scale);
}

async function openMenu(page, url) {
    await page.goto(url, { waitUntil: 'load' });
    await waitFor(page, 'the menu', status, (s) => s.frames > 0 && s.scene === 'Menu' && s.targets, 60000);
    if (!(await status(page)).touchUi) fail('the touch controls are off on a touch-first browser');
    await pause(500);
}

async function main() {
    fs.mkdirSync(shotDir, { recursive: true });
    const server = await serve(buildDir);
    const chromium = await launchBrowser(upright);
    const errors = [];
    const figures = {};
    try {
        const page = await chromium.browser.newPage();
        page.on('pageerror', (error) => errors.push(String(error)));
        await openMenu(page, server.url);
        await page.screenshot({ path: path.join(shotDir, 'menu_upright.png') });

        await tapTarget(page, 'shop');
        await waitFor(page, 'the shop open', status, (s) => s.shopOpen === true, 5000);
        await pause(300);
        await page.screenshot({ path: path.join(shotDir, 'shop_upright.png') });
        await tapTarget(page, 'shopClose');
        await waitFor(page, 'the shop closed', status, (s) => s.shopOpen === false, 5000);
        await pause(300);
        await page.screenshot({ path: path.join(shotDir, 'shop_closed_upright.png') });

        // In the menu: the drawing resolution lowered by a slow stretch and back once frames are fast.
        // The ratio the page started at: the device's, within the page's cap.
        const ceiling = await waitFor(page, 'the ratio the page started at',
            (p) => p.evaluate(() => window.ragbrawlFrameBudget.ceiling), (c) => c > 1, 10000);
        const start = await waitFor(page, 'the canvas at that ratio', canvasNow, (c) => c.pixelRatio === ceiling, 60000);
        figures.pixel_ratio_at_start = start.pixelRatio;
        await page.evaluate((ms) => { window.ragbrawlFrameBudget.slowMs = ms; }, kSlowFrameMs);
        const lowered = await waitFor(page, 'the lower resolution of a slow stretch', canvasNow,
            (c) => c.pixelRatio < start.pixelRatio, 20000);
        await page.evaluate(() => { window.ragbrawlFrameBudget.slowMs = 0; });
        figures.pixel_ratio_when_slow = lowered.pixelRatio;
        // A machine too busy to draw 54 frames a second never gives the page the fast stretch it
        // waits for: that is told, not failed; with fast frames the resolution must come back.
        let fastest = 0;
        const back = await waitFor(page, 'the resolution back once frames are fast',
            (p) => p.evaluate(() => ({ ...window.ragbrawlCanvas, fps: (window.ragbrawlStatus || {}).fps })),
            (c) => {
                fastest = Math.max(fastest, c.fps || 0);
                return c.pixelRatio === start.pixelRatio;
            }, 60000).catch((error) => error);
        figures.fastest_fps_after_slow = fastest;
        if (back instanceof Error) {
            if (fastest >= 54) throw back;
            figures.pixel_ratio_when_fast_again = `not measured: the menu drew at most ${fastest.toFixed(1)} frames a second`;
            console.log(`upright: ${figures.pixel_ratio_when_fast_again}`);
        } else {
            figures.pixel_ratio_when_fast_again = back.pixelRatio;
            figures.canvas_when_fast_again = `${back.width}x${back.height}`;
        }
        figures.frame_budget = await page.evaluate(() => window.ragbrawlFrameBudget);
        await page.screenshot({ path: path.join(shotDir, 'menu_after_slow.png') });

        await tapTarget(page, 'mission1');
        // A new player is told once, before the first mission, that a defeat starts the profile anew.
        const warned = await waitFor(page, 'the word before the first mission', status,
            (s) => (s.targets && s.targets.warnedPlay) || s.scene !== 'Menu', 10000);
        if (warned.targets && warned.targets.warnedPlay) {
            await page.screenshot({ path: path.join(shotDir, 'defeat_warning_upright.png') });
            await tapTarget(page, 'warnedPlay');
        }
        const level = await waitFor(page, 'Mission 1', status, (s) => s.scene && s.scene !== 'Menu' && s.hip, 30000);
        figures.mission_scene = level.scene;
        await pause(1500);
        await page.screenshot({ path: path.join(shotDir, 'mission_upright.png') });

        if (errors.length) fail(`the page reported errors:\n${errors.join('\n')}`);
    } finally {
        await chromium.close();
        server.close();
    }
    fs.writeFileSync(path.join(shotDir, 'upright.json'), JSON.stringify(figures, null, 2) + '\n');
    console.log(JSON.stringify(figures));
    console.log(`upright web test passed; screenshots in ${shotDir}`);
}

main().catch((error) => {
    console.error(`upright web test failed: ${error.message}`);
    process.exit(1);
});
