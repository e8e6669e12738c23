// Plays the web build in headless Chromium as a phone would: 844x390 at pixel ratio 3 with touch.
// Taps the sticks and buttons, checks through the game's status object that the fighter moved and
// punched, reloads and checks that the saved profile came back, and writes screenshots.
// Usage: node play.js [BUILD_DIR] [SHOT_DIR]
'use strict';
const fs = require('fs');
const path = require('path');
const { launchBrowser } = require('./browser');
const { serve } = require('./serve');
const app = require('./app_checks');

const root = path.resolve(__dirname, '../..');
const buildDir = path.resolve(process.argv[2] || path.join(root, 'build/web'));
const shotDir = path.resolve(process.argv[3] || path.join(root, 'build/web-test'));
const landscape = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const portrait = { ...landscape, width: 390, height: 844 };

function fail(message) {
    throw new Error(message);
}

// Canvas points of the level's controls, as assets/scenes/level_view.json places them: the canvas
// scales a 1920x1080 layout by the geometric mean of the width and height ratios; offsets are from
// the bottom corners, the buttons' elsewhere on a screen taller than wide.
const layout = JSON.parse(fs.readFileSync(path.join(root, 'assets/scenes/level_view.json'), 'utf8'));
function controls(view) {
    const s = Math.sqrt((view.width / 1920) * (view.height / 1080));
    const fromRight = ([x, y]) => ({ x: view.width + x * s, y: view.height - y * s });
    const buttons = view.height > view.width ? layout.buttons.portrait : layout.buttons;
    const inset = layout.sticks.inset;
    return {
        moveStick: { x: inset * s, y: view.height - inset * s },
        stickReach: 100 * s,
        punch: fromRight(buttons.punch),
        jump: fromRight(buttons.jump),
    };
}

const status = (page) => page.evaluate(() => window.ragbrawlStatus || null);
const pause = (ms) => new Promise((done) => setTimeout(done, ms));

async function waitFor(page, what, test, timeoutMs = 30000) {
    const start = Date.now();
    for (;;) {
        const now = await status(page);
        if (now && test(now)) return now;
        if (Date.now() - start > timeoutMs) fail(`timed out waiting for ${what}; status: ${JSON.stringify(now)}`);
        await pause(50);
    }
}

// Loads the page (`open`, else a reload) and waits for the game's first frame.
async function startGame(page, figures, label, open) {
    const started = Date.now();
    await (open ? open() : page.reload({ waitUntil: 'load' }));
    const first = await waitFor(page, `the first frame (${label})`, (s) => s.frames > 0, 60000);
    figures[`${label}_first_frame_ms`] = Math.round(await page.evaluate(() => window.ragbrawlFirstFrameMs));
    figures[`${label}_wall_to_first_frame_ms`] = Date.now() - started;
    if (!first.touchUi) fail('the touch controls are off on a touch-first browser');
    return first;
}

async function main() {
    for (const file of ['index.html', 'ragbrawl.js', 'ragbrawl.wasm', 'ragbrawl.data'])
        if (!fs.existsSync(path.join(buildDir, file))) fail(`missing ${file} in ${buildDir}: build it first`);
    fs.mkdirSync(shotDir, { recursive: true });
    const server = await serve(buildDir);
    const chromium = await launchBrowser(landscape);
    const browser = chromium.browser;
    const errors = [];
    const report = {};
    const figures = {
        wasm_bytes: fs.statSync(path.join(buildDir, 'ragbrawl.wasm')).size,
        data_bytes: fs.statSync(path.join(buildDir, 'ragbrawl.data')).size,
    };
    try {
        const page = await browser.newPage();
        // The game's log goes to the console; it is kept beside the screenshots.
        const log = fs.createWriteStream(path.join(shotDir, 'console.log'));
        page.on('console', (message) => log.write(`${message.text()}\n`));
        page.on('pageerror', (error) => errors.push(String(error)));
        page.on('requestfailed', (request) => errors.push(`could not load ${request.url()}`));
        page.on('response', (response) => {
            if (response.status() >= 400) errors.push(`${response.status()} for ${response.url()}`);
        });
        // Headless Chromium lets sound start before any gesture, a phone does not: here too every
        // audio context starts suspended, so only the game's own resume on the first touch starts it.
        await page.evaluateOnNewDocument(() => {
            const Real = window.AudioContext;
            window.AudioContext = class extends Real {
                constructor(...args) {
                    super(...args);
                    this.suspend();
                }
            };
        });
        // The game opens on its menu; the sandbox has the controls this test taps.
        await startGame(page, figures, 'cold', () => page.goto(`${server.url}?scene=Sandbox`, { waitUntil: 'load' }));
        figures.audio_before_touch = await page.evaluate(() => (typeof AL !== 'undefined' && AL.currentCtx ? AL.currentCtx.audioCtx.state : 'none'));
        if (figures.audio_before_touch !== 'suspended') fail(`the sound is ${figures.audio_before_touch} before any touch`);
        await page.screenshot({ path: path.join(shotDir, 'landscape.png') });

        await pause(3000);
        const at = controls(landscape);
        const before = await status(page);
        await page.touchscreen.touchStart(at.moveStick.x, at.moveStick.y);
        await page.touchscreen.touchMove(at.moveStick.x + at.stickReach, at.moveStick.y);
        // Held until the fighter has walked: a loaded machine plays fewer game seconds a second.
        const walking = await waitFor(page, 'the walk right', (s) => s.hip.x - before.hip.x > 0.15, 10000)
            .catch((error) => error);
        await page.touchscreen.touchEnd();
        if (walking instanceof Error) throw walking;
        const walked = await status(page);
        // Browsers hold sound back until the user's first gesture; the first touch resumes it.
        const audio = await page.evaluate(() => (typeof AL !== 'undefined' && AL.currentCtx ? AL.currentCtx.audioCtx.state : 'none'));
        if (audio !== 'running') fail(`the sound did not start with the first touch: ${audio}`);
        figures.walked_x = walked.hip.x - before.hip.x;
        if (!(figures.walked_x > 0.15)) fail(`the fighter did not walk right: ${JSON.stringify([before.hip, walked.hip])}`);

        await pause(500);
        await page.touchscreen.tap(at.punch.x, at.punch.y);
        const punched = await waitFor(page, 'the punch', (s) => s.lastEvent !== walked.lastEvent || s.state === 3, 3000);
        if (punched.lastEvent !== 'punch' && punched.state !== 3) fail(`no punch: ${JSON.stringify(punched)}`);
        // The fist is out about half a second after the tap.
        await pause(450);
        await page.screenshot({ path: path.join(shotDir, 'punch.png') });

        // Punches knock the dummy out, which wins the level: 3 s later the wave goes up and the
        // profile is saved. A punch that lands badly gets another, up to five in all.
        const knockedOut = (s) => s.lastEvent === 'knockout' || s.lastEvent === 'level complete' ||
            s.wave > before.wave;
        for (figures.punches = 1; ; ++figures.punches) {
            const after = await waitFor(page, 'the knockout', knockedOut, 4000).catch((error) => error);
            if (!(after instanceof Error)) break;
            if (figures.punches === 5) throw after;
            await page.touchscreen.tap(at.punch.x, at.punch.y);
        }
        await waitFor(page, 'the saved wave', (s) => s.profileWave === before.profileWave + 1, 8000);
        await page.waitForFunction(() => window.ragbrawlSaves.written > 0 && !window.ragbrawlSaves.writing, { timeout: 5000 });

        const reloaded = await startGame(page, figures, 'warm');
        if (reloaded.profileWave !== before.profileWave + 1)
            fail(`the saved profile did not come back: wave ${reloaded.profileWave}`);
        await page.touchscreen.tap(at.jump.x, at.jump.y);
        await waitFor(page, 'the jump', (s) => s.lastEvent === 'jump', 3000);

        // Frames per second, once the canvas has kept its size for three seconds
        // (web/frame_budget.js draws it smaller on a device that cannot keep up).
        let canvas = null;
        for (let steady = 0, waited = 0; steady < 3 && waited < 20; ++waited) {
            await pause(1000);
            const now = await page.evaluate(() => window.ragbrawlCanvas);
            steady = canvas && now.width === canvas.width ? steady + 1 : 0;
            canvas = now;
        }
        const playing = await status(page);
        figures.fps = playing.fps;
        figures.work_ms_per_frame = playing.workMs;
        figures.canvas = `${canvas.width}x${canvas.height}`;
        figures.canvas_pixel_ratio = canvas.pixelRatio;

        await page.setViewport(portrait);
        await startGame(page, figures, 'portrait');
        await pause(500);
        await page.screenshot({ path: path.join(shotDir, 'portrait.png') });
        // Upright, the buttons sit apart from the sticks: a tap on each reaches the game.
        const upright = controls(portrait);
        await page.touchscreen.tap(upright.punch.x, upright.punch.y);
        await waitFor(page, 'the punch upright', (s) => s.lastEvent === 'punch', 3000);
        await page.touchscreen.tap(upright.jump.x, upright.jump.y);
        await waitFor(page, 'the jump upright', (s) => s.lastEvent === 'jump', 3000);
        if (errors.length) fail(`the page reported errors:\n${errors.join('\n')}`);

        // The page as an app: installable, kept for offline play, quick over a slow link.
        await page.setViewport(landscape);
        const install = await app.installability(page);
        report.installable = install.installabilityErrors.length === 0 && install.manifestErrors.length === 0;
        if (!report.installable) fail(`the page is not installable: ${JSON.stringify(install)}`);
        const offline = await app.offlineReload(page, server.url, shotDir);
        report.offline_reload_ok = offline.ok;
        if (!offline.ok) fail(`the page did not open offline: ${JSON.stringify(offline)}`);
        // The simulation's functions give the table's bits here as on the desktop.
        await page.goto(`${server.url}?scenario=trig-table`, { waitUntil: 'load' });
        const trig = await (await page.waitForFunction(() => window.ragbrawlStatus && window.ragbrawlStatus.run,
            { timeout: 60000, polling: 200 })).jsonValue();
        report.trig_table_mismatches = trig.mismatches;
        if (trig.mismatches !== 0) fail(`the trigonometry parts from the table: ${trig.first_mismatch}`);
        const slow = await app.throttledLoad(browser, server);
        report.throttled_first_frame_ms = slow.firstFrameMs;
        report.transferred_bytes = slow.bytes;
        report.transferred_bytes_to_first_frame = slow.bytesToFirstFrame;
        report.sizes = app.encodedSizes(buildDir);
    } finally {
        await chromium.close();
        server.close();
    }
    fs.writeFileSync(path.join(shotDir, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
    fs.writeFileSync(path.join(shotDir, 'report.json'), JSON.stringify({ ...report, fps: figures.fps }, null, 2) + '\n');
    console.log(JSON.stringify(report));
    console.log(JSON.stringify(figures));
    console.log(`web test passed; screenshots in ${shotDir}`);
}

main().catch((error) => {
    console.error(`web test failed: ${error.message}`);
    process.exit(1);
});
