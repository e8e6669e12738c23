// Runs inside the game's script. Filling the pixels, not the game, is what holds a slow device's
// frame rate down: while the page draws fewer than 50 frames a second for two seconds running, the
// canvas is drawn at a quarter fewer device pixels per CSS pixel, down to one. Once it draws 54 or
// more for five seconds running, a step goes back up, to the ratio the page started with, so one
// heavy fight does not leave the menu soft for the rest of the visit; a step up that is slow again
// soon doubles the wait before the next, so a device at its limit does not flicker between sizes.
// window.ragbrawlCanvas tells a page's script the size drawn at; window.ragbrawlFrameBudget lets
// a test hold every frame back (slowMs) to stand for a slow stretch.
(function () {
    var kSlowFramesPerSecond = 50, kSlowSeconds = 2, kFastFramesPerSecond = 54, kFastSeconds = 5;
    var kStep = 0.75, kSettleMs = 1000, kSoonSeconds = 10;
    var canvas = Module.canvas, started = 0, since = 0, frames = 0, slow = 0, fast = 0;
    var ceiling = 0, fastNeeded = kFastSeconds, sinceRaise = Infinity;
    var budget = window.ragbrawlFrameBudget = { slowMs: 0, lowered: 0, raised: 0, ceiling: 0 };
    function note() {
        window.ragbrawlCanvas = { width: canvas.width, height: canvas.height, pixelRatio: _emscripten_get_device_pixel_ratio() };
    }
    function resize(ratio) {
        Module.maxPixelRatio = ratio;
        // SDL takes the new ratio on a resize of the page.
        window.dispatchEvent(new Event('resize'));
    }
    function frame(now) {
        requestAnimationFrame(frame);
        if (budget.slowMs > 0)
            for (var end = performance.now() + budget.slowMs; performance.now() < end;);
        note();
        // Counting starts a second after the game's first frame: loading and the first frames,
        // which upload the pictures, say nothing of the device.
        if (!window.ragbrawlStatus) return;
        if (!started) started = now;
        if (now - started < kSettleMs) return;
        if (!since) since = now;
        ++frames;
        if (now - since < 1000) return;
        var rate = frames * 1000 / (now - since);
        slow = rate < kSlowFramesPerSecond ? slow + 1 : 0;
        fast = rate >= kFastFramesPerSecond ? fast + 1 : 0;
        ++sinceRaise;
        since = now;
        frames = 0;
        var ratio = _emscripten_get_device_pixel_ratio();
        if (!ceiling) ceiling = budget.ceiling = ratio;
        if (slow >= kSlowSeconds && ratio > 1) {
            slow = fast = 0;
            if (sinceRaise < kSoonSeconds) fastNeeded *= 2;
            ++budget.lowered;
            resize(Math.max(1, ratio * kStep));
        } else if (fast >= fastNeeded && ratio < ceiling) {
            slow = fast = 0;
            sinceRaise = 0;
            ++budget.raised;
            resize(Math.min(ceiling, ratio / kStep));
        }
    }
    requestAnimationFrame(frame);
})();
