/*
 * Presents several virtual cameras as one by averaging their poses by weight. Children are marked
 * as driven by this mixer, which keeps a brain from picking them on their own. Weights are matched
 * to children by index, and each frame's pose is computed from the children's freshly updated
 * ones.
 */
#include <engine/cameras/MixingCamera.h>

#include <engine/serialization/FieldVisitor.h>

void MixingCamera::SetChildren(std::vector<Ref<VirtualCameraBase>> children) {
    for (const Ref<VirtualCameraBase>& ref : _children) {
        // A child that another mixer has claimed since keeps that claim.
        if (VirtualCameraBase* child = ref.Get(); child != nullptr && child->_mixer.Raw() == this) child->_mixer = nullptr;
    }
    _children = std::move(children);
    ClaimChildren();
}

float MixingCamera::weight(int index) const {
    return index >= 0 && index < static_cast<int>(_weights.size()) ? _weights[static_cast<std::size_t>(index)] : 0.0f;
}

void MixingCamera::SetWeight(int index, float weight) {
    if (index < 0) return;
    // Indices skipped over get weight 0: setting index 3 on a list of one adds zeros at 1 and 2.
    if (index >= static_cast<int>(_weights.size())) _weights.resize(static_cast<std::size_t>(index) + 1, 0.0f);
    _weights[static_cast<std::size_t>(index)] = weight;
}

void MixingCamera::ClaimChildren() {
    for (const Ref<VirtualCameraBase>& ref : _children) {
        VirtualCameraBase* child = ref.Get();
        if (child != nullptr && child != this) child->_mixer = this;
    }
}

// Reading the serialized fields fills the child list without claiming anything, so it is done
// here.
void MixingCamera::Awake() { ClaimChildren(); }

CameraPose MixingCamera::ComputePose(float aspect, float /*deltaTime*/) {
    CameraPose mixed;
    Vector3 position;
    float fieldOfView = 0.0f;
    float orthographicSize = 0.0f;
    float total = 0.0f;
    const VirtualCameraBase* first = nullptr;
    bool anyWeighted = false;
    for (std::size_t i = 0; i < _children.size(); ++i) {
        VirtualCameraBase* child = _children[i].Get();
        if (child == nullptr || child == this || !child->isActiveAndEnabled()) continue;
        // Claimed again on every update, so a child whose mixer was changed elsewhere comes back.
        child->_mixer = this;
        // Children of zero weight are updated too; the first active one is the fallback when
        // nothing has weight.
        child->UpdatePose(aspect);
        if (first == nullptr) first = child;
        const float w = weight(static_cast<int>(i));
        if (w <= 0.0f) continue;
        const CameraPose& pose = child->pose();
        // Added before the rotation's share is taken: weights 1, 1 and 2 make the second pull by
        // 1/2 and the third by 2/4, which matches their parts of the whole.
        total += w;
        position += pose.position * w;
        fieldOfView += pose.lens.fieldOfView * w;
        orthographicSize += pose.lens.orthographicSize * w;
        // The running mean of rotations: each new one pulls by its share.
        mixed.rotation = anyWeighted ? Quaternion::Slerp(mixed.rotation, pose.rotation, w / total) : pose.rotation;
        anyWeighted = true;
    }
    if (total <= 0.0f) return first != nullptr ? first->pose() : PlacedPose(CameraLens{});
    mixed.position = position * (1.0f / total);
    mixed.lens.fieldOfView = fieldOfView / total;
    mixed.lens.orthographicSize = orthographicSize / total;
    return mixed;
}

void MixingCamera::VisitFields(FieldVisitor& v) {
    VirtualCameraBase::VisitFields(v);
    Visit(v, "children", _children);
    Visit(v, "weights", _weights);
}
