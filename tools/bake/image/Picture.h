#pragma once

#include "bake/core/Sources.h"
#include "bake/image/Pixels.h"
#include "bake/model/Model.h"

namespace bake {

/// How a model is seen in a picture.
struct Framing {
    glm::ivec2 size{256};
    float yaw = 25;
    float pitch = 12;
    float outline = 4;
    /// The cells that decals show, over each other; none leaves each its own.
    std::vector<float> cells = {};
    /// World units in view about the focus; 0 fits the model.
    float height = 0;
    glm::vec3 focus{0};
};

Pixels DrawModel(Model model, const Framing& framing, const Sources& sources);
/// Draws an authored picture.
Pixels DrawPicture(const Source& source, const Sources& sources);

/// The same from its fields, at that size unless they give one, and turned by a further yaw.
Pixels DrawPicture(const Value& picture, const Sources& sources, glm::ivec2 size, float turn);

}  // namespace bake
