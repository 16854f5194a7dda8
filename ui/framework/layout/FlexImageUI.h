#pragma once
#include <engine/core/Ref.h>
#include <engine/math/Vector2.h>
#include <engine/math/Vector3.h>
#include <engine/math/Vector4.h>
#include <engine/ui/Image.h>

#include <vector>

namespace Vantu::UI {

class FlexImageHelperUI;

/// An image drawn as a deformable grid: its mesh is whatever points,
/// triangles and texture coordinates it was last handed (by the
/// FlexImageHelperUI on its object), textured with the sprite's inner
/// rectangle. Points are in world space; the mesh places them relative to
/// this object's world position.
class FlexImageUI : public Image {
public:
    /// Stores the three and rebuilds the mesh.
    void SetData(std::vector<Vector3> points, std::vector<int> triangles, std::vector<Vector2> uv);

    Ref<FlexImageHelperUI> Helper;

    const char* TypeName() const override { return "FlexImageUI"; }

protected:
    void Awake() override;
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::vector<Vector3> _currentPoints;
    std::vector<int> _currentTriangles;
    std::vector<Vector2> _uv;
    Vector4 _spriteUv;
    Vector2 _vertUv;
};

}  // namespace Vantu::UI
