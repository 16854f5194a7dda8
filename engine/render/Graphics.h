#pragma once
#include <engine/core/Ref.h>
#include <engine/math/Quaternion.h>
#include <engine/math/Vector3.h>
#include <engine/render/MaterialPropertyBlock.h>

#include <vector>

class Camera;
class Material;
class Mesh;

/// One mesh drawn for one frame through `Graphics::DrawMesh`, as the window
/// reads it. The mesh is drawn as it is when the frame's cameras render.
struct MeshDraw {
    Ref<Mesh> mesh;
    Vector3 position;
    Quaternion rotation;
    Ref<Material> material;
    int layer = 0;
    /// The one camera that draws it; null for every camera.
    Ref<Camera> camera;
    int subMesh = 0;
    MaterialPropertyBlock properties;
    bool castShadows = true;
    /// The frame the draw was asked for.
    int frame = 0;
};

/// Immediate drawing: a mesh drawn for one frame without a renderer object.
///
/// A draw asked for before the cameras phase of a frame is drawn in that
/// frame's cameras phase; one asked for later (in an end-of-frame routine)
/// in the next frame's. Each stays listed until the cameras phase after the
/// one that drew it, so code that wants a mesh on screen draws it every
/// frame, and tests read a stepped frame's draws after the step. Headless
/// nothing is drawn.
class Graphics {
public:
    /// Refused with an error (nothing listed) for a null mesh or material,
    /// a sub-mesh the mesh lacks, or a layer outside 0 to 31. `properties`
    /// is copied; null draws with none.
    static void DrawMesh(Mesh* mesh, const Vector3& position, const Quaternion& rotation, Material* material,
                         int layer, Camera* camera = nullptr, int subMesh = 0,
                         const MaterialPropertyBlock* properties = nullptr, bool castShadows = true);

    /// The draws listed now, in the order they were asked for.
    static const std::vector<MeshDraw>& meshDraws();
};
