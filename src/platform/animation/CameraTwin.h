#pragma once

#include "platform/animation/CameraBrain.h"

namespace platform {

/// Makes the camera on its node see what the brain's sees: for overlay cameras that draw other layers of the same shot.
class CameraTwin final : public Component {
public:
    /// Puts a node and its camera into a shot.
    static void Show(Node& node, const CameraBrain::Shot& shot);

    /// For the platform: takes the brain's shot, and a place in its camera's stack: by depth, below all that are no twins.
    void Follow(const CameraBrain& brain);

private:
    void OnEnable() override;
    void OnDisable() override;

    PLATFORM_COMPONENT(CameraTwin, Component, ())
};

}  // namespace platform
