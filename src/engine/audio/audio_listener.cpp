/*
 * Hands its object's position to Audio on enabling and at each LateUpdate, so later movement is
 * followed.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio.h"
#include "engine/core/transform.h"

namespace rb {

void AudioListener::OnEnable() {
    Audio::SetListenerPosition(transform().position());
}

void AudioListener::LateUpdate() {
    Audio::SetListenerPosition(transform().position());
}

}  // namespace rb
