/*
 * Turns the current touches into press, drag, click and release events once a frame. Update marks
 * the trackers dead, revives those whose touch is still there, begins new ones, ends the dead and
 * last reports the drags. The trackers share one camera list, which scene loads and outside
 * callers edit.
 */
#include "app/framework/InputManager.h"

#include "platform/input/Touchscreen.h"
#include "platform/render/Camera.h"

namespace Brackenloft::Input {

void InputManager::OnCreate() {
    // A second manager destroys its node before it adds an input module or listens for scene
    // loads.
    if (Scenes::FindAll<InputManager>().size() > 1) return GetNode().DestroyImmediate();
    _standaloneInput = GetNode().Add<UI::ExtendedInputModule>();
    Scenes::Loaded().Add(this, &InputManager::HandleSceneLoaded);
}

void InputManager::HandleSceneLoaded(Ref<Scene>, SceneMode) {
    std::erase(*InputCameras, nullptr);
    const Ref<Camera> main = Camera::Main();
    if (!main) return;
    // Trackers use the last live camera, so the main one moves to the end even if it is already
    // listed.
    std::erase(*InputCameras, main);
    InputCameras->push_back(main);
}

void InputManager::AddCameraToInputCameras(Ref<Camera> camera) {
    if (std::ranges::count(*InputCameras, camera) == 0) InputCameras->push_back(camera);
}

void InputManager::RemoveCameraFromInputCameras(Ref<Camera> camera) {
    std::erase(*InputCameras, camera);
}

TrackerPtr InputManager::GetTracker(int fingerId) const {
    const auto found = std::ranges::find(_trackers, fingerId, &InputTracker::FingerId);
    return found == _trackers.end() ? nullptr : *found;
}

void InputManager::Update() {
    for (const TrackerPtr& tracker : _trackers) tracker->KillTracker();
    for (const Touch& touch : Touchscreen::Touches()) {
        if (const TrackerPtr tracker = GetTracker(touch.Id)) {
            tracker->UpdateTracker(Vec3(touch.Position, 0));
        } else {
            BeginTracker(touch.Id, Vec3(touch.Position, 0));
        }
    }
    // Ending a tracker erases it from `_trackers`, so the loop walks a copy, which also keeps the
    // passed reference valid.
    for (const TrackerPtr& tracker : std::vector(_trackers)) {
        if (!tracker->Alive()) EndTracker(tracker);
    }

    Vec3 movement;
    for (const TrackerPtr& tracker : _trackers) {
        EventDragged.Raise(tracker);
        movement += tracker->DeltaPosition();
    }
    EventDraggedDelta.Raise(movement / static_cast<float>(std::max(GetTrackerCount(), 1)));
}

void InputManager::BeginTracker(int fingerId, Vec3 position) {
    const auto tracker = std::make_shared<InputTracker>(fingerId, position, InputCameras);
    _trackers.push_back(tracker);
    EventPressed.Raise(tracker);
}

void InputManager::EndTracker(const TrackerPtr& tracker) {
    if (tracker->Clicked()) EventClicked.Raise(tracker);
    // Erased before the release is raised, so listeners no longer find this finger among the
    // trackers.
    std::erase(_trackers, tracker);
    EventReleased.Raise(tracker);
}

}  // namespace Brackenloft::Input
