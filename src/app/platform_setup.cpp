#include "app/platform_setup.h"

#include "engine/audio/audio.h"
#include "engine/audio/synthesized_clips.h"
#include "engine/core/log.h"
#include "engine/platform/system_info.h"
#include "engine/platform/url_opener.h"

namespace rb {

void StartPlatformServices(const Options& options, bool headless) {
    SystemInfo::SetLanguageOverride(options.lang);
    SystemInfo::SetTouchUiOverride(options.touchUi);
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
