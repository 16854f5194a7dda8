#pragma once
#include <engine/core/Object.h>

#include <memory>

class NavSurfaceData;

/// The navigation module's per-world state: the baked surfaces (which one
/// answers each agent kind) and the carving obstacles. Static state through
/// a StaticSlot, so a world reset forgets every surface and obstacle.
///
/// Obstacles are read lazily: the first query of a frame (or the first
/// after an obstacle or surface was enabled, disabled, built or removed)
/// brings every surface's holes up to date with the obstacles' fields and
/// poses. A change of an obstacle's fields or pose alone is therefore seen
/// from the next frame on.
class NavWorld {
public:
    /// Takes the data of a surface's new bake; answers its handle. The
    /// surface's previous data (`oldHandle`, 0 for none) is dropped.
    static int AddSurface(int agentTypeID, bool active, int oldHandle, std::unique_ptr<NavSurfaceData> data);
    static void RemoveSurface(int handle);
    static void SetSurfaceActive(int handle, bool active);
    static bool HasSurface(int handle);

    /// The data that answers queries of the agent kind (the latest built of
    /// the active surfaces of that kind), obstacles brought up to date; null
    /// when there is none or it is empty.
    static const NavSurfaceData* SurfaceFor(int agentTypeID);

    static void AddObstacle(InstanceId obstacle);
    static void RemoveObstacle(InstanceId obstacle);
};
