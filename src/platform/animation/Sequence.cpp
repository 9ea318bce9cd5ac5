/*
 * Stretches a sequence's length after loading so that it takes in its keys, events, signals, spans
 * and slots.
 */
#include "platform/animation/Sequence.h"

#include "platform/content/ContentCheck.h"

namespace platform {

void Sequence::OnLoaded() {
    Length = std::max(Length, Signals.Length());
    for (auto& [name, track] : Tracks) {
        const auto malformed = [](const std::vector<float>& span) { return span.empty() || span.size() > 2; };
        // Comes before the loop that calls `back()`, which an empty span does not allow;
        // `Activate` relies on this too.
        if (std::erase_if(track.Active, malformed)) ReportContentProblem(name, "a span is [from, to] or [from]");
        Length = std::max({Length, track.Animate.Length(), track.Events.Length()});
        for (const std::vector<float>& span : track.Active) Length = std::max(Length, span.back());
        for (const SequenceSlot& slot : track.Clips) Length = std::max(Length, slot.At + slot.For);
    }
}

}  // namespace platform
