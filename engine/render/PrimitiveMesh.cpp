#include <engine/render/PrimitiveMesh.h>

#include <engine/core/StaticSlot.h>
#include <engine/render/Mesh.h>

#include <array>
#include <memory>

namespace {

constexpr int SHAPE_COUNT = 7;

// STAND-IN: the shapes' geometry
std::unique_ptr<Mesh> Build(PrimitiveType type) {
    auto mesh = std::make_unique<Mesh>();
    return mesh;
}

}  // namespace

namespace PrimitiveMesh {

Mesh* Shared(PrimitiveType type) {
    const int index = static_cast<int>(type);
    if (index <= 0 || index >= SHAPE_COUNT) return nullptr;
    static StaticSlot<std::array<std::unique_ptr<Mesh>, SHAPE_COUNT>> meshes("Primitive meshes");
    auto& slot = (*meshes)[index];
    if (slot == nullptr) slot = Build(type);
    return slot.get();
}

}  // namespace PrimitiveMesh
