// Runs inside the game's script. Filling the pixels, not the game, is what holds a slow device's
// frame rate down: while the page draws fewer than 50 frames a second for two seconds running, the
// canvas is drawn at a quarter fewer device pixels per CSS pixel, down to one. It never goes back up
// during a visit, so a device at its limit does not flicker between sizes. window.ragbrawlCanvas
// tells a page's script the size drawn at.
(function () {
    var kSlowFramesPerSecond = 50, kSlowSeconds = 2, kStep = 0.75, kSettleMs = 1000;
    var canvas = Module.canvas, started = 0, since = 0, frames = 0, slow = 0;
    function note() {
        window.ragbrawlCanvas = { width: canvas.width, height: canvas.height, pixelRatio: _emscripten_get_device_pixel_ratio() };
    }
    function frame(now) {
        requestAnimationFrame(frame);
        note();
        // Counting starts a second after the game's first frame: loading and the first frames,
        // which upload the pictures, say nothing of the device.
        if (!window.ragbrawlStatus) return;
        if (!started) started = now;
        if (now - started < kSettleMs) return;
        if (!since) since = now;
        ++frames;
        if (now - since < 1000) return;
        slow = frames * 1000 / (now - since) < kSlowFramesPerSecond ? slow + 1 : 0;
        since = now;
        frames = 0;
        var ratio = _emscripten_get_device_pixel_ratio();
        if (slow < kSlowSeconds || ratio <= 1) return;
        slow = 0;
        Module.maxPixelRatio = Math.max(1, ratio * kStep);
        // SDL takes the new ratio on a resize of the page.
        window.dispatchEvent(new Event('resize'));
    }
    requestAnimationFrame(frame);
})();
