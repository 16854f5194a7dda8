#include <engine/render/Graphics.h>

#include <engine/core/Log.h>
#include <engine/core/StaticSlot.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/render/Camera.h>
#include <engine/render/Material.h>
#include <engine/render/Mesh.h>

#include <algorithm>
#include <string>

namespace {

// First in the cameras phase, so that whatever draws the list afterwards
// sees only the draws of this phase.
constexpr int RETIRE_ORDER = -1000;

struct MeshDrawQueue {
    int systemId = -1;
    /// Cameras phases run since the world started; a draw remembers the
    /// count at its call, and is drawn by the phase of that number.
    int cameraPhases = 0;
    // Calls that draw the same each frame reuse this vector's storage.
    std::vector<MeshDraw> draws;
    std::vector<int> phases;
};

MeshDrawQueue& Queue() {
    static StaticSlot<MeshDrawQueue> queue("Graphics.meshDraws", [](MeshDrawQueue& old) {
        if (old.systemId >= 0) World::RemoveSystem(old.systemId);
    });
    return *queue;
}

void RetireDrawn() {
    MeshDrawQueue& q = Queue();
    // Draws of an earlier phase were drawn there; the rest are this phase's.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < q.draws.size(); ++i) {
        if (q.phases[i] < q.cameraPhases) continue;
        if (kept != i) {
            q.draws[kept] = std::move(q.draws[i]);
            q.phases[kept] = q.phases[i];
        }
        ++kept;
    }
    q.draws.resize(kept);
    q.phases.resize(kept);
    ++q.cameraPhases;
}

void EnsureSystem(MeshDrawQueue& q) {
    if (q.systemId >= 0) return;
    q.systemId = World::AddSystem(FramePhase::Camera, RETIRE_ORDER, &RetireDrawn, "Graphics.RetireMeshDraws");
}

bool Refuse(const std::string& why) {
    Logger::Log(LogType::Error, "Graphics.DrawMesh: " + why + "; nothing is drawn");
    return false;
}

bool CheckDraw(const Mesh* mesh, const Material* material, int layer, int subMesh) {
    if (mesh == nullptr) return Refuse("no mesh");
    if (material == nullptr) return Refuse("no material for mesh \"" + mesh->name() + "\"");
    if (layer < 0 || layer > 31) return Refuse("layer " + std::to_string(layer) + " is outside 0 to 31");
    if (subMesh < 0 || subMesh >= mesh->subMeshCount()) {
        return Refuse("mesh \"" + mesh->name() + "\" has no sub-mesh " + std::to_string(subMesh));
    }
    return true;
}

}  // namespace

void Graphics::DrawMesh(Mesh* mesh, const Vector3& position, const Quaternion& rotation, Material* material,
                        int layer, Camera* camera, int subMesh, const MaterialPropertyBlock* properties,
                        bool castShadows) {
    if (!CheckDraw(mesh, material, layer, subMesh)) return;
    MeshDrawQueue& q = Queue();
    EnsureSystem(q);
    MeshDraw& draw = q.draws.emplace_back();
    draw.mesh = mesh;
    draw.position = position;
    draw.rotation = rotation;
    draw.material = material;
    draw.layer = layer;
    draw.camera = camera;
    draw.subMesh = subMesh;
    if (properties != nullptr) draw.properties = *properties;
    draw.castShadows = castShadows;
    draw.frame = Time::frameCount();
    q.phases.push_back(q.cameraPhases);
}

const std::vector<MeshDraw>& Graphics::meshDraws() { return Queue().draws; }
