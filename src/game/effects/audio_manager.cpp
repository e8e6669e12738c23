/*
 * Sound requests check the mute flag, pick a clip, then either play it at a fixed point or hang a
 * new source under the given transform. Follow only prepares the source, so its callers can still
 * adjust it before they call Play. An empty clip list gives a null clip, which makes the request
 * silent instead of an error. The mute flag is static and outlives the manager, while the play
 * counters belong to one instance.
 */
#include "game/effects/audio_manager.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"

namespace rb {

void AudioManager::Awake() {
    Instance = this;
}

void AudioManager::OnDestroy() {
    // If another manager has already taken over Instance, destroying this one must not unregister
    // it.
    if (Instance == this) Instance = nullptr;
}

void AudioManager::SetMute(bool value) {
    if (!value) Audio::StopAll();
    mute = value;
}

AudioClipRef AudioManager::GetRandom(const std::vector<AudioClipRef>& clips) {
    if (clips.empty()) return nullptr;
    // The upper bound is exclusive: three clips give index 0, 1 or 2.
    return clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))];
}

AudioSource* AudioManager::Follow(Transform& parent, AudioClipRef clip, float pitch) {
    if (!clip) return nullptr;
    GameObject* made = scene().Instantiate(audioTemplate, &parent);
    auto* source = made->GetComponent<AudioSource>();
    // The template may lack a source; adding one here means a null result can only stem from a
    // null clip.
    if (!source) source = made->AddComponent<AudioSource>();
    source->clip = std::move(clip);
    source->pitch = pitch;
    // Everything that follows a fighter is a voice: screams, groans, shock.
    source->channel = AudioChannel::Voice;
    return source;
}

void AudioManager::PlayAt(Transform& source, AudioClipRef clip) {
    if (clip) AudioSource::PlayClipAtPoint(scene(), std::move(clip), source.position());
}

void AudioManager::Screem(Transform& parent) {
    if (mute) return;
    if (AudioSource* source = Follow(parent, GetRandom(screems), screemPitch)) source->Play();
}

void AudioManager::Explosion(Transform& source) {
    if (!mute) PlayAt(source, GetRandom(explosions));
}

void AudioManager::RockStrinke(Transform& source) {
    if (mute) return;
    // Counts once per unmuted strike, although up to two clips are layered for it.
    ++rockStrikesPlayed_;
    PlayAt(source, GetRandom(rockStrickes));
    PlayAt(source, GetRandom(popadanieVSkaly));
}

void AudioManager::NoobSpawn(Transform& parent) {
    Log::Debug("{0}", mute ? "True" : "False");
    if (mute) return;
    if (AudioSource* source = Follow(parent, GetRandom(noobSpawn), noobSpawnPitch)) source->Play();
}

void AudioManager::ZombieSpawn(Transform& parent) {
    if (mute) return;
    AudioSource* source = Follow(parent, GetRandom(zombies), zombiePitch);
    if (!source) return;
    source->volume = zombieVolume;
    source->Play();
}

void AudioManager::NoobVShoke(Transform& parent) {
    if (mute) return;
    // Uses just the first clip; variety comes from the pitch, by default between 0.7 and 1.3. The
    // pitch is drawn even when the list is empty, so the random sequence advances either way.
    AudioSource* source = Follow(parent, noobVShoke.empty() ? nullptr : noobVShoke.front(),
                                 Random::Range(noobVShokePitchMin, noobVShokePitchMax));
    if (!source) return;
    source->spatialBlend = 0;
    source->Play();
}

void AudioManager::PunchWindUp(Transform& parent) {
    if (mute) return;
    // Not drawn from the level's generator: the press must not change what the fight draws next.
    AudioSource* source = Follow(parent, punchWindUp.empty() ? nullptr : punchWindUp.front(), 1);
    if (!source) return;
    source->Play();
    // Reached only once a source was made, so an empty clip list leaves the count unchanged.
    ++windUpsPlayed_;
}

}  // namespace rb
