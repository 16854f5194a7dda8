/*
 * Keeps the baked surfaces and the carving obstacles in one shared State and picks the surface
 * that answers queries for an agent kind. Adding a surface, and adding or removing an obstacle,
 * edit the lists and set `changed`; the carving itself waits for SurfaceFor, which calls Sync.
 * Sync turns the obstacles into one map of wanted holes and hands it to each surface that has
 * data. Callers name surfaces by handle, since entries move within the vector.
 */
#include <engine/navigation/NavWorld.h>

#include <engine/core/GameObject.h>
#include <engine/core/StaticSlot.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/navigation/NavMeshObstacle.h>
#include <engine/navigation/NavSurfaceData.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace {

struct SurfaceEntry {
    int handle = 0;
    int agentTypeID = 0;
    bool active = false;
    std::unique_ptr<NavSurfaceData> data;
};

// What is remembered between syncs: `lastSeen` is the shape found at the previous sync and reveals
// movement, `carved` is the shape the surfaces are asked to cut.
struct ObstacleEntry {
    InstanceId id = 0;
    std::optional<NavObstacleShape> lastSeen;
    std::optional<NavObstacleShape> carved;
};

struct State {
    std::vector<SurfaceEntry> surfaces;  // in build order: the last of a kind answers
    std::vector<ObstacleEntry> obstacles;  // by instance id
    int nextHandle = 1;
    int syncedFrame = -1;
    bool changed = true;
};

State& TheState() {
    static StaticSlot<State> slot("Navigation world");
    return *slot;
}

std::optional<NavObstacleShape> CarvingShape(const NavMeshObstacle& obstacle) {
    if (!obstacle.isActiveAndEnabled() || !obstacle.carving) return std::nullopt;
    const Transform* t = obstacle.transform();
    const Vector3 scale = t->lossyScale();
    const Vector3 center = t->TransformPoint(obstacle.center);
    NavObstacleShape shape;
    if (obstacle.shape == NavMeshObstacleShape::Box) {
        shape.box = true;
        shape.center = center;
        const Vector3 half = Vector3::Scale(obstacle.size, scale) * 0.5f;
        shape.halfExtents = {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
        // Only the turn about Y is kept, so a tilted box still cuts an upright hole.
        shape.yaw = t->eulerAngles().y;
    } else {
        // The wider horizontal scale wins: radius 0.5 at scale (2, 1, 3) gives 1.5, so the round
        // hole covers the stretched shape.
        shape.radius = std::fabs(obstacle.radius) * std::max(std::fabs(scale.x), std::fabs(scale.z));
        shape.height = std::fabs(obstacle.height * scale.y);
        shape.center = center - Vector3(0.0f, shape.height * 0.5f, 0.0f);
    }
    return shape;
}

/// What every surface should have carved: a moving obstacle that carves
/// only when stationary keeps its old hole until it stands still again.
std::map<InstanceId, NavObstacleShape> WantedHoles(State& state) {
    std::map<InstanceId, NavObstacleShape> wanted;
    for (ObstacleEntry& entry : state.obstacles) {
        auto* obstacle = dynamic_cast<NavMeshObstacle*>(Object::Find(entry.id));
        std::optional<NavObstacleShape> now = obstacle != nullptr ? CarvingShape(*obstacle) : std::nullopt;
        // Compared with the previous sync by exact equality; an obstacle seen for the first time
        // does not count as moving.
        const bool moving = now.has_value() && entry.lastSeen.has_value() && !(*now == *entry.lastSeen);
        entry.lastSeen = now;
        if (!now.has_value()) {
            entry.carved.reset();
            continue;
        }
        // With carveOnlyStationary, a hole at x = 0 stays there when a sync finds the obstacle at
        // x = 1, and moves to 1 once the next sync finds it still at 1.
        if (!(moving && obstacle->carveOnlyStationary && entry.carved.has_value())) entry.carved = now;
        wanted[entry.id] = *entry.carved;
    }
    return wanted;
}

void Sync(State& state) {
    if (!state.changed && state.syncedFrame == Time::frameCount()) return;
    state.changed = false;
    state.syncedFrame = Time::frameCount();
    const std::map<InstanceId, NavObstacleShape> wanted = WantedHoles(state);
    for (SurfaceEntry& surface : state.surfaces) {
        // Inactive surfaces are carved too, so switching one on needs no extra sync.
        if (surface.data != nullptr) surface.data->SetObstacles(wanted);
    }
}

SurfaceEntry* Find(State& state, int handle) {
    for (SurfaceEntry& s : state.surfaces) {
        if (s.handle == handle) return &s;
    }
    return nullptr;
}

}  // namespace

// The new entry goes to the end of the list, so a rebuilt surface becomes the latest of its kind
// whatever place it held before.
int NavWorld::AddSurface(int agentTypeID, bool active, int oldHandle, std::unique_ptr<NavSurfaceData> data) {
    State& state = TheState();
    RemoveSurface(oldHandle);
    SurfaceEntry entry;
    entry.handle = state.nextHandle++;
    entry.agentTypeID = agentTypeID;
    entry.active = active;
    entry.data = std::move(data);
    state.surfaces.push_back(std::move(entry));
    state.changed = true;
    return state.surfaces.back().handle;
}

void NavWorld::RemoveSurface(int handle) {
    if (handle == 0) return;
    State& state = TheState();
    std::erase_if(state.surfaces, [handle](const SurfaceEntry& s) { return s.handle == handle; });
}

void NavWorld::SetSurfaceActive(int handle, bool active) {
    if (SurfaceEntry* entry = Find(TheState(), handle)) entry->active = active;
}

bool NavWorld::HasSurface(int handle) { return handle != 0 && Find(TheState(), handle) != nullptr; }

const NavSurfaceData* NavWorld::SurfaceFor(int agentTypeID) {
    State& state = TheState();
    for (auto it = state.surfaces.rbegin(); it != state.surfaces.rend(); ++it) {
        if (it->agentTypeID != agentTypeID || !it->active) continue;
        // An empty newest surface ends the search; older ones of the kind are not tried.
        if (it->data == nullptr || it->data->empty()) return nullptr;
        Sync(state);
        // The entry keeps ownership, so the pointer is valid only until its surface is removed or
        // replaced.
        return it->data.get();
    }
    return nullptr;
}

void NavWorld::AddObstacle(InstanceId obstacle) {
    State& state = TheState();
    auto at = std::lower_bound(state.obstacles.begin(), state.obstacles.end(), obstacle,
                               [](const ObstacleEntry& e, InstanceId id) { return e.id < id; });
    // Inserting at the lower bound keeps the ids sorted; adding an id twice keeps the existing
    // entry with its remembered shapes.
    if (at == state.obstacles.end() || at->id != obstacle) state.obstacles.insert(at, ObstacleEntry{obstacle, {}, {}});
    state.changed = true;
}

void NavWorld::RemoveObstacle(InstanceId obstacle) {
    State& state = TheState();
    std::erase_if(state.obstacles, [obstacle](const ObstacleEntry& e) { return e.id == obstacle; });
    state.changed = true;
}
