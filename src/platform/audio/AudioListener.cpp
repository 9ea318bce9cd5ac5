/*
 * Turns the whole output on or off as a listener comes, goes or is paused; the last call decides.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioOutput.h"

namespace platform {

void AudioListener::OnEnable() {
    AudioOutput::Get().SetAudible(true);
}

void AudioListener::OnDisable() {
    AudioOutput::Get().SetAudible(false);
}

void AudioListener::OnAppPause(bool paused) {
    AudioOutput::Get().SetAudible(!paused);
}

}  // namespace platform
