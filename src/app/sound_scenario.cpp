/*
 * Plays the synthesised clips together and measures them. Begin registers the clips, takes their
 * names, writes the files if asked and starts one source per clip; AfterFrame then counts frames
 * until nothing is playing. The list of names taken at the start also drives the report, so
 * playback, files and figures cover the same clips.
 */
#include "app/sound_scenario.h"

#include <filesystem>
#include <fstream>

#include "app/scenario.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_stats.h"
#include "engine/audio/synthesized_clips.h"
#include "engine/audio/wav_encoder.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace rb {

namespace {

class SoundScenario : public Scenario {
public:
    explicit SoundScenario(std::string folder) : folder_(std::move(folder)) {}

    void Begin(Scene& scene) override {
        // Has to come before the names are read, or the synthesised clips would not be among them.
        RegisterSynthesizedClips();
        names_ = AudioClips::Names();
        std::error_code error;
        // The error code form does not throw, and a path that is not an existing folder just means
        // no files are written. The folder is not created here.
        if (!folder_.empty() && std::filesystem::is_directory(folder_, error))
            for (const std::string& name : names_) WriteWav(name);
        for (const std::string& name : names_) {
            auto* source = scene.CreateObject(name)->AddComponent<AudioSource>();
            source->clip = AudioClips::Get(name);
            source->Play();
            // Adds one only if the source really started, so a total below the number of clips
            // shows that some did not play.
            played_ += source->isPlaying();
        }
    }

    bool AfterFrame(Scene&) override {
        ++frames_;
        // The frame was counted above, so the first silent frame is included: silence at the first
        // check reports 1.
        return Audio::playingCount() == 0;
    }

    void Report(Scene&, nlohmann::ordered_json& figures) override {
        figures["clips_played"] = played_;
        figures["frames_until_silence"] = frames_;
        auto& clips = figures["clips"];
        for (const std::string& name : names_) {
            const auto clip = AudioClips::Get(name);
            // Measured from the clip's own data and not from what was mixed, so volume settings
            // don't change these figures.
            const ClipStats stats = MeasureClip(*clip);
            clips[name] = {{"seconds", clip->length()},
                           {"peak", stats.peak},
                           {"rms", stats.rms},
                           {"peak_at", stats.peakTime},
                           {"non_finite", stats.nonFinite},
                           {"clipped", stats.clipped}};
        }
    }

private:
    void WriteWav(const std::string& name) {
        const auto bytes = EncodeWav(*AudioClips::Get(name));
        const auto path = std::filesystem::path(folder_) / (name + ".wav");
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A stream that failed to open stays failed through the write, so this one check covers
        // both cases. The error is logged and the remaining clips go on.
        if (!out) Log::Error("Cannot write '{0}'", path.string());
    }

    std::string folder_;
    std::vector<std::string> names_;
    int played_ = 0;
    int frames_ = 0;
};

}  // namespace

void RegisterSoundScenario() {
    // The report option is used here as the folder for the WAV files.
    ScenarioRegistry::Register({"sounds", "Empty", [](const Options& options) {
                                    return std::make_unique<SoundScenario>(options.report);
                                }});
}

}  // namespace rb
