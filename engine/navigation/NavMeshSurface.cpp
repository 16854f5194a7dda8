#include <engine/navigation/NavMeshSurface.h>

#include <engine/serialization/FieldVisitor.h>

void NavMeshSurface::BuildNavMesh() {}
void NavMeshSurface::RemoveData() { _handle = 0; }
bool NavMeshSurface::hasData() const { return _handle != 0; }

void NavMeshSurface::VisitFields(FieldVisitor& visitor) {
    Behaviour::VisitFields(visitor);
    Visit(visitor, "agentTypeID", agentTypeID);
    Visit(visitor, "defaultArea", defaultArea);
    Visit(visitor, "layerMask", layerMask);
}

void NavMeshSurface::Awake() { SetIdleFrameHooks(UPDATE_HOOK | LATE_UPDATE_HOOK | FIXED_UPDATE_HOOK); }
void NavMeshSurface::OnEnable() {}
void NavMeshSurface::OnDisable() {}
void NavMeshSurface::OnDestroy() {}
