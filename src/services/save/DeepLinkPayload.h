#pragma once

#include "app/Game.h"

/// The pairs of a link that are meant for the view it opens.
struct DeepLinkPayload {
    std::map<std::string, std::string> passedParameters;
};
