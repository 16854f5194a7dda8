/*
 * Morphs a mesh on the CPU by its weighted blend shapes and caches the result in two stages.
 * Changes to weights or shapes raise _weightsVersion; morphedVertices recomputes when that
 * version, the mesh id or the mesh's change count differs from what it last used. drawnMesh then
 * puts those vertices into a private copy of the mesh, leaving the shared one untouched.
 */
#include <engine/render/SkinnedMeshRenderer.h>

#include <engine/serialization/FieldVisitor.h>

#include <algorithm>

namespace {

constexpr float MAX_WEIGHT = 100.0f;
// Marks a cached weights version as stale: the real counter starts at 0 and goes up by one, so it
// does not reach this value in practice.
constexpr std::uint64_t NEVER = ~std::uint64_t{0};

float Along(const Vector3& v, SkinnedMeshRenderer::Axis axis) {
    switch (axis) {
        case SkinnedMeshRenderer::Axis::X: return v.x;
        case SkinnedMeshRenderer::Axis::Y: return v.y;
        case SkinnedMeshRenderer::Axis::Z: return v.z;
    }
    return v.y;
}

}  // namespace

// The lower-case names are the ones data uses. This specialization has to stand before the Visit
// call on axis that needs it.
template <> struct EnumNames<SkinnedMeshRenderer::Axis> {
    static constexpr std::pair<SkinnedMeshRenderer::Axis, const char*> entries[] = {
        {SkinnedMeshRenderer::Axis::X, "x"},
        {SkinnedMeshRenderer::Axis::Y, "y"},
        {SkinnedMeshRenderer::Axis::Z, "z"},
    };
};

void BlendShapeRegion::VisitFields(FieldVisitor& v) {
    Visit(v, "axis", axis, FieldFlags::EnumAsName);
    Visit(v, "min", min);
    Visit(v, "max", max);
}

void SkinnedMeshRenderer::BlendShape::VisitFields(FieldVisitor& v) {
    Visit(v, "name", name);
    Visit(v, "weight", weight);
    Visit(v, "offset", offset);
    Visit(v, "scale", scale);
    Visit(v, "region", region);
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
    float& current = _blendShapes[static_cast<std::size_t>(index)].weight;
    // Clamping comes before the comparison, so setting 150 on a shape already at 100 counts as no
    // change and keeps the caches.
    const float clamped = std::clamp(weight, 0.0f, MAX_WEIGHT);
    // Animations set the same weight frame after frame; only a change re-morphs.
    if (clamped == current) return;
    current = clamped;
    WeightsChanged();
}

int SkinnedMeshRenderer::AddBlendShape(std::string name, float weight) {
    BlendShape shape;
    shape.name = std::move(name);
    shape.weight = weight;
    return AddBlendShape(std::move(shape));
}

int SkinnedMeshRenderer::AddBlendShape(BlendShape shape) {
    shape.weight = std::clamp(shape.weight, 0.0f, MAX_WEIGHT);
    _blendShapes.push_back(std::move(shape));
    WeightsChanged();
    return blendShapeCount() - 1;
}

void SkinnedMeshRenderer::Morph(std::span<const Vector3> rest, std::span<const BlendShape> shapes,
                                std::vector<Vector3>& out) {
    // The rest positions are read again for every shape, so rest must not view the storage of out.
    out.assign(rest.begin(), rest.end());
    for (const BlendShape& shape : shapes) {
        const float t = shape.weight / MAX_WEIGHT;
        if (t <= 0.0f) continue;
        for (std::size_t i = 0; i < rest.size(); ++i) {
            const Vector3& v = rest[i];
            if (shape.region) {
                // Tested on the rest position, so an earlier shape cannot push a vertex into or
                // out of this region.
                const float at = Along(v, shape.region->axis);
                if (at < shape.region->min || at > shape.region->max) continue;
            }
            const Vector3 target(v.x * shape.scale.x + shape.offset.x, v.y * shape.scale.y + shape.offset.y,
                                 v.z * shape.scale.z + shape.offset.z);
            // The move is measured from the rest vertex and added to out, which is how shapes add
            // up. With x = 2, scale 1.5 and offset 1 the target is 4; weight 25 adds (4 - 2) *
            // 0.25 = 0.5.
            out[i] = out[i] + (target - v) * t;
        }
    }
}

bool SkinnedMeshRenderer::isMorphed() const {
    return std::any_of(_blendShapes.begin(), _blendShapes.end(), [](const BlendShape& s) { return s.weight > 0.0f; });
}

const std::vector<Vector3>& SkinnedMeshRenderer::morphedVertices() const {
    const Mesh* source = mesh();
    if (source == nullptr) {
        _morphed.clear();
        // Dropping the id forces a new morph when the same mesh returns; otherwise the emptied
        // list would pass as current.
        _morphedMesh = 0;
        return _morphed;
    }
    if (_morphedMesh != source->GetInstanceID() || _morphedMeshChanges != source->changeCount() ||
        _morphedWeights != _weightsVersion) {
        Morph(source->vertices(), _blendShapes, _morphed);
        _morphedMesh = source->GetInstanceID();
        _morphedMeshChanges = source->changeCount();
        _morphedWeights = _weightsVersion;
    }
    return _morphed;
}

const Mesh* SkinnedMeshRenderer::drawnMesh() const {
    const Mesh* source = mesh();
    if (source == nullptr || !isMorphed()) return source;
    const std::vector<Vector3>& vertices = morphedVertices();
    if (_drawn == nullptr || _drawnMesh != source->GetInstanceID() || _drawnMeshChanges != source->changeCount()) {
        _drawn = Mesh::Copy(*source);
        _drawn->MarkDynamic();
        _drawnMesh = source->GetInstanceID();
        _drawnMeshChanges = source->changeCount();
        // A new copy holds the rest vertices, so the step below must fill it even if the weights
        // did not change.
        _drawnWeights = NEVER;
    }
    if (_drawnWeights != _weightsVersion) {
        _drawn->SetVertices(vertices);
        _drawnWeights = _weightsVersion;
    }
    return _drawn.get();
}

void SkinnedMeshRenderer::VisitFields(FieldVisitor& v) {
    MeshRenderer::VisitFields(v);
    Visit(v, "blendShapes", _blendShapes);
    if (!v.reading()) return;
    // Loading writes the weights directly, past the clamp in SetBlendShapeWeight, and may replace
    // whole shapes, so the range is restored and the version raised here.
    for (BlendShape& shape : _blendShapes) shape.weight = std::clamp(shape.weight, 0.0f, MAX_WEIGHT);
    WeightsChanged();
}
