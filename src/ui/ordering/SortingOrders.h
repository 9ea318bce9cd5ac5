#pragma once

#include "app/Game.h"

/// Sorts a popup's canvas above all open overlays.
class SetCanvasRenderOrderForPopup : public Component {
public:
    void OnCreate() override;

    PLATFORM_COMPONENT(SetCanvasRenderOrderForPopup, Component, ())
};

/// Sorts the renderer on its node by the number of open overlays.
class SetMeshSortingOrder : public Component {
public:
    void Start() override;

    PLATFORM_COMPONENT(SetMeshSortingOrder, Component, ())
};

/// Makes the camera on its node draw after all others.
class SetCameraToHighestRenderOrder : public Component {
public:
    void OnCreate() override;

    PLATFORM_COMPONENT(SetCameraToHighestRenderOrder, Component, ())
};
