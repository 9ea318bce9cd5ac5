#pragma once

#include "app/framework/InputTracker.h"
#include "ui/ExtendedInputModule.h"

namespace Brackenloft::Input {

/// Keeps a tracker for each finger on the screen, and raises its press, drags, click and release.
class InputManager : public Component {
public:
    using InputEvent = Event<const TrackerPtr&>;
    using InputEventDelta = Event<Vec3>;

    InputEvent EventPressed, EventReleased, EventDragged, EventClicked;
    /// The mean movement of all fingers, every frame.
    InputEventDelta EventDraggedDelta;

    int GetTrackerCount() const { return static_cast<int>(_trackers.size()); }
    /// In the order they began.
    const std::vector<TrackerPtr>& GetAllTrackers() const { return _trackers; }
    /// Null if that finger is not down.
    TrackerPtr GetTracker(int fingerId) const;
    /// The UI's view of the fingers.
    Ref<UI::ExtendedInputModule> GetStandaloneInput() const { return _standaloneInput; }
    void AddCameraToInputCameras(Ref<Camera> camera);
    void RemoveCameraFromInputCameras(Ref<Camera> camera);

    void OnCreate() override;
    void Update() override;

private:
    void HandleSceneLoaded(Ref<Scene> scene, SceneMode mode);
    void BeginTracker(int fingerId, Vec3 position);
    void EndTracker(const TrackerPtr& tracker);

    /// The cameras through which trackers look for the node under them.
    InputTracker::CameraList InputCameras = std::make_shared<std::vector<Ref<Camera>>>();
    std::vector<TrackerPtr> _trackers;
    Ref<UI::ExtendedInputModule> _standaloneInput;

    PLATFORM_COMPONENT(InputManager, Component, ())
};

}  // namespace Brackenloft::Input
