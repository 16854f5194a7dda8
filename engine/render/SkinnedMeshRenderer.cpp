#include <engine/render/SkinnedMeshRenderer.h>

#include <engine/serialization/FieldVisitor.h>

#include <algorithm>

namespace {

constexpr float MAX_WEIGHT = 100.0f;

}  // namespace

void SkinnedMeshRenderer::BlendShape::VisitFields(FieldVisitor& v) {
    Visit(v, "name", name);
    Visit(v, "weight", weight);
}

int SkinnedMeshRenderer::GetBlendShapeIndex(std::string_view name) const {
    for (std::size_t i = 0; i < _blendShapes.size(); ++i) {
        if (_blendShapes[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

std::string SkinnedMeshRenderer::GetBlendShapeName(int index) const {
    return index >= 0 && index < blendShapeCount() ? _blendShapes[static_cast<std::size_t>(index)].name : std::string();
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < blendShapeCount() ? _blendShapes[static_cast<std::size_t>(index)].weight : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= blendShapeCount()) return;
    _blendShapes[static_cast<std::size_t>(index)].weight = std::clamp(weight, 0.0f, MAX_WEIGHT);
}

int SkinnedMeshRenderer::AddBlendShape(std::string name, float weight) {
    _blendShapes.push_back({std::move(name), std::clamp(weight, 0.0f, MAX_WEIGHT)});
    return blendShapeCount() - 1;
}

void SkinnedMeshRenderer::VisitFields(FieldVisitor& v) {
    MeshRenderer::VisitFields(v);
    Visit(v, "blendShapes", _blendShapes);
    if (!v.reading()) return;
    for (BlendShape& shape : _blendShapes) shape.weight = std::clamp(shape.weight, 0.0f, MAX_WEIGHT);
}
