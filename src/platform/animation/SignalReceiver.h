#pragma once

#include "platform/scene/Component.h"

namespace platform {

/// A signal is known by its name alone.
using Signal = std::string;

/// Turns the signals of the `SequencePlayer` on its node into calls.
class SignalReceiver final : public Component {
public:
    void AddReaction(Signal signal, Callback<> reaction) { _reactions[signal].Add(std::move(reaction)); }
    /// The reaction raises `event`, which must live as long as `owner`.
    void AddReaction(Signal signal, const AnyRef& owner, const Event<>& event) {
        AddReaction(std::move(signal), {owner, [&event] { event.Raise(); }});
    }
    void ClearReactions() { _reactions.clear(); }

    void Receive(const Signal& signal) const {
        if (const Event<>* reactions = _reactions.Find(signal)) reactions->Raise();
    }

private:
    OrderedMap<Signal, Event<>> _reactions;

    PLATFORM_COMPONENT(SignalReceiver, Component, ())
};

}  // namespace platform
