/*
 * Reads, writes and sends named moments, which ReadJson keeps sorted by time.
 */
#include "platform/animation/Cues.h"

#include "platform/animation/KeyTime.h"
#include "platform/core/Json.h"
#include "platform/scene/Node.h"

namespace platform {

void Cues::Send(const Ref<Node>& receiver, float after, float upTo) const {
    for (const Cue& cue : All) {
        // The start is excluded and the end included, so the stretches 0.2 to 0.5 and 0.5 to 0.7
        // send a cue at 0.5 once. The receiver is tested for each cue, as a message may destroy
        // it.
        if (cue.Time <= after || cue.Time > upTo || !receiver) continue;
        const std::string_view text = cue.Name;
        const size_t blank = text.find(' ');
        receiver->Send(text.substr(0, blank), blank == text.npos ? "" : text.substr(blank + 1));
    }
}

bool Cues::ReadJson(const Json& data) {
    All.clear();
    if (!data.is_object()) return false;
    for (const auto& [key, names] : data.items()) {
        const std::optional<float> time = ParseKeyTime(key);
        for (const Json& name : names.is_array() ? names : Json::array({names})) {
            if (!time || !name.is_string()) return false;
            // Inserting after equal times keeps names of the same moment in their authored order.
            All.insert(std::ranges::upper_bound(All, *time, {}, &Cue::Time), {*time, name.get<std::string>()});
        }
    }
    return true;
}

void Cues::WriteJson(Json& data) const {
    data = Json::object();
    for (const Cue& cue : All) data[Json(cue.Time).dump()].push_back(cue.Name);
}

}  // namespace platform
