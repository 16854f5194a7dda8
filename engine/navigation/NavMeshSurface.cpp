/*
 * Bakes the colliders into a NavSurfaceData and hands its ownership to NavWorld, keeping only a
 * handle. Enabling, disabling and destroying then act on that handle, which is 0 until the first
 * build.
 */
#include <engine/navigation/NavMeshSurface.h>

#include <engine/core/Log.h>
#include <engine/navigation/NavBakeParameters.h>
#include <engine/navigation/NavInputGeometry.h>
#include <engine/navigation/NavMesh.h>
#include <engine/navigation/NavSurfaceData.h>
#include <engine/navigation/NavWorld.h>
#include <engine/serialization/FieldVisitor.h>

void NavMeshSurface::BuildNavMesh() {
    const NavMeshBuildSettings agent = NavMesh::GetSettingsByID(agentTypeID);
    auto data = std::make_unique<NavSurfaceData>();
    std::string why;
    if (agent.agentTypeID < 0) {
        why = "agent type " + std::to_string(agentTypeID) + " is not in the project settings";
    } else if (!data->Bake(NavInputGeometry::Collect(layerMask), NavBakeParameters::For(agent), defaultArea, why)) {
        data = std::make_unique<NavSurfaceData>();  // a failed bake leaves nothing half made
    } else {
        // `why` doubles as the failure flag below, so it must be empty after a success.
        why.clear();
    }
    if (!why.empty()) {
        Logger::Log(LogType::Warning, "NavMeshSurface '" + name() + "': empty surface: " + why, this);
    }
    // Empty data is registered too, so after a failed build hasData is true while queries find
    // nothing. The previous handle goes in with it.
    _handle = NavWorld::AddSurface(agentTypeID, isActiveAndEnabled(), _handle, std::move(data));
}

void NavMeshSurface::RemoveData() {
    NavWorld::RemoveSurface(_handle);
    // Zero marks that no data is held, so a later build starts afresh.
    _handle = 0;
}

bool NavMeshSurface::hasData() const { return NavWorld::HasSurface(_handle); }

void NavMeshSurface::VisitFields(FieldVisitor& visitor) {
    Behaviour::VisitFields(visitor);
    Visit(visitor, "agentTypeID", agentTypeID);
    Visit(visitor, "defaultArea", defaultArea);
    Visit(visitor, "layerMask", layerMask);
}

void NavMeshSurface::Awake() { SetIdleFrameHooks(UPDATE_HOOK | LATE_UPDATE_HOOK | FIXED_UPDATE_HOOK); }
void NavMeshSurface::OnEnable() { NavWorld::SetSurfaceActive(_handle, true); }
void NavMeshSurface::OnDisable() { NavWorld::SetSurfaceActive(_handle, false); }
void NavMeshSurface::OnDestroy() { RemoveData(); }
