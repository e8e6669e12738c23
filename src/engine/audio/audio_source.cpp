/*
 * Times a clip with its own playhead and, if it holds a device voice, sends that voice the gain,
 * pitch and pan at each mix. The playhead alone decides when the sound ends, so timing is the same
 * with no device or no free voice. Play, Stop and the destructor all go through Halt, which gives
 * the voice back; Stop adds the optional destruction of the object.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_device.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace rb {

AudioSource::AudioSource() {
    Audio::Register(this);
}

AudioSource::~AudioSource() {
    Halt();
    Audio::Unregister(this);
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    // Halt, not Stop, so restarting a source does not destroy its object. A Play refused on the
    // next line has still ended the earlier sound.
    Halt();
    if (!clip || clip->samples().empty() || !isActiveAndEnabled()) return;
    playing_ = true;
    playhead_ = 0;
    // With every voice busy this is -1: the source counts as playing but stays unheard until it is
    // played again.
    if (AudioDevice* device = Audio::device()) voice_ = device->StartVoice(*clip, loop, 0);
    Mix();
}

void AudioSource::Stop() {
    const bool wasPlaying = playing_;
    Halt();
    // Only a source that was playing takes its object along; stopping an idle one, as OnDisable
    // may, changes nothing.
    if (wasPlaying && destroyObjectWhenDone && gameObject()) scene().Destroy(gameObject());
}

void AudioSource::Halt() {
    if (voice_ >= 0)
        if (AudioDevice* device = Audio::device()) device->StopVoice(voice_);
    voice_ = -1;
    playing_ = false;
    playhead_ = 0;
}

void AudioSource::LateUpdate() {
    if (!playing_ || Audio::paused()) return;
    // Unscaled time keeps the playhead independent of the game's time scale. A negative pitch
    // holds it still.
    playhead_ += Time::unscaledDeltaTime * std::max(pitch, 0.0f);
    const float length = clip ? clip->length() : 0;
    if (playhead_ >= length) {
        // The length check also ends a looping source whose clip was taken away, before Repeat
        // would get a length of 0.
        if (!loop || length <= 0) {
            Stop();
            return;
        }
        // Keeps the overshoot: 2.5 s into a 2 s loop goes on at 0.5 s.
        playhead_ = Mathf::Repeat(playhead_, length);
    }
    Mix();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Mix() {
    const float blend = Audio::hasListener() ? spatialBlend : 0.0f;
    mix_ = SpatialMix(transform().position(), Audio::listenerPosition(), volume * Audio::GainOf(channel),
                      blend, minDistance, maxDistance);
    AudioDevice* device = Audio::device();
    if (voice_ >= 0 && device) device->UpdateVoice(voice_, mix_.gain, pitch, mix_.pan);
}

AudioSource* AudioSource::PlayClipAtPoint(Scene& scene, AudioClipRef clip, Vec2 position, float volume) {
    GameObject* object = scene.CreateObject("One shot audio");
    object->transform().SetPosition(position);
    auto* source = object->AddComponent<AudioSource>();
    source->clip = std::move(clip);
    source->volume = volume;
    source->spatialBlend = 1;
    source->destroyObjectWhenDone = true;
    source->Play();
    // A refused Play, as with a null or empty clip, would never reach the Stop that destroys the
    // object, so it is destroyed here.
    if (!source->isPlaying()) scene.Destroy(object);
    return source;
}

}  // namespace rb
