/*
 * Keeps a group's transform at the weighted centre of its members and works out how far back a
 * camera must stand to see them. The frame pass moves the enabled groups through a shared list;
 * the framing methods then measure from the transform, so they rely on that move having been made.
 */
#include <engine/cameras/CameraTargetGroup.h>

#include <engine/cameras/CameraRigSystem.h>
#include <engine/core/StaticSlot.h>
#include <engine/math/Mathf.h>
#include <engine/serialization/FieldVisitor.h>

#include <algorithm>
#include <cmath>

namespace {

// A degenerate lens still answers a finite distance.
constexpr float MIN_HALF_ANGLE_RADIANS = 0.01f;

std::vector<Ref<CameraTargetGroup>>& Groups() {
    static StaticSlot<std::vector<Ref<CameraTargetGroup>>> slot("CameraTargetGroups");
    return *slot;
}

}  // namespace

void CameraTargetGroup::AddMember(Transform* target, float weight, float radius) {
    CameraGroupMember member;
    member.target = target;
    member.weight = weight;
    member.radius = radius;
    _members.push_back(member);
}

bool CameraTargetGroup::empty() const {
    return std::none_of(_members.begin(), _members.end(),
                        [](const CameraGroupMember& m) { return m.weight > 0.0f && m.target.Get() != nullptr; });
}

// Weights of 1 at x = 0 and 3 at x = 4 put the centre at x = 3. Dead members and those without
// positive weight are skipped, and a total of 0 leaves the transform alone, which also avoids
// dividing by zero.
void CameraTargetGroup::UpdateTransform() {
    Vector3 sum;
    float total = 0.0f;
    for (const CameraGroupMember& member : _members) {
        const Transform* target = member.target.Get();
        if (target == nullptr || member.weight <= 0.0f) continue;
        sum += target->position() * member.weight;
        total += member.weight;
    }
    if (total > 0.0f) transform()->SetPosition(sum * (1.0f / total));
}

float CameraTargetGroup::FramingRadius() const {
    const Vector3 centre = transform()->position();
    float radius = 0.0f;
    for (const CameraGroupMember& member : _members) {
        const Transform* target = member.target.Get();
        if (target == nullptr || member.weight <= 0.0f) continue;
        radius = std::max(radius, Vector3::Distance(centre, target->position()) + std::max(member.radius, 0.0f));
    }
    return radius;
}

// A field of view of 60 degrees at aspect 1 gives a half angle of 30, so a radius of 5 without
// padding needs a distance of 10. Sine is used, not tangent, because the view's edge must touch
// the sphere's side, not cut through it.
float CameraTargetGroup::FramingDistance(float fieldOfView, float aspect, float padding) const {
    const float vertical = 0.5f * fieldOfView * Mathf::Deg2Rad;
    const float horizontal = std::atan(std::tan(vertical) * std::max(aspect, 0.0f));
    const float half = std::max(std::min(vertical, horizontal), MIN_HALF_ANGLE_RADIANS);
    return (FramingRadius() + std::max(padding, 0.0f)) / std::sin(half);
}

void CameraTargetGroup::OnEnable() {
    auto& groups = Groups();
    // Disabling leaves the entry in the list, so it is removed here before being added again; the
    // frame pass skips groups that are not active.
    std::erase_if(groups, [this](const Ref<CameraTargetGroup>& ref) { return !ref || ref.Raw() == this; });
    groups.emplace_back(this);
    EnsureCameraRigSystem();
}

void UpdateCameraTargetGroups() {
    for (const Ref<CameraTargetGroup>& ref : Groups()) {
        if (CameraTargetGroup* group = ref.Get(); group != nullptr && group->isActiveAndEnabled()) group->UpdateTransform();
    }
}

void CameraTargetGroup::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "members", _members);
}
