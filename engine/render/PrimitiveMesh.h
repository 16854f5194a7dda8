#pragma once

class Mesh;

/// The built-in shapes a MeshFilter can name in data instead of a mesh built by code.
enum class PrimitiveType {
    None = 0,
    /// 10 × 10 in x and z, facing up, centred.
    Plane = 1,
    /// 1 × 1 × 1, centred.
    Cube = 2,
    /// Diameter 1, centred.
    Sphere = 3,
    /// Height 2 along y, radius 0.5, centred.
    Capsule = 4,
    /// Height 2 along y, radius 0.5, centred.
    Cylinder = 5,
    /// 1 × 1 in x and y, facing -z (towards a camera looking along +z), centred.
    Quad = 6,
};

/// One shared mesh per shape, with normals and UVs, made on first use and
/// kept for the run (a world reset frees them). The object's transform
/// places, turns and sizes it.
namespace PrimitiveMesh {
/// Null for None.
Mesh* Shared(PrimitiveType type);
}  // namespace PrimitiveMesh
