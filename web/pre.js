// The page's ?scene=NAME opens that scene instead of the menu (the browser test plays the sandbox);
// ?scenario=NAME runs a headless scenario (the browser test checks the simulation's trigonometry);
// the game refuses names it does not have. ?replay=NAME replays the recording NAME from the page's
// own folder headless, its result left in window.ragbrawlStatus.run.replay.
Module.arguments = Module.arguments || [];
Module.preRun = Module.preRun || [];
(function () {
    var query = new URLSearchParams(window.location.search);
    var scene = query.get('scene');
    if (scene) Module.arguments.push('--scene', scene);
    // ?scenario=NAME runs that headless scenario; its figures land in window.ragbrawlStatus.run.
    var scenario = query.get('scenario');
    if (scenario && /^[a-z][a-z0-9_-]*$/.test(scenario)) Module.arguments.push('--headless', '--scenario', scenario);
    var replay = query.get('replay');
    if (replay === null) return;
    // A plain file name only: no folders, no other origin, no hidden files.
    if (!/^[A-Za-z0-9_-][A-Za-z0-9_.-]*$/.test(replay)) {
        window.ragbrawlReplayError = 'not a plain file name: ' + replay;
        console.error('The replay ' + window.ragbrawlReplayError);
        return;
    }
    var path = '/replays/' + replay;
    Module.arguments.push('--headless', '--replay', path);
    Module.preRun.push(function () {
        addRunDependency('ragbrawl-replay');
        fetch(new URL(replay, window.location.href), { credentials: 'same-origin' })
            .then(function (response) {
                if (!response.ok) throw new Error('HTTP ' + response.status);
                return response.arrayBuffer();
            })
            .then(function (bytes) {
                FS.mkdirTree('/replays');
                FS.writeFile(path, new Uint8Array(bytes));
            })
            .catch(function (error) {
                // The game then says it cannot read the file.
                window.ragbrawlReplayError = replay + ': ' + error.message;
                console.error('The replay could not be fetched: ' + window.ragbrawlReplayError);
            })
            .finally(function () { removeRunDependency('ragbrawl-replay'); });
    });
})();

// Runs inside the game's script, before main: the saves live in the browser's IndexedDB, mounted
// at /data and read back before the game starts; every save of the game writes them out again.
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
