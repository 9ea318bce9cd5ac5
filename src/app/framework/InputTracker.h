#pragma once

#include "app/Game.h"

namespace platform {
class Camera;
}

namespace Brackenloft::Input {

/// Follows one finger from the frame it goes down to the frame it lifts. Positions are screen pixels.
class InputTracker {
public:
    using CameraList = std::shared_ptr<std::vector<Ref<Camera>>>;

    InputTracker(int id, Vec3 position, CameraList cameras);

    int FingerId() const { return _fingerId; }
    bool Alive() const { return _alive; }
    Vec3 Position() const { return _position; }
    Vec3 StartPosition() const { return _startPosition; }
    Vec3 DeltaPosition() const { return _deltaPosition; }
    Ref<Node> HitObject() const { return _hitObject; }
    /// Seconds of game time.
    float TimeAlive() const { return _timeAlive; }
    const CameraList& HitCamera() const { return _hitCameras; }
    void SetHitCamera(CameraList cameras) { _hitCameras = std::move(cameras); }

    void UpdateTracker(Vec3 position);
    void KillTracker() { _alive = false; }
    /// It is over the node it went down on, or over nothing both times.
    bool Clicked() const { return _hitObject.Get() == _hitObjectOnDown.Get(); }
    bool HitGameObject(Ref<Node> node) const { return _hitObject && _hitObject == node; }

private:
    int _fingerId;
    bool _alive = false;
    Vec3 _startPosition, _position, _deltaPosition;
    Ref<Node> _hitObject;
    CameraList _hitCameras;
    Ref<Node> _hitObjectOnDown;
    float _timeAlive = 0;
};

/// Trackers are shared, since a listener may hold one after its finger has lifted.
using TrackerPtr = std::shared_ptr<InputTracker>;

}  // namespace Brackenloft::Input
