#pragma once
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/core/Transform.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <vector>

/// One member of a target group: a transform, its weight in the centre and
/// the radius it needs on screen.
struct CameraGroupMember {
    Ref<Transform> target;
    float weight = 1.0f;
    float radius = 1.0f;
    VANTU_RECORD(target, weight, radius)
};

/// Several objects framed as one camera target. Its transform sits at the
/// weighted centre of its living members of positive weight (kept where it
/// is while there are none), moved each frame in the cameras phase before
/// the virtual cameras; a virtual camera that follows it backs off far
/// enough to frame them all.
///
/// Serialized field: "members" (a list of {"target", "weight", "radius"}).
class CameraTargetGroup : public Behaviour {
public:
    CameraTargetGroup() { SetIdleFrameHooks(ALL_FRAME_HOOKS); }

    const std::vector<CameraGroupMember>& members() const { return _members; }
    void SetMembers(std::vector<CameraGroupMember> members) { _members = std::move(members); }
    void AddMember(Transform* target, float weight, float radius);
    void ClearMembers() { _members.clear(); }
    /// No living member of positive weight.
    bool empty() const;

    /// Puts the transform at the weighted centre.
    void UpdateTransform();
    /// From the centre to the far side of the farthest member's sphere.
    float FramingRadius() const;
    /// How far from the centre a camera must stand to see the whole framing
    /// radius plus `padding` at a vertical view angle of `fieldOfView`
    /// degrees and a pixel aspect (width over height) of `aspect`: the
    /// narrower of the two view angles decides.
    float FramingDistance(float fieldOfView, float aspect, float padding = 0.0f) const;

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "CameraTargetGroup"; }

protected:
    void OnEnable() override;

private:
    std::vector<CameraGroupMember> _members;
};

/// The enabled target groups, moved by the cameras' frame pass.
void UpdateCameraTargetGroups();
