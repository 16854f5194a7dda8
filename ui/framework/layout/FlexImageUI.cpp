/*
 * Turns the last grid it was handed into a mesh. `SetData` only stores the arrays and marks the
 * vertices dirty; `OnPopulateMesh` does the conversion, and until data arrives the mesh is empty.
 */
#include "ui/framework/layout/FlexImageUI.h"

#include "ui/framework/layout/FlexImageHelperUI.h"

#include <engine/core/Transform.h>
#include <engine/ui/Sprite.h>

namespace Vantu::UI {

void FlexImageUI::Awake() {
    Image::Awake();
    Helper = GetComponent<FlexImageHelperUI>();
}

void FlexImageUI::SetData(std::vector<Vector3> points, std::vector<int> triangles, std::vector<Vector2> uv) {
    _currentPoints = std::move(points);
    _currentTriangles = std::move(triangles);
    _uv = std::move(uv);
    SetVerticesDirty();
}

void FlexImageUI::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const Sprite* sprite = activeSprite();
    _spriteUv = sprite != nullptr ? sprite->innerUV() : Vector4(0.0f, 0.0f, 1.0f, 1.0f);
    const Vector3 origin = transform()->position();
    for (std::size_t k = 0; k < _currentPoints.size(); ++k) {
        const Vector2 uv = k < _uv.size() ? _uv[k] : Vector2::zero();
        // Maps the grid's 0 to 1 range onto the sprite's inner rectangle: if that spans 0.5 to 1
        // across, a coordinate of 0.5 becomes 0.75.
        _vertUv = Vector2(_spriteUv.x + (_spriteUv.z - _spriteUv.x) * uv.x,
                          _spriteUv.y + (_spriteUv.w - _spriteUv.y) * uv.y);
        vh.AddVert(_currentPoints[k] - origin, color(), _vertUv);
    }
    // The bound drops an incomplete triple at the end of the list.
    for (std::size_t t = 0; t + 2 < _currentTriangles.size(); t += 3) {
        vh.AddTriangle(_currentTriangles[t], _currentTriangles[t + 1], _currentTriangles[t + 2]);
    }
}

}  // namespace Vantu::UI
