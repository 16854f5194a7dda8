#pragma once
#include <engine/cameras/VirtualCameraBase.h>

#include <vector>

/// A virtual camera made of other virtual cameras: its pose is the blend of
/// its children's poses by their weights (positions and lens values as
/// weighted means, rotations by successive slerps). It goes live as one
/// camera with its own priority; the cameras it lists never go live on their
/// own. Disabled children, children of no weight and weights without a child
/// count for nothing; with no weight at all it shows its first enabled
/// child, or its own transform.
///
/// Serialized fields (beside the priority): "children" (VirtualCamera or
/// MixingCamera references), "weights" (one per child; a missing one is 0).
class MixingCamera : public VirtualCameraBase {
public:
    const std::vector<Ref<VirtualCameraBase>>& children() const { return _children; }
    void SetChildren(std::vector<Ref<VirtualCameraBase>> children);
    /// The weight of child `index` (0 past the list).
    float weight(int index) const;
    /// Sets the weight of child `index`, growing the weights as needed.
    void SetWeight(int index, float weight);

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "MixingCamera"; }

protected:
    CameraPose ComputePose(float aspect, float deltaTime) override;
    void Awake() override;

private:
    void ClaimChildren();

    std::vector<Ref<VirtualCameraBase>> _children;
    std::vector<float> _weights;
};
