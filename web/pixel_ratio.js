// The canvas gets at most Module.maxPixelRatio device pixels per CSS pixel (web/index.html sets it,
// web/frame_budget.js lowers it on a device that cannot keep up) and the browser scales it up to
// the screen. SDL sizes the canvas by this function.
mergeInto(LibraryManager.library, {
    emscripten_get_device_pixel_ratio: function () {
        var device = (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1;
        return Math.min(device, Module.maxPixelRatio || device);
    },
});
