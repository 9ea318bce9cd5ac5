#pragma once

#include "app/view/VideoWipeTransition.h"

/// Passes the end events of a wipe's animation, "WipeInComplete" and "WipeOutComplete", to its transition.
class WipeCallback : public Component {
public:
    Ref<VideoWipeTransition> Transition;

    void OnMessage(std::string_view message, std::string_view /*argument*/) override {
        if (message == "WipeInComplete") Transition->WipeInComplete();
        if (message == "WipeOutComplete") Transition->WipeOutComplete();
    }

    PLATFORM_COMPONENT(WipeCallback, Component, (Transition))
};
