#pragma once

#include "app/Game.h"
#include "platform/audio/AudioSource.h"

/// The record of one playing or queued sound. A source keeps its record, so it describes whatever that plays now.
struct AudioVO {
    /// In the queue, false while it waits to be played.
    bool Available = true;
    std::string ClipName;
    std::string AssetReferenceName;
    /// The two content keys of a queued play, and whether to use them.
    std::string AssetBundle;
    std::string Variant;
    bool FromAssetBundle = false;
    float Volume = 0;
    float Delay = 0;
    float Pitch = 1;
    float FadeTime = 0;
    bool Loop = false;
    /// When the channel was last paused.
    bool WasPlaying = false;
    Callback<> OnPlayEvent;
    Ref<AudioSource> Source;
    /// The routine that watches for the sound's end.
    RoutineHandle AudioTimer;

    void OnPlay(Callback<> callback) { OnPlayEvent = std::move(callback); }
    std::string ToString() const;
};
