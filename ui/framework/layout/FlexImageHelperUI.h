#pragma once
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/math/Vector2.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldMacros.h>

#include <vector>

namespace Vantu::UI {

class FlexImageUI;

/// Makes the FlexImageUI on its object wobble behind its own movement. It
/// keeps a grid of N x N points (N = quality, at least 2; point j + i * N is
/// row i, column j) whose targets cover the image's rectangle. Each frame
/// after all updates every point eases toward its target, faster on the
/// side leading toward the mesh's centre than on the trailing side, and the
/// image is handed the new points. While the parent itself moves, and for
/// the first frames after an enable, the mesh snaps to its targets instead.
class FlexImageHelperUI : public Behaviour {
public:
    /// The two triangles of every cell, cell by cell from the lower-left.
    static std::vector<int> GridTriangles(int quality);
    /// Point (i, j)'s texture coordinate is (j, i) / (N - 1).
    static std::vector<Vector2> GridUv(int quality);

    const std::vector<Vector3>& CurrentPoints() const { return _currentPoints; }
    const std::vector<Vector3>& TargetPoints() const { return _targetPoints; }
    const std::vector<int>& Triangles() const { return _triangles; }
    /// Snaps every point to its target with the parent's current place as
    /// the new rest, and hands the points to the image.
    void ResetPoints();

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "FlexImageHelperUI"; }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    int Quality() const;
    Vector3 ParentPosition() const;
    void UpdateTargets();
    void EasePoints();
    void HandToImage();

    int _quality = 2;
    std::vector<Vector3> _currentPoints;
    std::vector<Vector3> _targetPoints;
    std::vector<Vector2> _uv;
    Vector2 _minMaxSpeed{1.0f, 1.0f};
    std::vector<int> _triangles;
    Ref<FlexImageUI> _flexImage;
    Vector3 _oldParentPosition;
    int _waitFrames = 0;
};

}  // namespace Vantu::UI
