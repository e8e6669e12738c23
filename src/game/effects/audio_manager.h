#pragma once
// The game's short sounds (screams, explosions, rock impacts, spawns, the knock-out, the fist drawn
// back) and the mute
// switch. Sounds that follow an object are children of it and go with it.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/template.h"

namespace rb {

class AudioSource;
class Transform;

class AudioManager : public Component {
public:
    static inline AudioManager* Instance = nullptr;

    // A sound source that plays once and then removes its object.
    Template audioTemplate;
    std::vector<AudioClipRef> screems;
    std::vector<AudioClipRef> explosions;
    std::vector<AudioClipRef> rockStrickes;
    std::vector<AudioClipRef> popadanieVSkaly;
    std::vector<AudioClipRef> noobSpawn;
    std::vector<AudioClipRef> noobVShoke;
    std::vector<AudioClipRef> zombies;
    std::vector<AudioClipRef> punchWindUp;

    // Voices of the sounds; level data.
    float screemPitch = 1.1f;
    float noobSpawnPitch = 1.3f;
    float zombiePitch = 1.1f;
    float zombieVolume = 0.5f;
    float noobVShokePitchMin = 0.7f;
    float noobVShokePitchMax = 1.3f;

    // Unmuting first stops every sound playing; muting only keeps new ones from starting.
    static bool Mute() { return mute; }
    static void SetMute(bool value);

    void Screem(Transform& parent);
    void Explosion(Transform& source);
    void RockStrinke(Transform& source);
    // Rock strikes played (not muted) since the manager was made; for reports.
    int rockStrikesPlayed() const { return rockStrikesPlayed_; }
    void NoobSpawn(Transform& parent);
    void ZombieSpawn(Transform& parent);
    void NoobVShoke(Transform& parent);
    // The user's fist drawn back, in the frame of the key.
    void PunchWindUp(Transform& parent);
    // Wind-ups played (not muted) since the manager was made; for reports.
    int windUpsPlayed() const { return windUpsPlayed_; }

    // A clip drawn uniformly; null for an empty list.
    static AudioClipRef GetRandom(const std::vector<AudioClipRef>& clips);

    void Awake() override;
    void OnDestroy() override;

private:
    // A new source from the template under `parent`, set to play `clip` at `pitch`; none without a clip.
    AudioSource* Follow(Transform& parent, AudioClipRef clip, float pitch);
    void PlayAt(Transform& source, AudioClipRef clip);

    static inline bool mute = false;
    int rockStrikesPlayed_ = 0;
    int windUpsPlayed_ = 0;
};

}  // namespace rb
