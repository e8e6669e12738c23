#pragma once
// The process's sound output. Until OpenDevice succeeds everything is silent but otherwise
// behaves the same: sources play, report isPlaying and end on time, so game logic and tests do not
// depend on a sound card.
#include <string>

#include "engine/core/math.h"

namespace rb {

// Which volume setting a sound answers to besides the master volume.
enum class AudioChannel { Effects, Voice };

class AudioClip;
class AudioDevice;
class AudioSource;

class Audio {
public:
    // Opens the default output (or the one named). Without one, or with RAGBRAWL_SILENT set in the
    // environment, it stays silent and logs one line for the whole run, however often it is asked.
    static bool OpenDevice(const char* deviceName = nullptr);
    static void CloseDevice();
    static bool hasDevice();
    // Closes the device and forgets that silence was reported (tests).
    static void Reset();

    // 0 .. 1; every source's volume is scaled by the master volume and by its channel's.
    static void SetMasterVolume(float volume);
    static void SetChannelVolume(AudioChannel channel, float volume);
    static float GainOf(AudioChannel channel);

    // Paused sound holds every playing source where it is (the window lost focus, the game paused);
    // sources started meanwhile wait too.
    static void SetPaused(bool paused);
    static bool paused();

    // Stops every source of every scene.
    static void StopAll();
    // Where the ears are, in world units; spatial sources are heard relative to it. Until a
    // position is set every source is heard flat, so a scene without ears still sounds.
    static void SetListenerPosition(Vec2 position);
    static Vec2 listenerPosition();
    static bool hasListener();
    static int playingCount();

    // For AudioSource and AudioClip.
    static AudioDevice* device();
    static void Register(AudioSource* source);
    static void Unregister(AudioSource* source);
    static void ForgetClip(const AudioClip& clip);
};

}  // namespace rb
