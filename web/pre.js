// The page's ?scene=NAME opens that scene instead of the menu (the browser test plays the sandbox);
// only the scene is taken from the address, and the game refuses names it does not have.
Module.arguments = Module.arguments || [];
(function () {
    var scene = new URLSearchParams(window.location.search).get('scene');
    if (scene) Module.arguments.push('--scene', scene);
})();

// Runs inside the game's script, before main: the saves live in the browser's IndexedDB, mounted
// at /data and read back before the game starts; every save of the game writes them out again.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
    // The game's data folder rule reads XDG_DATA_HOME, so its saves land under /data.
    ENV.XDG_DATA_HOME = '/data';
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('ragbrawl-saves');
    FS.syncfs(true, function (error) {
        if (error) console.error('The saved games could not be read: ' + error);
        removeRunDependency('ragbrawl-saves');
    });
});

// One write-out at a time; saves made meanwhile go with one more. The page can watch
// window.ragbrawlSaves to know when everything saved has been written.
window.ragbrawlSaves = { writing: false, again: false, written: 0 };
Module.ragbrawlFlushSaves = function () {
    var saves = window.ragbrawlSaves;
    if (saves.writing) {
        saves.again = true;
        return;
    }
    saves.writing = true;
    FS.syncfs(false, function (error) {
        saves.writing = false;
        if (error) console.error('The game could not be saved: ' + error);
        else saves.written++;
        if (saves.again) {
            saves.again = false;
            Module.ragbrawlFlushSaves();
        }
    });
};
