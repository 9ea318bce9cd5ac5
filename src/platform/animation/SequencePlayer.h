#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace platform {

class Sequence;

/// Plays a sequence once, on game time, and hands its signals to the `SignalReceiver` on its node: each exactly once
/// and in order, from the frame after `Play` on. It plays on while its node is inactive, so a sequence may hide that.
class SequencePlayer final : public Component {
public:
    /// Replaces what is playing. All tracks start unbound: bind them next.
    void Play(const AssetPtr<Sequence>& sequence);
    /// Switches off what the sequence would have switched off; its remaining signals never fire.
    void Stop();
    /// From inside a signal, it stops the clock at that signal.
    void Pause() { _paused = true; }
    void Resume() { _paused = false; }
    bool Playing() const { return _playback != nullptr; }
    float CurrentTime() const;

    /// The tracks of the sequence that is playing, in order.
    std::vector<std::string> TrackNames() const;
    /// A track that the sequence lacks is skipped.
    void Bind(std::string_view track, NodeRef node);

    /// For the platform: a frame's steps, before and after the animators'.
    void Advance();
    void ShowPose();

private:
    struct Playback;

    std::shared_ptr<Playback> _playback;
    bool _paused = false;

    PLATFORM_COMPONENT(SequencePlayer, Component, ())
};

}  // namespace platform
