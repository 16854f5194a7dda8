/*
 * Keeps the shared list of enabled virtual cameras and caches each one's pose for the frame.
 * Enabling and raising a priority draw stamps from one counter, so activations can be ordered
 * across cameras.
 */
#include <engine/cameras/VirtualCameraBase.h>

#include <engine/core/StaticSlot.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/serialization/FieldVisitor.h>

#include <algorithm>

namespace {

struct Registry {
    std::vector<Ref<VirtualCameraBase>> enabled;
    // Starts above the fields' default stamp of 0, so a stamp drawn here is later than that of a
    // camera never activated.
    std::uint64_t nextStamp = 1;
};

Registry& TheRegistry() {
    static StaticSlot<Registry> slot("VirtualCameras");
    return *slot;
}

}  // namespace

void VirtualCameraBase::SetPriority(int priority) {
    // Compared before the new value is stored: going from 10 to 20 draws a stamp, while 20 to 10
    // or 10 to 10 keeps the old one.
    if (priority > _priority) _activationStamp = TheRegistry().nextStamp++;
    _priority = priority;
}

void VirtualCameraBase::UpdatePose(float aspect) {
    const int frame = Time::frameCount();
    // The first call in a frame decides the aspect; later calls return here, even with another
    // one.
    if (_poseFrame == frame) return;
    // Stamped first: a mixer listing itself, directly or not, reads the
    // previous pose instead of recursing.
    _poseFrame = frame;
    _pose = ComputePose(aspect, Time::deltaTime());
}

std::vector<VirtualCameraBase*> VirtualCameraBase::enabledCameras() {
    std::vector<VirtualCameraBase*> cameras;
    for (const Ref<VirtualCameraBase>& ref : TheRegistry().enabled) {
        // Dead references are skipped here and erased at the next enable or disable.
        if (VirtualCameraBase* camera = ref.Get()) cameras.push_back(camera);
    }
    return cameras;
}

CameraPose VirtualCameraBase::ComputePose(float /*aspect*/, float /*deltaTime*/) { return PlacedPose(CameraLens{}); }

CameraPose VirtualCameraBase::PlacedPose(const CameraLens& lens) const {
    CameraPose pose;
    pose.position = transform()->position();
    pose.rotation = transform()->rotation();
    pose.lens = lens;
    return pose;
}

void VirtualCameraBase::OnEnable() {
    Registry& r = TheRegistry();
    // Removing this camera first prevents a duplicate entry and moves it to the end of the order.
    std::erase_if(r.enabled, [this](const Ref<VirtualCameraBase>& ref) { return !ref || ref.Raw() == this; });
    r.enabled.emplace_back(this);
    _activationStamp = r.nextStamp++;
    // A camera woken mid-frame has no pose yet; the placed one stands in.
    if (_poseFrame < 0) _pose = PlacedPose(CameraLens{});
}

void VirtualCameraBase::OnDisable() {
    std::erase_if(TheRegistry().enabled,
                  [this](const Ref<VirtualCameraBase>& ref) { return !ref || ref.Raw() == this; });
}

void VirtualCameraBase::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    // Visits the field directly, not through SetPriority, so no stamp is drawn.
    Visit(v, "priority", _priority);
}
