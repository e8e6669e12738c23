/*
 * Applies command line overrides, registers sounds and opens the audio device for windowed runs;
 * headless runs get a stub link launcher instead.
 */
#include "app/platform_setup.h"

#include "engine/audio/audio.h"
#include "engine/audio/synthesized_clips.h"
#include "engine/core/log.h"
#include "engine/platform/system_info.h"
#include "engine/platform/url_opener.h"

namespace rb {

void StartPlatformServices(const Options& options, bool headless) {
    // Over what the settings chose.
    if (!options.lang.empty()) SystemInfo::SetLanguageOverride(options.lang);
    // Without the flag no override is set, so false does not force the touch controls off.
    if (options.touchUi) SystemInfo::SetTouchUiOverride(true);
    RegisterSynthesizedClips();
    if (headless) {
        UrlOpener::SetLauncher([](const std::string& url) {
            Log::Info("Headless run: not opening {0}", url);
            return true;
        });
        return;
    }
    Audio::OpenDevice();
}

void StopPlatformServices() {
    Audio::CloseDevice();
}

}  // namespace rb
