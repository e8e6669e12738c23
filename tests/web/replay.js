// Replays a recording in the web build in headless Chromium and prints the game's replay figures
// (exact, first_mismatch_second, the state hash per second) as one line of JSON.
// Usage: node replay.js BUILD_DIR NAME [TIMEOUT_S]; NAME is a file in BUILD_DIR.
'use strict';
const path = require('path');
const { launchBrowser } = require('./browser');
const { serve } = require('./serve');

const buildDir = path.resolve(process.argv[2] || '');
const name = process.argv[3] || '';
const timeoutMs = 1000 * Number(process.argv[4] || 600);

async function main() {
    const server = await serve(buildDir);
    const chromium = await launchBrowser({ width: 844, height: 390 });
    const log = [];
    try {
        const page = await chromium.browser.newPage();
        page.on('console', (message) => log.push(message.text()));
        page.on('pageerror', (error) => log.push(`page error: ${error}`));
        await page.goto(`${server.url}?replay=${encodeURIComponent(name)}`, { waitUntil: 'load' });
        // The replay runs in main without yielding to the page: the status appears when it is over.
        const run = await page.waitForFunction(
            () => window.ragbrawlReplayError || (window.ragbrawlStatus && window.ragbrawlStatus.run),
            { timeout: timeoutMs, polling: 500 });
        const result = await run.jsonValue();
        if (typeof result === 'string' || !result.replay) throw new Error(`no replay: ${JSON.stringify(result)}`);
        console.log(JSON.stringify(result.replay));
    } catch (error) {
        console.error(log.slice(-20).join('\n'));
        throw error;
    } finally {
        await chromium.close();
        server.close();
    }
}

main().catch((error) => {
    console.error(`web replay failed: ${error.message}`);
    process.exit(1);
});
