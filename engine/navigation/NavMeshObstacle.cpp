/*
 * Registers the component's instance id with NavWorld while it is enabled, and lists the fields to
 * serialise.
 */
#include <engine/navigation/NavMeshObstacle.h>

#include <engine/navigation/NavWorld.h>
#include <engine/serialization/FieldVisitor.h>

template <>
struct EnumNames<NavMeshObstacleShape> {
    static constexpr std::pair<NavMeshObstacleShape, const char*> entries[] = {
        {NavMeshObstacleShape::Capsule, "Capsule"}, {NavMeshObstacleShape::Box, "Box"}};
};

void NavMeshObstacle::VisitFields(FieldVisitor& visitor) {
    Behaviour::VisitFields(visitor);
    Visit(visitor, "shape", shape);
    Visit(visitor, "center", center);
    Visit(visitor, "radius", radius);
    Visit(visitor, "height", height);
    Visit(visitor, "size", size);
    Visit(visitor, "carving", carving);
    Visit(visitor, "carveOnlyStationary", carveOnlyStationary);
}

void NavMeshObstacle::OnEnable() {
    // The navigation world reads obstacles when it is queried: no frame hook.
    SetIdleFrameHooks(UPDATE_HOOK | LATE_UPDATE_HOOK | FIXED_UPDATE_HOOK);
    // Done whatever `carving` says, so switching that flag later needs no new registration.
    NavWorld::AddObstacle(GetInstanceID());
}

// Must mirror OnEnable, or the id would stay listed after the obstacle is gone.
void NavMeshObstacle::OnDisable() { NavWorld::RemoveObstacle(GetInstanceID()); }
