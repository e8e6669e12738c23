/*
 * Sets a level up from a recording, a challenge code or a mission number, then carries it through
 * its frames to the final figures. Start gathers mission, wave, seed and profile in one Recording
 * header, stores the profile, sets the seed and only then builds the scene, since the level
 * depends on all of them. A run holds a recorder or a replayer or neither, but not both, and the
 * frame hooks pass each frame to whichever there is. Finish comes after the last frame and closes
 * a recording still open.
 */
#include "app/recording/level_run.h"

#include "app/options.h"
#include "app/player_bot.h"
#include "app/recording/build_id.h"
#include "app/recording/level_recorder.h"
#include "app/recording/level_replayer.h"
#include "app/recording/recording_file.h"
#include "app/recording/replayed_controls.h"
#include "content/missions/mission_catalog.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/text_excerpt.h"
#include "engine/input/input.h"
#include "engine/json/json.h"
#include "game/profile/profile_loader.h"
#include "game/profile/user.h"
#include "game/replay/challenge_code.h"

namespace rb {

namespace {
constexpr int kReplayDiffers = 3;

// The profile the level reads when it is made is the stored one.
void StoreProfile(const User& profile) {
    User::SetData(profile);
    User::Data().ConvertToYG();
}
}  // namespace

bool LevelRun::Wanted(const Options& options) {
    // A scenario takes precedence over a level run. Options such as --seed, --bot or --record do
    // not start one by themselves.
    return options.scenario.empty() &&
           (options.mission > 0 || !options.challenge.empty() || !options.replay.empty());
}

LevelRun::LevelRun(bool headless, std::string scene) : headless_(headless), scene_(std::move(scene)) {}

// Defined here because the header only declares LevelRecorder and LevelReplayer, and unique_ptr
// needs the complete types to delete them.
LevelRun::~LevelRun() = default;

std::optional<Recording> LevelRun::ReadReplay(const std::string& path, std::string& error) {
    std::optional<Recording> replay = ReadRecordingFile(path, error);
    // The ids must be equal to the letter, so "0.1.0+1a2b3c4d5e6f-changed" does not replay in
    // "0.1.0+1a2b3c4d5e6f". A failed read skips this and returns empty with the reader's error.
    if (replay && replay->build != BuildId()) {
        error = fmt::format(
            "{0} was recorded by build {1}; this is build {2}, which replays only its own recordings", path,
            Excerpt(replay->build), BuildId());
        return std::nullopt;
    }
    return replay;
}

std::unique_ptr<LevelRun> LevelRun::Start(const Options& options, bool headless,
                                          std::optional<Recording> replay, std::string& error) {
    Recording header;
    header.build = std::string(BuildId());
    // A replay goes before a challenge, and a challenge before a mission; the options of the
    // branches not taken, such as --wave beside a challenge, are ignored.
    if (replay) {
        // A copy, because the recording itself is moved into the replayer below while the header
        // is still needed for the bot and the log.
        header = *replay;
        try {
            StoreProfile(Json::Deserialize<User>(header.profile));
        } catch (const JsonError& e) {
            error = fmt::format("{0}: its profile cannot be read: {1}", options.replay, e.what());
            return nullptr;
        }
    } else if (!options.challenge.empty()) {
        const DecodedChallenge decoded = DecodeChallengeCode(options.challenge);
        if (!decoded.terms) {
            error = fmt::format("\"{0}\": {1}", Excerpt(options.challenge), decoded.error);
            return nullptr;
        }
        header.mission = decoded.terms->mission;
        header.wave = decoded.terms->wave;
        header.seed = decoded.terms->seed;
        // On the challenge's terms: a fresh profile at its wave.
        User terms;
        terms.Wave = header.wave;
        StoreProfile(terms);
    } else {
        header.mission = options.mission;
        header.seed = options.seed;
        ProfileLoader::Load();
        User profile = User::Data();
        // Without --wave the stored wave stands: with 7 stored, no option gives 7 and --wave 3
        // gives 3. The header takes the result, so it names the wave really played.
        if (options.wave > 0) profile.Wave = options.wave;
        StoreProfile(profile);
        header.wave = profile.Wave;
    }
    // A replay keeps the values it was recorded with. Otherwise the profile is serialised after
    // StoreProfile, so that a replay starts from the profile this level starts from.
    if (!replay) {
        header.bot = options.bot;
        header.touch = Input::touchSupported();
        header.profile = Json::Serialize(User::Data());
    }
    if (!MissionCatalog::Find(header.mission)) {
        error = fmt::format("There is no mission {0}", header.mission);
        return nullptr;
    }
    // A seed past a code's reach plays the same, with no code.
    if (header.seed <= UINT32_MAX) {
        BeginLevelOnTerms({header.mission, header.wave, static_cast<uint32_t>(header.seed)});
    } else {
        SetCurrentLevelTerms(std::nullopt);
        Random::InitState(header.seed);
    }
    // The constructor is private, so make_unique cannot call it.
    std::unique_ptr<LevelRun> run(new LevelRun(headless, MissionSceneName(header.mission)));
    // Before the scene is built, which asks the input whether there is a touch screen.
    if (replay) run->replayer_ = std::make_unique<LevelReplayer>(std::move(*replay));
    if (!SceneManager::LoadScene(run->scene_)) {
        error = fmt::format("Mission {0} has no scene", header.mission);
        return nullptr;
    }
    // LoadScene leaves the load pending. It is carried out here so that Current() is the level's
    // scene and the bot can be added before the first frame.
    SceneManager::ApplyPendingLoad();
    Scene& scene = *SceneManager::Current();
    if (run->replayer_) {
        if (header.bot) ReplayedControls::AddTo(scene, *run->replayer_);
        Log::Info("Replaying {0}: mission {1}, wave {2}, seed {3}, {4} frames", options.replay,
                  header.mission, header.wave, header.seed, run->replayer_->recording().frames.size());
    } else {
        if (header.bot) PlayerBot::AddTo(scene);
        if (!options.record.empty()) {
            run->recordPath_ = options.record;
            run->recorder_ = std::make_unique<LevelRecorder>(std::move(header));
        }
    }
    return run;
}

// A replay ignores the measured time and runs on the recorded one; a recording notes the measured
// time and lets it through unchanged.
float LevelRun::BeforeFrame(float measured) {
    if (replayer_) return replayer_->BeforeFrame();
    if (recorder_) recorder_->BeforeFrame(measured);
    return measured;
}

bool LevelRun::AfterFrame() {
    Scene* scene = SceneManager::Current();
    // The scene is compared by name, so loading the same level again still counts as being in it.
    const bool inLevel = scene && scene->name() == scene_;
    // A replay ends by its frame count alone, whatever scene it is in, and leaves the level watch
    // unstarted.
    if (replayer_) {
        if (scene) replayer_->AfterFrame(*scene);
        return replayer_->finished();
    }
    // The recording is closed on the first frame found outside the level, before frames of another
    // scene can get into it.
    if (!inLevel) {
        StopRecording();
        return headless_;
    }
    if (!watch_.started()) watch_.Begin(*scene, false);
    // The outcome is kept until the recorder has taken this frame too, so the frame that ends the
    // level is in the recording. In a window the run goes on after it.
    const bool over = watch_.AfterFrame(*scene);
    if (recorder_) recorder_->AfterFrame(*scene);
    return headless_ && over;
}

// May be called again and again, as AfterFrame does outside the level: once the recorder is gone
// it returns at once, so the file is written one time. The recorder is released after the write
// because Finish() returns a reference to the recording it holds.
void LevelRun::StopRecording() {
    if (!recorder_ || written_) return;
    written_ = WriteRecordingFile(recordPath_, recorder_->Finish());
    recorder_.reset();
}

bool LevelRun::Finish(nlohmann::ordered_json& figures) {
    // These figures are read before StopRecording, which destroys the recorder and the recording
    // with it.
    if (recorder_) {
        const Recording& recording = recorder_->Finish();
        figures["recording"] = {{"file", recordPath_},
                                {"frames", recording.frames.size()},
                                {"hash_checks", recording.checks.size()}};
    }
    StopRecording();
    if (watch_.started()) watch_.outcome().Write(figures["level"]);
    if (replayer_) {
        auto& replay = figures["replay"];
        const Recording& recording = replayer_->recording();
        replay["mission"] = recording.mission;
        replay["wave"] = recording.wave;
        replay["seed"] = recording.seed;
        replay["frames"] = recording.frames.size();
        replay["hash_checks"] = replayer_->checksCompared();
        // True means that no compared hash differed, which also holds when there was none to
        // compare.
        replay["exact"] = !replayer_->firstMismatch();
        // Beside another platform's replay of the same file, these show where the two part.
        auto& hashes = replay["hashes"] = nlohmann::ordered_json::array();
        // Written as text of 16 hex digits, since many JSON readers keep numbers as doubles and
        // would round a 64-bit hash; 255 becomes "00000000000000ff".
        for (const uint64_t hash : replayer_->hashes()) hashes.push_back(fmt::format("{:016x}", hash));
        if (const auto& mismatch = replayer_->firstMismatch()) {
            replay["first_mismatch_second"] = mismatch->second;
            replay["first_mismatch_frame"] = mismatch->frame;
            Log::Warning("The replay differs from the recording first at second {0} (frame {1})",
                         mismatch->second, mismatch->frame);
        } else {
            // Both keys are written as null, so the report has the same keys whether or not the
            // replay matched.
            replay["first_mismatch_second"] = nullptr;
            replay["first_mismatch_frame"] = nullptr;
            Log::Info("The replay matches the recording at all {0} seconds checked",
                      replayer_->checksCompared());
        }
    }
    // When no recording was written there is nothing that failed, so the result is true.
    return written_.value_or(true);
}

int LevelRun::exitCode() const {
    return replayer_ && replayer_->firstMismatch() ? kReplayDiffers : 0;
}

}  // namespace rb
