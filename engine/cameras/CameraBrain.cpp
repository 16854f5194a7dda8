/*
 * Runs the camera rig as one frame system: target groups move first, then every enabled brain
 * picks a virtual camera, blends if the choice changed, and writes the result to its Camera.
 * Brains enter and leave a shared registry as they are enabled and disabled, and the first one to
 * arrive makes sure the system exists. The pose last written is kept, since it is where the next
 * blend starts.
 */
#include <engine/cameras/CameraBrain.h>

#include <engine/cameras/CameraRigSystem.h>
#include <engine/cameras/CameraTargetGroup.h>
#include <engine/cameras/VirtualCameraBase.h>
#include <engine/core/GameObject.h>
#include <engine/core/StaticSlot.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/render/Camera.h>
#include <engine/serialization/FieldVisitor.h>

#include <algorithm>

namespace {

// First in the cameras phase: particles, audio and the draw bookkeeping of
// that phase see the frame's camera pose.
constexpr int CAMERA_RIG_ORDER = -100;

// A negative systemId means the frame system has not been added yet.
struct BrainRegistry {
    std::vector<Ref<CameraBrain>> enabled;
    int systemId = -1;
};

// The callback takes the old registry's frame system out of the World, so its pass does not run
// beside a new one.
BrainRegistry& Brains() {
    static StaticSlot<BrainRegistry> slot("CameraBrains", [](BrainRegistry& old) {
        if (old.systemId >= 0) World::RemoveSystem(old.systemId);
    });
    return *slot;
}

// Groups come first so that cameras following one see this frame's centre. The brains are a copied
// list, so enabling or disabling one during the pass does not upset the loop.
void RunRig() {
    UpdateCameraTargetGroups();
    for (CameraBrain* brain : CameraBrain::enabledBrains()) brain->ManualUpdate();
}

/// Slow out of the old view, slow into the new one.
float EaseInOut(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

void EnsureCameraRigSystem() {
    BrainRegistry& r = Brains();
    if (r.systemId < 0) r.systemId = World::AddSystem(FramePhase::Camera, CAMERA_RIG_ORDER, &RunRig, "CameraRig");
}

std::vector<CameraBrain*> CameraBrain::enabledBrains() {
    std::vector<CameraBrain*> brains;
    for (const Ref<CameraBrain>& ref : Brains().enabled) {
        if (CameraBrain* brain = ref.Get()) brains.push_back(brain);
    }
    return brains;
}

VirtualCameraBase* CameraBrain::activeCamera() const { return _active.Get(); }

// With (priority, stamp) pairs of (10, 3), (10, 7) and (5, 9) the second wins: priority decides
// first, then the later stamp.
VirtualCameraBase* CameraBrain::PickLive() const {
    VirtualCameraBase* best = nullptr;
    for (VirtualCameraBase* camera : VirtualCameraBase::enabledCameras()) {
        if (!camera->isActiveAndEnabled() || camera->mixer() != nullptr) continue;
        if (best == nullptr || camera->priority() > best->priority() ||
            (camera->priority() == best->priority() && camera->activationStamp() > best->activationStamp())) {
            best = camera;
        }
    }
    return best;
}

// Order matters: the choice is settled first, then the live pose is computed, blended, stored and
// written.
void CameraBrain::ManualUpdate() {
    Camera* camera = GetComponent<Camera>();
    if (camera == nullptr) return;
    const float aspect = camera->aspect();
    VirtualCameraBase* live = PickLive();
    if (live != _active.Get()) {
        if (_shownAny && _defaultBlendTime > 0.0f) {
            // Mid-blend the view on screen is the start; else the camera
            // left goes on moving while it fades out.
            _blendFromCamera = _blending ? nullptr : _active.Get();
            _blendFrom = _output;
            _blendElapsed = 0.0f;
            _blending = true;
        } else {
            _blending = false;
        }
        _active = live;
    }
    // The blend clock stands still here and the output is kept, so a camera that appears later
    // blends from the last pose written.
    if (live == nullptr) return;
    live->UpdatePose(aspect);
    CameraPose pose = live->pose();
    if (_blending) {
        _blendElapsed += Time::unscaledDeltaTime();
        // With a blend time of 1 second, 0.25 seconds in gives t = 0.25, which EaseInOut turns
        // into a share of about 0.156 for the new camera.
        const float t = _blendElapsed / _defaultBlendTime;
        if (t >= 1.0f) {
            _blending = false;
            _blendFromCamera = nullptr;
        } else {
            VirtualCameraBase* from = _blendFromCamera.Get();
            // If the old camera is destroyed or disabled mid-blend, the last pose stored in
            // _blendFrom serves as a fixed start.
            if (from != nullptr && from->isActiveAndEnabled()) {
                from->UpdatePose(aspect);
                _blendFrom = from->pose();
            }
            pose = CameraPose::Lerp(_blendFrom, pose, EaseInOut(t));
        }
    }
    _output = pose;
    _shownAny = true;
    camera->transform()->SetPositionAndRotation(pose.position, pose.rotation);
    camera->SetFieldOfView(pose.lens.fieldOfView);
    camera->SetOrthographicSize(pose.lens.orthographicSize);
}

void CameraBrain::OnEnable() {
    BrainRegistry& r = Brains();
    // Removing its own entry first prevents duplicates and puts a re-enabled brain last; dead
    // references go in the same sweep.
    std::erase_if(r.enabled, [this](const Ref<CameraBrain>& ref) { return !ref || ref.Raw() == this; });
    r.enabled.emplace_back(this);
    EnsureCameraRigSystem();
}

void CameraBrain::OnDisable() {
    std::erase_if(Brains().enabled, [this](const Ref<CameraBrain>& ref) { return !ref || ref.Raw() == this; });
}

void CameraBrain::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "defaultBlendTime", _defaultBlendTime);
}
