#pragma once
// Plays a clip from its object's position. Settings may change while it plays and take effect in
// the same frame. Playback runs on real time, so pausing the game (time scale 0) does not pause it;
// pausing the sound (Audio::SetPaused) does.
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/spatial_mix.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace rb {

class AudioSource : public Component {
public:
    AudioClipRef clip;
    float pitch = 1;   // speed and pitch together; 2 plays an octave higher in half the time
    float volume = 1;  // 0 .. 1
    AudioChannel channel = AudioChannel::Effects;
    float spatialBlend = 0;  // 0 heard the same everywhere, 1 placed in the world
    bool loop = false;
    bool playOnAwake = false;
    // Removes the whole object once a non-looping clip has played out or is stopped.
    bool destroyObjectWhenDone = false;
    float minDistance = 5;   // world units heard at full volume
    float maxDistance = 40;  // world units beyond which nothing is heard

    AudioSource();
    ~AudioSource() override;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // Seconds into the clip.
    float time() const { return playhead_; }
    // How loud and where it was heard in its last frame of playing, with or without a device.
    VoiceMix mix() const { return mix_; }

    // A new object at `position` that plays `clip` once and then removes itself.
    static AudioSource* PlayClipAtPoint(Scene& scene, AudioClipRef clip, Vec2 position, float volume = 1);

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // Silences without the end-of-play removal.
    void Halt();
    // Works out the mix for this frame and hands it to the device's voice.
    void Mix();

    bool playing_ = false;
    float playhead_ = 0;
    int voice_ = -1;
    VoiceMix mix_;
};

}  // namespace rb
